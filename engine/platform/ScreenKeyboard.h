#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

enum class KeyboardType {
  Default,
  ASCIICapable,
  NumbersAndPunctuation,
  URL,
  NumberPad,
  PhonePad,
  EmailAddress
};

enum class KeyboardStatus { Visible, Done, Canceled, LostFocus };

struct KeyboardOptions {
  KeyboardType type = KeyboardType::Default;
  bool autocorrection = true;
  bool multiline = false;
  bool secure = false;
  bool alert = false;
  std::string placeholder;
};

// The on-screen keyboard as the features see it: opened with a text and
// options, it collects typed text until it is done (Enter on a single-line
// keyboard), cancelled (Escape), loses the focus (a click elsewhere) or is
// closed. On a desktop it is the window's text input; its height is 0.
// At most one keyboard is open; opening another replaces it. The input
// side (TypeText, PressEnter...) is fed by the window's event handling and
// by tests. Main thread only.
class ScreenKeyboard {
 public:
  static std::shared_ptr<ScreenKeyboard> Open(std::string_view text, KeyboardOptions options = {});
  // The open keyboard, or none.
  static std::shared_ptr<ScreenKeyboard> Current();
  // Height in screen pixels of the area the keyboard covers; 0 means unknown.
  static int Height() { return 0; }
  // Called with true when a keyboard opens and false when the last one
  // ends, so the window can start and stop its text input.
  static void OnActiveChanged(std::function<void(bool active)> listener);

  static void TypeText(std::string_view utf8);
  static void Backspace();
  static void PressEnter();
  static void PressEscape();
  static void ClickElsewhere();

  const std::string& Text() const { return text_; }
  void Text(std::string_view text) { text_ = std::string(text); }
  KeyboardStatus Status() const { return status_; }
  bool Active() const { return status_ == KeyboardStatus::Visible; }
  // Closes the keyboard; a keyboard still visible counts as cancelled.
  void Active(bool active);
  const KeyboardOptions& Options() const { return options_; }

  ScreenKeyboard(std::string_view text, KeyboardOptions options)
      : text_(text), options_(std::move(options)) {}

 private:
  void End(KeyboardStatus status);

  std::string text_;
  KeyboardOptions options_;
  KeyboardStatus status_ = KeyboardStatus::Visible;
};

}  // namespace engine
