#pragma once

#include "engine/core/Component.h"

namespace engine {
class GameObject;
}

namespace Tamvire::Game::Views {

// The pulsing shoot-out marker: while active its object shrinks to 0.9 and
// grows back to 1 over 0.7 s each way without end; deactivated, it stops and
// stands at scale 1 again.
class BullitesTween : public engine::Component {
 public:
  static constexpr float Scale = 0.9f;
  static constexpr float Seconds = 0.7f;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Stop();

  engine::GameObject* _transform = nullptr;
};

}  // namespace Tamvire::Game::Views
