#include <gtest/gtest.h>

#include "engine/platform/Clipboard.h"
#include "engine/platform/Reachability.h"

namespace engine {
namespace {

TEST(ReachabilityTest, ReadsTheSourceAtMostEveryFiveSeconds) {
  int reads = 0;
  NetworkReachability network = NetworkReachability::ReachableViaLocalAreaNetwork;
  Reachability::SetSource([&] {
    ++reads;
    return network;
  });
  const auto start = Reachability::Clock::now();
  EXPECT_EQ(Reachability::Current(start), NetworkReachability::ReachableViaLocalAreaNetwork);
  network = NetworkReachability::NotReachable;
  EXPECT_EQ(Reachability::Current(start + std::chrono::milliseconds(4999)),
            NetworkReachability::ReachableViaLocalAreaNetwork);
  EXPECT_EQ(reads, 1);
  EXPECT_EQ(Reachability::Current(start + std::chrono::seconds(5)), NetworkReachability::NotReachable);
  EXPECT_EQ(reads, 2);
  Reachability::Invalidate();
  network = NetworkReachability::ReachableViaCarrierDataNetwork;
  EXPECT_EQ(Reachability::Current(start + std::chrono::seconds(6)),
            NetworkReachability::ReachableViaCarrierDataNetwork);
  Reachability::SetSource({});
}

TEST(ClipboardTest, CopiedTextCanBeReadBackWithoutAWindow) {
  Clipboard::SetText("Invite code: ABC-123 ✓");
  EXPECT_EQ(Clipboard::Text(), "Invite code: ABC-123 ✓");
}

}  // namespace
}  // namespace engine
