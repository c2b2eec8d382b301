#pragma once

#include <cstdint>
#include <optional>

namespace Tamvire::Game::Views::Pages {

// Decides the reloads of one countdown that has run out (the 3x3 week end or
// the next token time). The first expiry of a date reloads at once, blocking
// the screen; while the server keeps answering with that same date, further
// reloads run in the background, each after twice the last wait (from 2 s,
// at most a minute), so a new date still arrives without a reload per tick.
class ExpiryBackoff {
 public:
  enum class Decision { None, Blocking, Background };
  static constexpr std::int64_t FirstWait = 2;
  static constexpr std::int64_t LongestWait = 60;

  // Called at a tick on which the countdown of `date` is out and no reload is under way.
  Decision Decide(std::int64_t date, std::int64_t now);
  // The countdown runs again: the next expiry starts over.
  void Reset() { date_.reset(); }
  std::int64_t Wait() const { return wait_; }

 private:
  std::optional<std::int64_t> date_;
  std::int64_t lastAt_ = 0;
  std::int64_t wait_ = FirstWait;
};

}  // namespace Tamvire::Game::Views::Pages
