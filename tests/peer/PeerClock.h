#pragma once

#include <chrono>
#include <cstdint>
#include <mutex>
#include <string>
#include <string_view>

namespace peer {

// The stand-in server's clock in Unix seconds. It is what "Account/current-time"
// answers, and fixtures write their stamps relative to it: when an answer is
// served or a hub message pushed, each JSON string "@now", "@now+N" or
// "@now-N" becomes the number of seconds, and "@utc", "@utc+N", "@utc-N" the
// UTC date-time "yyyy-MM-ddTHH:mm:ssZ" of that moment. Other text is left as
// it is. By default the clock stands at kDefaultNow, the sign-in fixture's
// server time; tests pin it, and a server run by hand lets it run in real
// time. All members may be called from any thread.
class PeerClock {
 public:
  static constexpr std::int64_t kDefaultNow = 1'798'624'800;

  std::int64_t Now() const;
  // Stops the clock at `now`.
  void Set(std::int64_t now);
  // Lets the clock run in real time from `now`.
  void Run(std::int64_t now);

  // The body with every stamp placeholder replaced, read at one moment.
  std::string Stamp(std::string_view body) const;
  static std::string Stamp(std::string_view body, std::int64_t now);

 private:
  mutable std::mutex mutex_;
  std::int64_t base_ = kDefaultNow;
  bool running_ = false;
  std::chrono::steady_clock::time_point started_{};
};

}  // namespace peer
