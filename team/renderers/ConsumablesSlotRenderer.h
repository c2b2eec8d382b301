#pragma once

#include <optional>
#include <string_view>

#include "data/records/team/ConsumablesType.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "team/renderers/ConsumablesIconRenderer.h"

namespace Tamvire::Game::Views::Renderers {

// One consumable slot of a player. A tap on a usable slot asks the team page
// to fill it (empty) or to take its item off (filled); a locked slot only
// tells the captain level at which it opens.
class ConsumablesSlotRenderer final : public engine::Component {
 public:
  using Item = ConsumablesIconRenderer::Item;
  using ConsumablesType = Models::EPS::ConsumablesType;

  // Payload: slot number, slot kind.
  static constexpr std::string_view SelectNewEvent = "ConsumablesSlotRenderer.SelectNewEvent";
  // Payload: the slot's item, slot number.
  static constexpr std::string_view DestroyEvent = "ConsumablesSlotRenderer.DestroyEvent";

  void SetData(Item item);
  void SetLock(int slotOpensAt);
  void EnableUpgradeBlock();
  int SlotId1() const { return SlotId; }

  engine::Handle<engine::Button> _clicker;
  engine::Handle<ConsumablesIconRenderer> _slotIcon;
  ConsumablesType Type = ConsumablesType::Contract;
  int SlotId = 0;

 protected:
  void Awake() override;

 private:
  void OnClick();

  Item _dto;
  std::optional<int> _slotOpensAt;
};

}  // namespace Tamvire::Game::Views::Renderers
