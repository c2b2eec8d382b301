#pragma once

namespace Tamvire::Game::Controllers {

// A controller that reacts when the application is paused.
class IPauseHandler {
 public:
  virtual ~IPauseHandler() = default;
  virtual void OnPaused() = 0;
};

}  // namespace Tamvire::Game::Controllers
