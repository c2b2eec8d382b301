#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Toggle.h"

namespace Tamvire::Game::Views::Renderers {

// A row of group toggles; a binding switches one on by its index.
class TeamGroupsToggleView final : public engine::Component {
 public:
  std::vector<engine::Handle<engine::Toggle>> _groups;

  // Switches the toggle at `idx` on; an index outside the row is ignored.
  void SetGroup(int idx);
};

}  // namespace Tamvire::Game::Views::Renderers
