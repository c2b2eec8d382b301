/*
 * Drives the queue and the map from several threads and checks that items are neither lost nor
 * reordered and that a map value is built once. Worker threads write to containers or counters
 * owned by the test, which joins the threads before it reads the results. A closed queue is
 * checked for both sides: waiting consumers wake up, and items already held can still be taken.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <thread>
#include <vector>

#include "engine/threading/ConcurrentMap.h"
#include "engine/threading/ConcurrentQueue.h"

namespace engine {
namespace {

using namespace std::chrono_literals;

TEST(ConcurrentQueueTest, KeepsEachProducersOrderAndLosesNothing) {
  constexpr int kProducers = 4;
  constexpr int kItems = 2000;
  ConcurrentQueue<std::pair<int, int>> queue;
  std::vector<std::thread> producers;
  for (int p = 0; p < kProducers; ++p) {
    producers.emplace_back([&queue, p] {
      for (int i = 0; i < kItems; ++i) queue.Push({p, i});
    });
  }
  std::vector<std::vector<int>> received(kProducers);
  std::thread consumer([&] {
    // Takes exactly 4 * 2000 = 8000 items and stops, so the queue need not be closed. Only this
    // thread touches received until it is joined.
    for (int n = 0; n < kProducers * kItems; ++n) {
      auto item = queue.Pop();
      ASSERT_TRUE(item.has_value());
      received[item->first].push_back(item->second);
    }
  });
  for (std::thread& producer : producers) producer.join();
  consumer.join();
  for (const auto& items : received) {
    ASSERT_EQ(items.size(), static_cast<std::size_t>(kItems));
    // Items of different producers may interleave freely; only the order within one producer is
    // fixed.
    for (int i = 0; i < kItems; ++i) ASSERT_EQ(items[i], i);
  }
  EXPECT_TRUE(queue.Empty());
}

TEST(ConcurrentQueueTest, CloseWakesWaitersRefusesPushesAndKeepsHeldItems) {
  ConcurrentQueue<int> queue;
  EXPECT_FALSE(queue.PopFor(1ms).has_value());
  // Close may run before or after this thread reaches Pop; both orders must end with no item.
  std::thread waiter([&queue] { EXPECT_FALSE(queue.Pop().has_value()); });
  queue.Close();
  waiter.join();

  ConcurrentQueue<int> held;
  held.Push(1);
  held.Push(2);
  held.Close();
  EXPECT_FALSE(held.Push(3));
  EXPECT_EQ(held.Pop(), 1);
  // Pop has taken 1, so only 2 is left to drain; 3 was refused.
  EXPECT_EQ(held.Drain().size(), 1u);
  EXPECT_FALSE(held.Pop().has_value());
}

TEST(ConcurrentMapTest, GetOrAddBuildsOnceUnderContention) {
  ConcurrentMap<std::string, int> map;
  std::atomic<int> built{0};
  std::vector<std::thread> threads;
  for (int t = 0; t < 8; ++t) {
    threads.emplace_back([&] {
      for (int i = 0; i < 100; ++i) {
        // Eight threads make 800 calls for 100 keys. The factory must run only for the first call
        // on a key, leaving built at 100.
        map.GetOrAdd("key" + std::to_string(i), [&] { return ++built; });
      }
    });
  }
  for (std::thread& thread : threads) thread.join();
  EXPECT_EQ(built.load(), 100);
  EXPECT_EQ(map.Size(), 100u);
  EXPECT_FALSE(map.TryAdd("key0", -1));
  EXPECT_TRUE(map.TryRemove("key0").has_value());
  EXPECT_FALSE(map.TryGet("key0").has_value());
  EXPECT_FALSE(map.Contains("key0"));
}

}  // namespace
}  // namespace engine
