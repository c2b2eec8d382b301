/*
 * Tests the cached network state, the HTTP probe that can overrule it, and the clipboard. The
 * source and the probe address are static state in Reachability, so each reachability test
 * installs its own source and clears what it set before it ends.
 */
#include <gtest/gtest.h>

#include "engine/platform/Clipboard.h"
#include "engine/platform/Reachability.h"
#include "tests/engine/platform/LoopbackHttpServer.h"

namespace engine {
namespace {

TEST(ReachabilityTest, ReadsTheSourceAtMostEveryFiveSeconds) {
  int reads = 0;
  NetworkReachability network = NetworkReachability::ReachableViaLocalAreaNetwork;
  Reachability::SetSource([&] {
    ++reads;
    return network;
  });
  // Times are passed in, so nothing waits: at 4999 ms the cached value still answers, and at 5000
  // ms the source is read again.
  const auto start = Reachability::Clock::now();
  EXPECT_EQ(Reachability::Current(start), NetworkReachability::ReachableViaLocalAreaNetwork);
  network = NetworkReachability::NotReachable;
  EXPECT_EQ(Reachability::Current(start + std::chrono::milliseconds(4999)),
            NetworkReachability::ReachableViaLocalAreaNetwork);
  EXPECT_EQ(reads, 1);
  EXPECT_EQ(Reachability::Current(start + std::chrono::seconds(5)), NetworkReachability::NotReachable);
  EXPECT_EQ(reads, 2);
  // Without this the value read at 5 s would still answer at 6 s.
  Reachability::Invalidate();
  network = NetworkReachability::ReachableViaCarrierDataNetwork;
  EXPECT_EQ(Reachability::Current(start + std::chrono::seconds(6)),
            NetworkReachability::ReachableViaCarrierDataNetwork);
  // The source refers to locals of this test, so it must be removed before they go out of scope.
  Reachability::SetSource({});
}

// Each read starts a probe when none runs; a failed probe makes the network
// count as unreachable until a later probe succeeds.
TEST(ReachabilityTest, FailedProbeOfTheConfiguredAddressCountsAsUnreachable) {
  platform_testing::LoopbackHttpServer server;
  server.Route("/probe", {503, "down"});
  Reachability::SetSource([] { return NetworkReachability::ReachableViaLocalAreaNetwork; });
  // Probes finish at an unknown time, so this drops the cached value and reads again until the
  // expected state shows or 20 seconds pass. The last read returns the actual state for the
  // assertion to compare.
  auto settle = [](NetworkReachability expected) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (std::chrono::steady_clock::now() < deadline) {
      Reachability::Invalidate();
      if (Reachability::Current() == expected) break;
      std::this_thread::yield();
    }
    return Reachability::Current();
  };
  Reachability::ProbeAddress(server.Url("/probe"));
  EXPECT_EQ(settle(NetworkReachability::NotReachable), NetworkReachability::NotReachable);
  server.Route("/probe", {200, "ok"});
  EXPECT_EQ(settle(NetworkReachability::ReachableViaLocalAreaNetwork),
            NetworkReachability::ReachableViaLocalAreaNetwork);
  // Cleared while the server still lives, so later reads start no probe to a closed port.
  Reachability::ProbeAddress(std::nullopt);
  Reachability::SetSource({});
}

TEST(ClipboardTest, CopiedTextCanBeReadBackWithoutAWindow) {
  Clipboard::SetText("Invite code: ABC-123 ✓");
  EXPECT_EQ(Clipboard::Text(), "Invite code: ABC-123 ✓");
}

}  // namespace
}  // namespace engine
