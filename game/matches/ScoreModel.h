#pragma once

#include <cstdint>
#include <string>

namespace Tamvire::Game::Models {

// One step of the score of the older rink view: the goal counts of the
// attacking and the attacked club as text, shown from _showTime (server Unix
// seconds) on.
struct ScoreModel {
  std::string _attacker;
  std::string _attacked;
  std::int64_t _showTime = 0;
};

}  // namespace Tamvire::Game::Models
