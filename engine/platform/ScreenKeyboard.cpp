#include "engine/platform/ScreenKeyboard.h"

namespace engine {
namespace {

std::shared_ptr<ScreenKeyboard>& OpenKeyboard() {
  static std::shared_ptr<ScreenKeyboard> keyboard;
  return keyboard;
}

std::function<void(bool)>& ActiveListener() {
  static std::function<void(bool)> listener;
  return listener;
}

void NotifyActive(bool active) {
  if (ActiveListener()) ActiveListener()(active);
}

// Removes the last UTF-8 character, not the last byte.
void PopCharacter(std::string& text) {
  while (!text.empty()) {
    unsigned char last = static_cast<unsigned char>(text.back());
    text.pop_back();
    if ((last & 0xC0) != 0x80) break;
  }
}

}  // namespace

std::shared_ptr<ScreenKeyboard> ScreenKeyboard::Open(std::string_view text, KeyboardOptions options) {
  auto& current = OpenKeyboard();
  bool wasOpen = current != nullptr;
  if (current) current->status_ = KeyboardStatus::LostFocus;
  current = std::make_shared<ScreenKeyboard>(text, std::move(options));
  if (!wasOpen) NotifyActive(true);
  return current;
}

std::shared_ptr<ScreenKeyboard> ScreenKeyboard::Current() { return OpenKeyboard(); }

void ScreenKeyboard::OnActiveChanged(std::function<void(bool active)> listener) {
  ActiveListener() = std::move(listener);
}

void ScreenKeyboard::TypeText(std::string_view utf8) {
  auto keyboard = OpenKeyboard();
  if (!keyboard) return;
  for (char c : utf8) {
    if (c == '\n' && !keyboard->options_.multiline) continue;
    keyboard->text_ += c;
  }
}

void ScreenKeyboard::Backspace() {
  if (auto keyboard = OpenKeyboard()) PopCharacter(keyboard->text_);
}

void ScreenKeyboard::PressEnter() {
  auto keyboard = OpenKeyboard();
  if (!keyboard) return;
  if (keyboard->options_.multiline) {
    keyboard->text_ += '\n';
  } else {
    keyboard->End(KeyboardStatus::Done);
  }
}

void ScreenKeyboard::PressEscape() {
  if (auto keyboard = OpenKeyboard()) keyboard->End(KeyboardStatus::Canceled);
}

void ScreenKeyboard::ClickElsewhere() {
  if (auto keyboard = OpenKeyboard()) keyboard->End(KeyboardStatus::LostFocus);
}

void ScreenKeyboard::Active(bool active) {
  if (!active && status_ == KeyboardStatus::Visible) End(KeyboardStatus::Canceled);
}

void ScreenKeyboard::End(KeyboardStatus status) {
  status_ = status;
  auto& current = OpenKeyboard();
  if (current.get() == this) {
    current.reset();
    NotifyActive(false);
  }
}

}  // namespace engine
