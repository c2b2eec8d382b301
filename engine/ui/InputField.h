#pragma once

#include <functional>
#include <string>

#include "engine/core/Handle.h"
#include "engine/events/ListenerEvent.h"
#include "engine/ui/Label.h"
#include "engine/ui/Selectable.h"

namespace engine {

// A single-line text entry. It takes typed text while focused (selected);
// Enter, Escape (which restores the text from before) and losing focus end
// the edit and raise onEndEdit. Every added character passes the character
// limit, then onValidateInput when set, else the content type's rule; a
// validator returns the character to insert or 0 to drop it.
class InputField : public Selectable,
                   public IUpdateSelectedHandler,
                   public IPointerClickHandler,
                   public ISubmitHandler {
 public:
  enum class ContentType { Standard, IntegerNumber, DecimalNumber, Alphanumeric, Password };
  // (text so far, index of the new character, the character) -> character or 0.
  using Validator = std::function<char32_t(const std::string& text, int charIndex, char32_t addedChar)>;
  using TextEvent = ListenerEvent<const std::string&>;

  const std::string& text() const { return text_; }
  void text(const std::string& value) { SetText(value, true); }
  void SetTextWithoutNotify(const std::string& value) { SetText(value, false); }
  Label* textComponent() const { return textComponent_.Get(); }
  void textComponent(Label* value);
  Graphic* placeholder() const { return placeholder_.Get(); }
  void placeholder(Graphic* value);
  // Most characters (code points) the text may hold; 0 is no limit.
  int characterLimit() const { return characterLimit_; }
  void characterLimit(int value);
  ContentType contentType() const { return contentType_; }
  void contentType(ContentType value);
  Validator& onValidateInput() { return validator_; }
  void onValidateInput(Validator value) { validator_ = std::move(value); }
  TextEvent& onValueChanged() { return onValueChanged_; }
  TextEvent& onEndEdit() { return onEndEdit_; }
  TextEvent& onSelect() { return onSelect_; }
  TextEvent& onDeselect() { return onDeselect_; }
  bool isFocused() const { return focused_; }

  void ActivateInputField();
  void DeactivateInputField();

  void OnSelect(BaseEventData& eventData) override;
  void OnDeselect(BaseEventData& eventData) override;
  void OnUpdateSelected(BaseEventData& eventData) override;
  void OnPointerClick(PointerEventData* eventData) override;
  void OnSubmit(BaseEventData& eventData) override;

  // Types one character as the keyboard would (tests and on-screen keyboards).
  void Append(char32_t c);
  void Backspace();

 private:
  void SetText(const std::string& value, bool notify);
  char32_t Validate(const std::u32string& text, int index, char32_t c) const;
  void UpdateLabel();
  void EndEdit(bool restore);

  std::string text_;
  std::string original_;
  Handle<Label> textComponent_;
  Handle<Graphic> placeholder_;
  int characterLimit_ = 0;
  ContentType contentType_ = ContentType::Standard;
  Validator validator_;
  TextEvent onValueChanged_;
  TextEvent onEndEdit_;
  TextEvent onSelect_;
  TextEvent onDeselect_;
  bool focused_ = false;
};

}  // namespace engine
