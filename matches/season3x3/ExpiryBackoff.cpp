/*
 * Turns repeated checks of one expired date into reload decisions, spaced at least 2, 4, 8, 16, 32
 * and then 60 seconds apart.
 */
#include "matches/season3x3/ExpiryBackoff.h"

#include <algorithm>

namespace Tamvire::Game::Views::Pages {

ExpiryBackoff::Decision ExpiryBackoff::Decide(std::int64_t date, std::int64_t now) {
  if (!date_ || *date_ != date) {
    date_ = date;
    lastAt_ = now;
    wait_ = FirstWait;
    return Decision::Blocking;
  }
  if (now - lastAt_ < wait_) return Decision::None;
  lastAt_ = now;
  wait_ = std::min(wait_ * 2, LongestWait);
  return Decision::Background;
}

}  // namespace Tamvire::Game::Views::Pages
