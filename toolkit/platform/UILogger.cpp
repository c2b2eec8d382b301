#include "toolkit/platform/UILogger.h"

#include "engine/events/Delegate.h"
#include "engine/text/TextFormat.h"
#include "engine/text/Utf8.h"
#include "engine/ui/RichText.h"
#include "toolkit/platform/PlatformUtils.h"

namespace ZRTools::Helpers {
namespace {

// Cuts the text to at most `limit` bytes on a code point boundary.
std::string_view Cut(std::string_view text, std::size_t limit) {
  if (text.size() <= limit) return text;
  std::size_t end = 0;
  for (std::size_t pos = 0; pos < text.size();) {
    std::size_t next = pos;
    engine::Utf8::Decode(text, next);
    if (next > limit) break;
    end = pos = next;
  }
  return text.substr(0, end);
}

}  // namespace

void UILogger::Awake() {
  if (!ClaimInstance()) return;
  engine::DontDestroyOnLoad(&gameObject());
  if (!logTextField) logTextField = GetComponent<engine::Label>();
  if (engine::Button* button = sendMailButton.Get()) {
    button->onClick().AddListener(engine::MakeDelegate(this, &UILogger::OnSendMailButton));
  }
}

void UILogger::OnEnable() {
  if (engine::Log::Mode() != engine::RunMode::Authoring || listening_) return;
  engine::Handle<UILogger> self(this);
  listener_ = engine::Log::AddListener([self](const engine::LogMessage& message) {
    if (UILogger* logger = self.Get()) logger->Receive(message);
  });
  listening_ = true;
}

void UILogger::Start() {
  if (engine::Log::Mode() != engine::RunMode::Authoring || !enableLogs) {
    engine::Destroy(&gameObject());
    return;
  }
  if (engine::Label* label = logTextField.Get()) label->richText(true);
}

void UILogger::OnDisable() {
  if (!listening_) return;
  engine::Log::RemoveListener(listener_);
  listening_ = false;
}

void UILogger::OnDestroy() {
  entries_.clear();
  characters_ = 0;
}

void UILogger::Show() {
  if (engine::GameObject* panel = holder.Get()) panel->SetActive(true);
  ShowBuffer();
}

void UILogger::Hide() {
  if (engine::GameObject* panel = holder.Get()) panel->SetActive(false);
  if (engine::Label* label = logTextField.Get()) label->text("");
}

void UILogger::OnSendMailButton() {
  try {
    if (!Utils::PlatformUtils::SendEmail(email, "Test", Buffer())) {
      engine::Log::Exception("UILogger: the log mail could not be opened");
    }
  } catch (const std::exception& e) {
    engine::Log::Exception(e.what());
  }
}

std::string UILogger::Buffer() const {
  std::string text;
  text.reserve(characters_);
  for (const std::string& entry : entries_) text += entry;
  return text;
}

std::string UILogger::Wrap(const std::string& format, std::string_view text) const {
  const std::string escaped = engine::EscapeRichText(Cut(text, maxMessageCharacters));
  engine::FormatResult wrapped = engine::TextFormat::Format(format, escaped);
  return wrapped.ok() ? wrapped.text : escaped;
}

void UILogger::Receive(const engine::LogMessage& message) {
  std::string entry;
  switch (message.type) {
    case engine::LogType::Warning: entry = Wrap(warningFormat, message.text); break;
    case engine::LogType::Exception:
      entry = Wrap(errorFormat, message.text) + "\n" + Wrap(errorFormat, message.stack);
      break;
    default: entry = engine::EscapeRichText(Cut(message.text, maxMessageCharacters)); break;
  }
  Append(entry + "\n");
}

void UILogger::Append(std::string entry) {
  characters_ += entry.size();
  entries_.push_back(std::move(entry));
  while (entries_.size() > 1 && (entries_.size() > maxEntries || characters_ > maxCharacters)) {
    characters_ -= entries_.front().size();
    entries_.pop_front();
  }
  ShowBuffer();
}

void UILogger::ShowBuffer() {
  if (engine::Label* label = logTextField.Get()) label->text(Buffer());
}

}  // namespace ZRTools::Helpers
