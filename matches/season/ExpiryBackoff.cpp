/*
 * Turns ticks into one immediate reload and then spaced retries: with the first expiry at 100,
 * ticks at 102, 106 and 114 retry.
 */
#include "matches/season/ExpiryBackoff.h"

#include <algorithm>

namespace Tamvire::Game::Views {

ExpiryBackoff::Decision ExpiryBackoff::Decide(std::int64_t now) {
  if (!expired_) {
    expired_ = true;
    wait_ = FirstWait;
    retryAt_ = now + wait_;
    return Decision::First;
  }
  if (now < retryAt_) return Decision::None;
  wait_ = std::min(wait_ * 2, LongestWait);
  retryAt_ = now + wait_;
  return Decision::Retry;
}

}  // namespace Tamvire::Game::Views
