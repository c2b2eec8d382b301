#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <system_error>
#include <thread>

#include "net/rest/RequestRunner.h"

namespace {

using Network::RequestRunner;

TEST(RequestRunnerTest, WorkGivenByATaskWhileTheRunnerShutsDownIsRefused) {
  // A chain of tasks, each giving the next one from its own thread, as a
  // request that starts another does. Without a refusal it would run on.
  constexpr int kLongChain = 200000;
  auto* runner = new RequestRunner();
  std::mutex mutex;
  std::condition_variable progress;
  std::atomic<int> links{0};
  std::atomic<int> refused{0};
  std::function<void()> link = [&] {
    if (++links == 10) progress.notify_all();
    if (links < kLongChain && !runner->Run(link)) ++refused;
  };
  ASSERT_TRUE(runner->Run(link));
  {
    std::unique_lock lock(mutex);
    progress.wait(lock, [&] { return links >= 10; });
  }
  delete runner;
  EXPECT_EQ(refused, 1);
  EXPECT_LT(links, kLongChain);
}

TEST(RequestRunnerTest, ATaskWhoseThreadCannotStartIsRefusedAndNeverRunsLater) {
  int spawns = 0;
  std::atomic<int> ran{0};
  {
    RequestRunner runner([&](std::function<void()> body) {
      if (++spawns == 1) throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again));
      return std::thread(std::move(body));
    });
    EXPECT_FALSE(runner.Run([&] { ran += 1; }));
    EXPECT_EQ(runner.ThreadCount(), 0u);
    EXPECT_TRUE(runner.Run([&] { ran += 10; }));
  }
  EXPECT_EQ(ran, 10);
}

// A task must never wait for a wake that does not come, whether it finds a
// thread polling for work, one asleep, or none free: tasks are given one at a
// time with pauses shorter and longer than the polling, and in bursts of more
// tasks than there are polling threads.
TEST(RequestRunnerTest, EveryTaskRunsWhetherAThreadIsPollingAsleepOrBusy) {
  using namespace std::chrono_literals;
  RequestRunner runner;
  std::mutex mutex;
  std::condition_variable changed;
  int done = 0;
  const auto task = [&] {
    std::lock_guard lock(mutex);
    ++done;
    changed.notify_all();
  };
  const auto awaitDone = [&](int count) {
    std::unique_lock lock(mutex);
    return changed.wait_for(lock, 10s, [&] { return done >= count; });
  };
  const std::chrono::microseconds pauses[] = {0us, RequestRunner::PollFor / 4, RequestRunner::PollFor * 3};
  int given = 0;
  for (int round = 0; round < 60; ++round) {
    std::this_thread::sleep_for(pauses[round % 3]);
    const int burst = round % 4 == 3 ? static_cast<int>(RequestRunner::MaxPollers) + 3 : 1;
    for (int i = 0; i < burst; ++i) ASSERT_TRUE(runner.Run(task));
    given += burst;
    ASSERT_TRUE(awaitDone(given)) << "round " << round << ": " << done << " of " << given << " tasks ran";
  }
}

}  // namespace
