#pragma once

#include <cstdint>
#include <string>

namespace Tamvire::Game::Models {

// One news entry: its title and text as locale keys, and when it was
// published, in seconds since 1970-01-01 UTC.
struct NewsData {
  std::string title;
  std::string desc;
  std::int64_t timestamp = 0;
};

}  // namespace Tamvire::Game::Models
