/*
 * Checks the semaphore's count, its upper limit and its limit on concurrent holders, then a signal
 * that stays set until it is reset. Short timeouts prove that a wait fails, while long ones merely
 * bound a wait that should succeed.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "engine/threading/CountingSemaphore.h"
#include "engine/threading/ManualResetSignal.h"

namespace engine {
namespace {

using namespace std::chrono_literals;

TEST(CountingSemaphoreTest, TimedWaitFailsWhenEmptyAndSucceedsAfterRelease) {
  CountingSemaphore semaphore(0, 2);
  EXPECT_FALSE(semaphore.TryAcquire());
  EXPECT_FALSE(semaphore.TryAcquireFor(1ms));
  // The release may come before or during the wait below, and either way the unit is consumed,
  // leaving 0.
  std::thread releaser([&semaphore] { semaphore.Release(); });
  EXPECT_TRUE(semaphore.TryAcquireFor(10s));
  releaser.join();
  EXPECT_EQ(semaphore.Count(), 0);
}

TEST(CountingSemaphoreTest, ReleaseBeyondTheMaximumIsCappedAndReported) {
  CountingSemaphore semaphore(1, 2);
  EXPECT_TRUE(semaphore.Release());
  // The count is already at its maximum of 2, so adding 3 leaves it at 2 and returns false.
  EXPECT_FALSE(semaphore.Release(3));
  EXPECT_EQ(semaphore.Count(), 2);
}

TEST(CountingSemaphoreTest, NeverLetsMoreHoldersInThanUnits) {
  CountingSemaphore semaphore(3);
  std::atomic<int> inside{0};
  std::atomic<int> peak{0};
  std::vector<std::thread> threads;
  for (int t = 0; t < 8; ++t) {
    threads.emplace_back([&] {
      for (int i = 0; i < 200; ++i) {
        semaphore.Acquire();
        int now = ++inside;
        int seen = peak.load();
        // A failed exchange reloads seen, so the loop ends once this thread stores its value or
        // another has recorded one at least as high.
        while (now > seen && !peak.compare_exchange_weak(seen, now)) {
        }
        // Must come before Release; otherwise a thread let in by it could be counted alongside
        // this one and push the peak to 4.
        --inside;
        semaphore.Release();
      }
    });
  }
  for (std::thread& thread : threads) thread.join();
  EXPECT_LE(peak.load(), 3);
  EXPECT_EQ(semaphore.Count(), 3);
}

TEST(ManualResetSignalTest, StaysSetForEveryWaiterUntilReset) {
  ManualResetSignal signal;
  EXPECT_FALSE(signal.WaitFor(1ms));
  std::atomic<int> passed{0};
  std::vector<std::thread> waiters;
  for (int i = 0; i < 4; ++i) {
    waiters.emplace_back([&] {
      signal.Wait();
      ++passed;
    });
  }
  // Waiters that arrive after this call still pass, because the signal stays set.
  signal.Set();
  for (std::thread& waiter : waiters) waiter.join();
  EXPECT_EQ(passed.load(), 4);
  EXPECT_TRUE(signal.WaitFor(0ms));
  signal.Reset();
  EXPECT_FALSE(signal.IsSet());
  EXPECT_FALSE(signal.WaitFor(1ms));
}

}  // namespace
}  // namespace engine
