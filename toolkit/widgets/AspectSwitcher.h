#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace Tamvire::Game::Views {

// Shows the phone layout on screens narrower than _threshold (width over
// height) and the tablet layout on the others, when it wakes and at start.
class AspectSwitcher : public engine::Component {
 public:
  engine::Handle<engine::GameObject> _goPhone;
  engine::Handle<engine::GameObject> _goTablet;
  float _threshold = 0.75f;

 protected:
  void Awake() override { Apply(); }
  void Start() override { Apply(); }

 private:
  void Apply();
};

}  // namespace Tamvire::Game::Views
