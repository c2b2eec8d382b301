/*
 * Checks two promises of HubEvent: a raise runs over the handlers as they stood when it began, and
 * changes made on several threads at once are all kept. The first test alters the event from
 * inside one of its own handlers, the second while another thread keeps raising it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

#include "engine/events/LifetimeToken.h"
#include "net/realtime/hub/HubEvent.h"

namespace {

using Network::Hub::HubEvent;
using ::testing::ElementsAre;

// The LifetimeToken base lets a delegate made from this object notice its deletion, so the raise
// skips it.
struct Receiver : engine::LifetimeToken {
  std::vector<int>* seen = nullptr;
  void On(int value) { seen->push_back(value); }
};

TEST(HubEvent, RaisesOverTheListAsItWasAndSkipsDeletedReceivers) {
  HubEvent<int> event;
  std::vector<int> seen;
  auto gone = std::make_unique<Receiver>();
  gone->seen = &seen;
  event.Add(engine::MakeDelegate(gone.get(), &Receiver::On));
  const HubEvent<int>::Handler late([&](int v) { seen.push_back(100 + v); });
  const HubEvent<int>::Handler removed([&](int v) { seen.push_back(200 + v); });
  event.Add([&](int v) {
    seen.push_back(v);
    event.Add(late);
    event.Remove(removed);
  });
  event.Add(removed);
  gone.reset();

  event.Invoke(1);
  // The raise starts with the dead receiver, the lambda and removed. It yields 1 and 201 but no
  // 101, because late joins only the next raise.
  EXPECT_THAT(seen, ElementsAre(1, 201)) << "added meanwhile waits, removed meanwhile still runs";
  EXPECT_EQ(event.Count(), 2u) << "the deleted receiver's handler is dropped";
  seen.clear();
  event.Remove(late);
  event.Invoke(2);
  EXPECT_THAT(seen, ElementsAre(2));

  event.RemoveAll();
  EXPECT_FALSE(event.HasListeners());
  event.Invoke(3);
}

TEST(HubEvent, ChangesFromManyThreadsAreNeverLost) {
  HubEvent<int> event;
  std::atomic<int> calls{0};
  constexpr int kThreads = 4;
  constexpr int kPerThread = 200;
  std::vector<std::thread> threads;
  std::atomic<bool> stop{false};
  std::thread raiser([&] {
    while (!stop.load()) event.Invoke(1);
  });
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([&] {
      for (int i = 0; i < kPerThread; ++i) {
        HubEvent<int>::Handler handler([&](int) { calls.fetch_add(1); });
        event.Add(handler);
        if (i % 2 == 1) {
          EXPECT_TRUE(event.Remove(handler));
        }
      }
    });
  }
  for (auto& thread : threads) thread.join();
  stop.store(true);
  raiser.join();
  // Each thread adds 200 handlers and removes the 100 with odd i, so 4 * 200 / 2 = 400 must
  // remain.
  EXPECT_EQ(event.Count(), static_cast<std::size_t>(kThreads * kPerThread / 2));
}

}  // namespace
