#pragma once

namespace Tamvire::Game::Controllers {

class IGameRoot;

// The life cycle of a feature controller. The root creates every controller
// of its registry, then calls Initialize on each in registry order; Reset
// follows each return from a short pause.
class IGameController {
 public:
  virtual ~IGameController() = default;

  // Called once, right after the registry is built. The controller keeps the
  // root and finds other controllers through it; it must not expect the
  // controllers after it in the registry to be initialised yet.
  virtual void Initialize(IGameRoot* root) = 0;
  virtual void Reset() = 0;
};

}  // namespace Tamvire::Game::Controllers
