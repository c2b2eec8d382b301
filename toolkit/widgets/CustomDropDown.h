#pragma once

#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Sprite.h"
#include "engine/events/ListenerEvent.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

namespace Tamvire::Game::Views::Renderers {

// A three-choice selector built from plain buttons: the main button shows the
// current choice, and its list opens around it with the other two choices in
// four slots, placed so that the main button covers the current choice's own
// place (the line-preset selector "A", "B", "C").
class CustomDropDown : public engine::Component {
 public:
  struct OptionData {
    std::string text;
    std::shared_ptr<const engine::Sprite> image;
  };
  using DropDownEvent = engine::ListenerEvent<int>;
  static constexpr int kSlots = 4;

  // Fields as the layouts set them.
  engine::Handle<engine::Button> _mainButton;
  engine::Handle<engine::Label> _mainButtonLabel;
  engine::Handle<engine::GameObject> _list;
  engine::Handle<engine::RectTransform> _listRect;
  std::array<engine::Handle<engine::Button>, kSlots> _listButtons;
  std::array<engine::Handle<engine::Label>, kSlots> _listButtonsLabels;
  engine::Handle<engine::Button> _globalCloser;

  DropDownEvent& onValueChanged() { return m_OnValueChanged; }
  void onValueChanged(DropDownEvent value) { m_OnValueChanged = std::move(value); }
  const std::vector<OptionData>& options() const { return m_Options; }
  void options(std::vector<OptionData> value);
  int value() const { return m_Value; }
  // Clamped to the options; raises onValueChanged unless the value stays or
  // there are no options.
  void value(int v);

  void RefreshShownValue();
  void AddOptions(const std::vector<OptionData>& options);
  void AddOptions(const std::vector<std::string>& texts);
  // Removes every option; the value becomes 0 without an event.
  void ClearOptions();
  // Opens the list, or closes it when it is open.
  void Show();
  void Hide();

  // The option shown in each slot, -1 for an empty slot.
  const std::array<int, kSlots>& ItemValues() const { return _itemValues; }

 protected:
  void Awake() override;

 private:
  void OnSlotClicked(int slot);
  void FillSlot(int slot, int option);

  DropDownEvent m_OnValueChanged;
  std::vector<OptionData> m_Options;
  int m_Value = 0;
  std::array<int, kSlots> _itemValues{-1, -1, -1, -1};
};

}  // namespace Tamvire::Game::Views::Renderers
