#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Sprite.h"
#include "engine/events/ListenerEvent.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Selectable.h"

namespace engine {

// A button that shows the chosen option and, when clicked, a list of all
// options below it; choosing one sets `value`. The list is built of buttons
// under a child object "Dropdown List" and removed when it closes.
class Dropdown : public Selectable, public IPointerClickHandler, public ISubmitHandler {
 public:
  struct OptionData {
    std::string text;
    std::shared_ptr<const Sprite> image;
  };
  using DropdownEvent = ListenerEvent<int>;

  const std::vector<OptionData>& options() const { return options_; }
  void options(std::vector<OptionData> value);
  void ClearOptions();
  void AddOptions(const std::vector<std::string>& texts);
  void AddOptions(const std::vector<OptionData>& options);
  int value() const { return value_; }
  void value(int v) { Set(v, true); }
  void SetValueWithoutNotify(int v) { Set(v, false); }
  // The text of the chosen option, or empty.
  std::string selectedText() const;
  Label* captionText() const { return caption_.Get(); }
  void captionText(Label* value);
  Image* captionImage() const { return captionImage_.Get(); }
  void captionImage(Image* value) { captionImage_ = value; }
  DropdownEvent& onValueChanged() { return onValueChanged_; }
  // Shows the chosen option's text and image in the caption.
  void RefreshShownValue();

  void Show();
  void Hide();
  bool IsExpanded() const { return static_cast<bool>(list_); }
  // The list's option buttons while expanded, in option order.
  std::vector<GameObject*> ListItems() const;

  void OnPointerClick(PointerEventData* eventData) override;
  void OnSubmit(BaseEventData& eventData) override;

 protected:
  void OnDisable() override;

 private:
  void Set(int v, bool notify);

  std::vector<OptionData> options_;
  int value_ = 0;
  Handle<Label> caption_;
  Handle<Image> captionImage_;
  Handle<GameObject> list_;
  DropdownEvent onValueChanged_;
};

}  // namespace engine
