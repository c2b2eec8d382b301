#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

namespace Tamvire::Game::Views::Components {

// Base of the toggle decorators: subscribes and unsubscribes the decorator's
// reaction to a toggle's value changes. Each decorator decides which toggle
// it follows, when it applies the state, and how long it listens.
class ToggleFollower : public engine::Component {
 protected:
  void Listen(engine::Toggle* toggle);
  void StopListening(engine::Toggle* toggle);
  virtual void OnToggleChanged(bool on) = 0;

 private:
  void Forward(bool on) { OnToggleChanged(on); }
};

}  // namespace Tamvire::Game::Views::Components
