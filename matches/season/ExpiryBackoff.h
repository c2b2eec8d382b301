#pragma once

#include <cstdint>

namespace Tamvire::Game::Views {

// Decides the reloads of one countdown that has run out: the simple season's
// end and the 3x3 week end on the home banners, the 3x3 week end and the next
// token time on the 3x3 page. The first tick that sees the countdown out
// reloads at once; while the replies keep it out, further reloads wait 2, 4,
// 8 ... seconds, at most a minute, so a new date still arrives without a
// reload per tick. The rule keys on the countdown staying out, not on the
// date the server sends: a server that answers with a fresh past date each
// time must not defeat it. A countdown that runs again starts it over.
class ExpiryBackoff {
 public:
  // First: the countdown has just run out (the page reloads blocking the
  // screen). Retry: a later reload while it stays out, made in the background.
  enum class Decision { None, First, Retry };
  static constexpr std::int64_t FirstWait = 2;
  static constexpr std::int64_t LongestWait = 60;

  // Called at a tick on which the countdown is out and no reload is under way.
  Decision Decide(std::int64_t now);
  // The countdown runs again: the next expiry starts over.
  void Reset() { *this = {}; }
  // The wait before the next retry; FirstWait before the first expiry.
  std::int64_t Wait() const { return wait_; }

 private:
  bool expired_ = false;
  std::int64_t retryAt_ = 0;
  std::int64_t wait_ = FirstWait;
};

}  // namespace Tamvire::Game::Views
