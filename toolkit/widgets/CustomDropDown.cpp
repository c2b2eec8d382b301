/*
 * Runs a selector whose open list leaves out the current choice. Show looks up the arrangement for
 * the current value, and FillSlot records in _itemValues which option each slot holds. A slot
 * click uses that record to turn the slot back into an option, which goes through the value setter
 * to the label and the event. The main button toggles the list and the global closer hides it.
 */
#include "toolkit/widgets/CustomDropDown.h"

#include <algorithm>
#include <utility>

#include "engine/core/GameObject.h"

namespace Tamvire::Game::Views::Renderers {
namespace {

// Per current value: the option in each slot (-1 empty) and the list's place.
struct Arrangement {
  std::array<int, CustomDropDown::kSlots> slots;
  engine::Vector2 listPosition;
};

// Indexed by the current value, 0 to 2. For value 1, slot 1 shows option 0 and slot 2 shows option
// 2, slots 0 and 3 are hidden, and the list sits at y 0.
constexpr Arrangement kArrangements[] = {
    {{-1, -1, 1, 2}, {0, -80}},
    {{-1, 0, 2, -1}, {0, 0}},
    {{0, 1, -1, -1}, {0, 80}},
};

}  // namespace

void CustomDropDown::Awake() {
  if (_listRect) _listRect->sizeDelta({0, -160});
  if (_mainButton) _mainButton->onClick().AddListener(engine::Delegate<void()>(this, &CustomDropDown::Show));
  if (_globalCloser) _globalCloser->onClick().AddListener(engine::Delegate<void()>(this, &CustomDropDown::Hide));
  engine::Handle<CustomDropDown> self(this);
  for (int i = 0; i < kSlots; ++i) {
    if (engine::Button* button = _listButtons[static_cast<std::size_t>(i)].Get()) {
      // The listener copies the slot number and holds a handle, so a click after the component is
      // gone does nothing.
      button->onClick().AddListener(engine::Delegate<void()>(Id(), [self, i] {
        if (self) self->OnSlotClicked(i);
      }));
    }
  }
}

// Keeps the current value and raises no event, even when the new list is shorter.
void CustomDropDown::options(std::vector<OptionData> value) {
  m_Options = std::move(value);
  RefreshShownValue();
}

void CustomDropDown::value(int v) {
  // Leaving early on an empty list also protects the clamp below, whose upper bound would be -1,
  // under its lower bound of 0. With three options, a request for 7 stores 2.
  if (v == m_Value || m_Options.empty()) return;
  m_Value = std::clamp(v, 0, static_cast<int>(m_Options.size()) - 1);
  RefreshShownValue();
  // Raised last, so listeners already find the new value and label.
  m_OnValueChanged.Invoke(m_Value);
}

void CustomDropDown::RefreshShownValue() {
  engine::Label* label = _mainButtonLabel.Get();
  if (label == nullptr) return;
  if (m_Options.empty()) {
    label->text("");
    return;
  }
  // Clamped for display only: with a value of 2 and two options the label shows option 1, while
  // m_Value stays 2.
  const int shown = std::clamp(m_Value, 0, static_cast<int>(m_Options.size()) - 1);
  label->text(m_Options[static_cast<std::size_t>(shown)].text);
}

void CustomDropDown::AddOptions(const std::vector<OptionData>& options) {
  m_Options.insert(m_Options.end(), options.begin(), options.end());
  RefreshShownValue();
}

void CustomDropDown::AddOptions(const std::vector<std::string>& texts) {
  for (const std::string& text : texts) m_Options.push_back(OptionData{text, nullptr});
  RefreshShownValue();
}

void CustomDropDown::ClearOptions() {
  m_Options.clear();
  m_Value = 0;
  RefreshShownValue();
}

void CustomDropDown::Show() {
  engine::GameObject* list = _list.Get();
  if (list != nullptr && list->activeSelf()) {
    Hide();
    return;
  }
  if (list != nullptr) list->SetActive(true);
  if (m_Value < 0 || m_Value >= static_cast<int>(std::size(kArrangements))) return;
  const Arrangement& arrangement = kArrangements[m_Value];
  for (int slot = 0; slot < kSlots; ++slot) FillSlot(slot, arrangement.slots[static_cast<std::size_t>(slot)]);
  if (_listRect) _listRect->anchoredPosition(arrangement.listPosition);
}

void CustomDropDown::Hide() {
  engine::GameObject* list = _list.Get();
  if (list != nullptr && list->activeSelf()) list->SetActive(false);
}

void CustomDropDown::FillSlot(int slot, int option) {
  const auto at = static_cast<std::size_t>(slot);
  // A slot whose option does not exist (fewer than three options) stays empty.
  if (option >= static_cast<int>(m_Options.size())) option = -1;
  _itemValues[at] = option;
  engine::Label* label = _listButtonsLabels[at].Get();
  if (label != nullptr) label->text(option < 0 ? std::string() : m_Options[static_cast<std::size_t>(option)].text);
  if (engine::Button* button = _listButtons[at].Get()) button->gameObject().SetActive(option >= 0);
}

void CustomDropDown::OnSlotClicked(int slot) {
  const int option = _itemValues[static_cast<std::size_t>(slot)];
  if (option >= 0) value(option);
  Hide();
}

}  // namespace Tamvire::Game::Views::Renderers
