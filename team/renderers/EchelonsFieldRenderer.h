#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/GameObject.h"

namespace Tamvire::Game::Views::Renderers {

// The holder of the field's control panel; it has no behaviour.
class EchelonsFieldRenderer final : public engine::Component {
 public:
  engine::Handle<engine::GameObject> ControlPanel;
};

}  // namespace Tamvire::Game::Views::Renderers
