/*
 * Checks how actions posted through ThreadHelper::InvokeOnMain wait in a queue and run when
 * TestDriver steps a frame. Each test creates the driver first, posts, steps and then looks at
 * what ran. Posting may come from any thread, but the results are written by the actions
 * themselves during a step.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/TestDriver.h"
#include "engine/core/Time.h"
#include "net/realtime/ThreadHelper.h"

namespace {

using ::testing::ElementsAre;

// Frames of 0.03 s: the first holds one fixed step, so one drain.
constexpr double kFrame = 0.03;

TEST(ThreadHelper, RunsPostedActionsInOrderOnTheNextDrain) {
  engine::TestDriver driver;
  std::vector<std::string> ran;
  ThreadHelper::InvokeOnMain([&] { ran.push_back("first"); });
  ThreadHelper::InvokeOnMain([&] {
    ran.push_back("second");
    ThreadHelper::InvokeOnMain([&] { ran.push_back("posted by second"); });
  });
  ThreadHelper::InvokeOnMain({});
  EXPECT_TRUE(ran.empty()) << "posting never runs the action at once";

  // Two steps leave room for the action posted from within a drain, whichever drain picks it up.
  // The empty action posted last must not disturb the others.
  driver.Step(2, kFrame);
  EXPECT_THAT(ran, ElementsAre("first", "second", "posted by second"));
}

TEST(ThreadHelper, ThrowingActionEndsTheDrainAndTheRestRunNextStep) {
  engine::TestDriver driver;
  std::vector<std::string> ran;
  ThreadHelper::InvokeOnMain([&] { ran.push_back("a"); });
  ThreadHelper::InvokeOnMain([&] {
    ran.push_back("throws");
    throw std::runtime_error("action failed");
  });
  ThreadHelper::InvokeOnMain([&] { ran.push_back("c"); });
  ThreadHelper::InvokeOnMain([&] { ran.push_back("d"); });

  // The exception is logged and does not leave Step. The throwing action has already left the
  // queue, so the next step goes on with c and does not repeat it.
  driver.Step(1, kFrame);
  EXPECT_THAT(ran, ElementsAre("a", "throws"));
  EXPECT_TRUE(driver.LogContains("action failed"));

  driver.Step(1, kFrame);
  EXPECT_THAT(ran, ElementsAre("a", "throws", "c", "d"));
}

TEST(ThreadHelper, DrainsInAFrameWithoutAFixedStep) {
  engine::TestDriver driver;
  // With a time scale of zero no fixed step comes due, so a drain tied to fixed steps alone would
  // never run the action.
  engine::Time::timeScale(0.0f);
  bool ran = false;
  ThreadHelper::InvokeOnMain([&] { ran = true; });
  driver.Step(1, kFrame);
  EXPECT_TRUE(ran);
}

TEST(ThreadHelper, ActionsFromTwoThreadsRunOnceEachInTheirThreadsOrder) {
  engine::TestDriver driver;
  constexpr int kPerThread = 2000;
  std::vector<int> seen[2];
  std::atomic<bool> go{false};
  // Both producers spin on go, so that they post at the same time and not one after the other.
  auto producer = [&](int thread) {
    while (!go.load()) std::this_thread::yield();
    for (int i = 0; i < kPerThread; ++i)
      ThreadHelper::InvokeOnMain([&seen, thread, i] { seen[thread].push_back(i); });
  };
  std::thread t0(producer, 0), t1(producer, 1);
  go = true;
  t0.join();
  t1.join();

  // Both threads are joined, so all 4000 actions are queued and this one step must run them.
  driver.Step(1, kFrame);
  // The size together with s[i] == i rules out loss, repetition and reordering within a thread;
  // the order between the threads is left open.
  for (const auto& s : seen) {
    ASSERT_EQ(s.size(), static_cast<std::size_t>(kPerThread));
    for (int i = 0; i < kPerThread; ++i) ASSERT_EQ(s[i], i);
  }
}

}  // namespace
