/*
 * Holds a list of options with one selected index and shows the selection in an optional caption
 * and image. Opening builds a temporary child list with one button per option; choosing a row sets
 * the value and closes the list. Changes to options or selection pass through RefreshShownValue,
 * which keeps the display in step.
 */
#include "engine/ui/Dropdown.h"

#include <algorithm>

#include "engine/ui/Button.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Dropdown::options(std::vector<OptionData> value) {
  // The selected index stays as it was, so a shorter list may leave it past the end; the caption
  // is then blank.
  options_ = std::move(value);
  RefreshShownValue();
}

void Dropdown::ClearOptions() {
  options_.clear();
  value_ = 0;
  RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
  for (const auto& text : texts) options_.push_back({text, nullptr});
  RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<OptionData>& options) {
  options_.insert(options_.end(), options.begin(), options.end());
  RefreshShownValue();
}

void Dropdown::captionText(Label* value) {
  caption_ = value;
  RefreshShownValue();
}

std::string Dropdown::selectedText() const {
  if (value_ < 0 || value_ >= static_cast<int>(options_.size())) return {};
  return options_[static_cast<std::size_t>(value_)].text;
}

void Dropdown::Set(int v, bool notify) {
  const int last = static_cast<int>(options_.size()) - 1;
  // With three options, 7 becomes 2; with none, the index is 0.
  const int clamped = last < 0 ? 0 : std::clamp(v, 0, last);
  if (clamped == value_) return;
  value_ = clamped;
  RefreshShownValue();
  // Listeners run last, when the value and caption are already updated. Setting the current value
  // again returns earlier and doesn't notify.
  if (notify) onValueChanged_.Invoke(value_);
}

void Dropdown::RefreshShownValue() {
  const bool valid = value_ >= 0 && value_ < static_cast<int>(options_.size());
  if (Label* caption = caption_.Get())
    caption->text(valid ? options_[static_cast<std::size_t>(value_)].text : std::string());
  if (Image* image = captionImage_.Get()) {
    image->sprite(valid ? options_[static_cast<std::size_t>(value_)].image : nullptr);
    // Disabled when there is no sprite, so an option without a picture doesn't leave an empty
    // image showing.
    image->enabled(valid && image->sprite() != nullptr);
  }
}

void Dropdown::Show() {
  if (IsExpanded() || !isActiveAndEnabled() || !IsInteractable()) return;
  RectTransform* own = gameObject().GetComponent<RectTransform>();
  RectTransform* list = RectTransform::Create("Dropdown List", &gameObject());
  // Anchors on the bottom edge with a top pivot hang the list just below the control at its full
  // width; three rows of 40 make it 120 high.
  list->anchorMin({0, 0});
  list->anchorMax({1, 0});
  list->pivot({0.5f, 1});
  const float rowHeight = own != nullptr ? own->rect().height : 40.0f;
  list->sizeDelta({0, rowHeight * static_cast<float>(options_.size())});
  list->anchoredPosition({0, 0});
  list->gameObject().AddComponent<Image>();
  auto* column = list->gameObject().AddComponent<VerticalLayoutGroup>();
  // The group must leave heights alone, since each row sets its own to rowHeight.
  column->childControlHeight(false);
  column->childForceExpandHeight(false);
  for (std::size_t i = 0; i < options_.size(); ++i) {
    RectTransform* item =
        RectTransform::Create("Item " + std::to_string(i) + ": " + options_[i].text, &list->gameObject());
    item->sizeDelta({0, rowHeight});
    item->gameObject().AddComponent<Image>();
    auto* button = item->gameObject().AddComponent<Button>();
    RectTransform* textRect = RectTransform::Create("Item Label", &item->gameObject());
    textRect->Stretch();
    auto* label = textRect->gameObject().AddComponent<Label>();
    // Keeps the label from taking the pointer in place of the row's button.
    label->raycastTarget(false);
    label->text(options_[i].text);
    // The listener holds a handle, not a raw pointer, so a click does nothing if the dropdown is
    // gone by then.
    Handle<Dropdown> self(this);
    const int index = static_cast<int>(i);
    button->onClick().AddListener([self, index] {
      if (!self) return;
      self->value(index);
      self->Hide();
    });
  }
  list_ = &list->gameObject();
}

void Dropdown::Hide() {
  if (GameObject* list = list_.Get()) Destroy(list);
  // Forgets the list at once, so a later Show can store a new one.
  list_.Reset();
}

std::vector<GameObject*> Dropdown::ListItems() const {
  std::vector<GameObject*> items;
  if (GameObject* list = list_.Get()) {
    for (GameObject* child : list->Children()) {
      // Destroyed rows can still be among the children, so they are filtered out.
      if (!child->IsDestroyed()) items.push_back(child);
    }
  }
  return items;
}

void Dropdown::OnPointerClick(PointerEventData* eventData) {
  if (eventData != nullptr && eventData->button != PointerEventData::InputButton::Left) return;
  if (IsExpanded()) {
    Hide();
  } else {
    Show();
  }
}

// Show returns when the list is already open, so unlike a click, submit doesn't close it.
void Dropdown::OnSubmit(BaseEventData&) { Show(); }

void Dropdown::OnDisable() {
  Hide();
  Selectable::OnDisable();
}

}  // namespace engine
