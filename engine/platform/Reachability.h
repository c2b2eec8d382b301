#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>

namespace engine {

enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

// Whether the device has a network. The reading is taken at most every
// ReadInterval (5 s) and cached in between, so features may ask each frame.
// A desktop reports a local network when a non-loopback interface is up.
// With a probe address set (an https address), the network also counts as
// unreachable while the last probe of that address failed; probes run on a
// worker, never on the caller's thread.
class Reachability {
 public:
  using Clock = std::chrono::steady_clock;
  static constexpr std::chrono::seconds ReadInterval{5};

  static NetworkReachability Current();
  static NetworkReachability Current(Clock::time_point now);
  // Drops the cached reading; the next Current() reads again.
  static void Invalidate();

  static void ProbeAddress(std::optional<std::string> httpsUrl);
  // Tests replace the interface reading; empty restores the real one.
  static void SetSource(std::function<NetworkReachability()> source);
  // Reads the network interfaces of the machine.
  static NetworkReachability ReadInterfaces();
};

}  // namespace engine
