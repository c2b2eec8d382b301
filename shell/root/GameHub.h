#pragma once

#include <memory>

#include "shell/root/IGameHub.h"

namespace Tamvire::Game {

// The hub the shell talks to: the client's notifications hub unless a test
// installed another. Main thread only.
class GameHub {
 public:
  GameHub() = delete;

  static IGameHub& Current();
  // Null returns to the client's own hub.
  static void Install(std::shared_ptr<IGameHub> hub);
};

}  // namespace Tamvire::Game
