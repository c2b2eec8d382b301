/*
 * Edits one line of text and keeps its label and placeholder in step. Selecting or clicking the
 * field focuses it; while it is selected, OnUpdateSelected replays the frame's input events
 * through Append, Backspace and EndEdit. Text set by code goes through SetText instead. Both
 * routes store UTF-8 but edit whole code points, and both refresh the label before raising
 * onValueChanged, so listeners find the display up to date.
 */
#include "engine/ui/InputField.h"

#include "engine/ui/EventSystem.h"
#include "engine/ui/Input.h"
#include "engine/ui/TextClasses.h"

namespace engine {

void InputField::textComponent(Label* value) {
  textComponent_ = value;
  // Typed text is shown as typed, tags and all.
  if (value != nullptr) value->richText(false);
  UpdateLabel();
}

void InputField::placeholder(Graphic* value) {
  placeholder_ = value;
  UpdateLabel();
}

void InputField::characterLimit(int value) {
  characterLimit_ = value < 0 ? 0 : value;
  // Runs the present text through the new limit: "12345" with a limit of 3 becomes "123" and
  // raises onValueChanged.
  SetText(text_, true);
}

void InputField::contentType(ContentType value) {
  contentType_ = value;
  // Refilters the present text: "a-12" under IntegerNumber becomes "-12", because the minus is
  // judged by its place among the kept characters.
  SetText(text_, true);
}

// Returns the character to keep, or 0 to drop it. The index counts code points.
char32_t InputField::Validate(const std::u32string& text, int index, char32_t c) const {
  switch (contentType_) {
    case ContentType::Standard:
    case ContentType::Password: return c;
    case ContentType::IntegerNumber:
      if (IsDigit(c)) return c;
      if (c == '-' && index == 0 && text.find(U'-') == std::u32string::npos) return c;
      return 0;
    case ContentType::DecimalNumber:
      if (IsDigit(c)) return c;
      if (c == '-' && index == 0 && text.find(U'-') == std::u32string::npos) return c;
      // Point and comma share one allowance, so "1.5,2" is kept as "1.52".
      if ((c == '.' || c == ',') && text.find_first_of(U".,") == std::u32string::npos) return c;
      return 0;
    case ContentType::Alphanumeric: return IsLetterOrDigit(c) ? c : 0;
  }
  return c;
}

void InputField::SetText(const std::string& value, bool notify) {
  // Text set by code passes the same rules as typed text, except the validator callback.
  std::u32string kept;
  for (char32_t c : DecodeUtf8(value)) {
    if (characterLimit_ > 0 && static_cast<int>(kept.size()) >= characterLimit_) break;
    if (c == '\n' || c == '\r') continue;
    const char32_t accepted = Validate(kept, static_cast<int>(kept.size()), c);
    if (accepted != 0) kept.push_back(accepted);
  }
  std::string result = EncodeUtf8(kept);
  if (result == text_) {
    // The label is redrawn even for equal text, as a switch to or from Password changes only how
    // it is shown.
    UpdateLabel();
    return;
  }
  text_ = std::move(result);
  UpdateLabel();
  if (notify) onValueChanged_.Invoke(text_);
}

void InputField::UpdateLabel() {
  if (Label* label = textComponent_.Get()) {
    if (contentType_ == ContentType::Password) {
      // One star per code point, not per byte, so an accented letter shows as one star.
      label->text(std::string(DecodeUtf8(text_).size(), '*'));
    } else {
      label->text(text_);
    }
  }
  if (Graphic* hint = placeholder_.Get()) {
    // Touches the object only when its state has to change, so typing on does not activate or
    // deactivate it again.
    if (hint->gameObject().activeSelf() != text_.empty()) hint->gameObject().SetActive(text_.empty());
  }
}

void InputField::Append(char32_t c) {
  if (!focused_ || !IsInteractable()) return;
  if (c == '\n' || c == '\r' || c == 0) return;
  std::u32string current = DecodeUtf8(text_);
  if (characterLimit_ > 0 && static_cast<int>(current.size()) >= characterLimit_) return;
  const int index = static_cast<int>(current.size());
  // A validator replaces the content type's rule entirely. It gets the text as UTF-8 while the
  // index counts code points, so after one two-byte letter the index is 1.
  const char32_t accepted = validator_ ? validator_(text_, index, c) : Validate(current, index, c);
  if (accepted == 0) return;
  current.push_back(accepted);
  text_ = EncodeUtf8(current);
  UpdateLabel();
  onValueChanged_.Invoke(text_);
}

void InputField::Backspace() {
  if (!focused_ || !IsInteractable() || text_.empty()) return;
  std::u32string current = DecodeUtf8(text_);
  // Removes a whole code point. The empty check above matters, since pop_back on an empty string
  // is undefined.
  current.pop_back();
  text_ = EncodeUtf8(current);
  UpdateLabel();
  onValueChanged_.Invoke(text_);
}

void InputField::ActivateInputField() {
  if (focused_ || !IsInteractable() || !isActiveAndEnabled()) return;
  // Set before the selection below, so an OnSelect raised by it finds the field focused and does
  // not activate it twice.
  focused_ = true;
  original_ = text_;
  if (EventSystem::current().currentSelectedGameObject() != &gameObject()) {
    EventSystem::current().SetSelectedGameObject(&gameObject());
  }
}

// Keeps the typed text and leaves the event system's selection alone, so OnSubmit can focus the
// field again.
void InputField::DeactivateInputField() { EndEdit(false); }

void InputField::EndEdit(bool restore) {
  if (!focused_) return;
  // Cleared first, so one edit ends once: after Enter, a later OnDeselect returns above and
  // onEndEdit is not raised again.
  focused_ = false;
  if (restore) SetText(original_, true);
  onEndEdit_.Invoke(text_);
}

void InputField::OnSelect(BaseEventData& eventData) {
  Selectable::OnSelect(eventData);
  onSelect_.Invoke(text_);
  ActivateInputField();
}

void InputField::OnDeselect(BaseEventData& eventData) {
  // Ends the edit first, so onEndEdit comes before onDeselect.
  EndEdit(false);
  onDeselect_.Invoke(text_);
  Selectable::OnDeselect(eventData);
}

void InputField::OnPointerClick(PointerEventData* eventData) {
  // A null event counts as a left click.
  if (eventData != nullptr && eventData->button != PointerEventData::InputButton::Left) return;
  ActivateInputField();
}

void InputField::OnSubmit(BaseEventData&) {
  if (!focused_) ActivateInputField();
}

void InputField::OnUpdateSelected(BaseEventData&) {
  if (!focused_) return;
  for (const InputEvent& e : Input::FrameEvents()) {
    // Checked for each event, because Enter, Escape or a listener can end the edit midway. Of
    // "ab", Enter, "c" in one frame, the "c" is ignored.
    if (!focused_) break;
    if (e.kind == InputEvent::Kind::Text) {
      for (char32_t c : DecodeUtf8(e.text)) Append(c);
    } else if (e.kind == InputEvent::Kind::KeyDown) {
      if (e.key == KeyCode::Backspace) {
        Backspace();
      } else if (e.key == KeyCode::Return || e.key == KeyCode::KeypadEnter) {
        EndEdit(false);
      } else if (e.key == KeyCode::Escape) {
        EndEdit(true);
      }
    }
  }
}

}  // namespace engine
