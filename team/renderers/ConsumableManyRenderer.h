#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Label.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "team/renderers/ConsumableGroup.h"
#include "team/renderers/ConsumablesIconRenderer.h"

namespace Tamvire::Game::Views::Renderers {

// One row of the sell-many list: a group's icon, name and count, and the
// toggle that picks the group for sale.
class ConsumableManyRenderer final : public engine::Component {
 public:
  static constexpr std::string_view CountLoc = "consumables.pcs";

  // Redraws the sell-many bottom bar after a toggle change; the team page's.
  static void SetSelectionChanged(std::function<void()> changed);

  void SetData(std::shared_ptr<ConsumableGroup> group);

  engine::Handle<ConsumablesIconRenderer> _iconRenderer;
  engine::Handle<engine::Toggle> _toggle;
  engine::Handle<engine::Label> _title;
  engine::Handle<engine::Label> _count;

 protected:
  void Awake() override;

 private:
  std::shared_ptr<ConsumableGroup> _model;
};

}  // namespace Tamvire::Game::Views::Renderers
