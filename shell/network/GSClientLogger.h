#pragma once

#include <string>

#include "engine/core/Component.h"

namespace Tamvire::Game {

// The client-log collector of the root object. It only carries its settings;
// nothing sends client logs.
class GSClientLogger : public engine::Component {
 public:
  float sendClientLogsCooldownSec = 30;
  bool sent = false;
  std::string buffer;
};

}  // namespace Tamvire::Game
