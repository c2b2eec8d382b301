#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace Tamvire::Game::Views::Components {

// Makes another object follow this one's visibility: enabling activates the
// target, disabling deactivates it.
class Diactivator : public engine::Component {
 public:
  engine::Handle<engine::GameObject> _target;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace Tamvire::Game::Views::Components
