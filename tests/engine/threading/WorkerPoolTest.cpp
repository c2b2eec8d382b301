/*
 * Submits tasks to a pool and follows them through their handles to Completed, Cancelled or
 * Faulted. Signals hold a task at a known point, so that cancelling or shutting down meets it
 * queued or running as the test intends. The later tests shut the pool down from outside, from one
 * of its own tasks and from several threads at once. Flags and counters written by tasks are
 * atomic, since the test thread reads them too.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <stdexcept>
#include <thread>
#include <vector>

#include "engine/threading/ManualResetSignal.h"
#include "engine/threading/WorkerPool.h"

namespace engine {
namespace {

using namespace std::chrono_literals;

TEST(WorkerPoolTest, RunsEveryTaskAcrossThreads) {
  WorkerPool pool(4);
  std::atomic<int> sum{0};
  std::vector<TaskHandle> tasks;
  for (int i = 1; i <= 200; ++i) {
    tasks.push_back(pool.Submit([&sum, i](const CancellationToken&) { sum += i; }));
  }
  // Waiting on every handle first makes the sum final: 200 * 201 / 2 = 20100.
  for (const TaskHandle& task : tasks) {
    task.Wait();
    EXPECT_EQ(task.Status(), TaskStatus::Completed);
  }
  EXPECT_EQ(sum.load(), 200 * 201 / 2);
}

TEST(WorkerPoolTest, TaskCancelledBeforeStartNeverRuns) {
  WorkerPool pool(1);
  ManualResetSignal release;
  // Occupies the only worker, so the next task stays in the queue until release is set.
  TaskHandle blocker = pool.Submit([&release](const CancellationToken&) { release.Wait(); });
  std::atomic<bool> ran{false};
  TaskHandle queued = pool.Submit([&ran](const CancellationToken&) { ran = true; });
  // Has to precede release.Set(), or the worker could start the queued task before it is
  // cancelled.
  queued.Cancel();
  release.Set();
  queued.Wait();
  blocker.Wait();
  EXPECT_EQ(queued.Status(), TaskStatus::Cancelled);
  EXPECT_FALSE(ran.load());
  EXPECT_EQ(blocker.Status(), TaskStatus::Completed);
}

TEST(WorkerPoolTest, RunningTaskSeesCancellationThroughItsToken) {
  WorkerPool pool(1);
  ManualResetSignal started;
  TaskHandle task = pool.Submit([&started](const CancellationToken& token) {
    started.Set();
    while (!token.IsCancellationRequested()) std::this_thread::yield();
  });
  // Without this wait the cancellation could reach the task while still queued, and its token
  // would never be read.
  started.Wait();
  task.Cancel();
  task.Wait();
  // The task returns normally after seeing the request, yet counts as cancelled and not completed.
  EXPECT_EQ(task.Status(), TaskStatus::Cancelled);
}

TEST(WorkerPoolTest, ThrowingTaskIsFaultedAndTheWorkerCarriesOn) {
  WorkerPool pool(1);
  TaskHandle bad = pool.Submit([](const CancellationToken&) { throw std::runtime_error("broken pipe"); });
  // With a single worker this task can only run if the thread survived the exception before it.
  TaskHandle good = pool.Submit([](const CancellationToken&) {});
  good.Wait();
  bad.Wait();
  EXPECT_EQ(bad.Status(), TaskStatus::Faulted);
  EXPECT_EQ(bad.Error(), "broken pipe");
  EXPECT_EQ(good.Status(), TaskStatus::Completed);
}

TEST(WorkerPoolTest, ShutdownCancelsQueuedTasksAndRefusesNewOnes) {
  auto pool = std::make_unique<WorkerPool>(1);
  ManualResetSignal release;
  TaskHandle blocker = pool->Submit([&release](const CancellationToken&) { release.Wait(); });
  std::atomic<bool> ran{false};
  TaskHandle queued = pool->Submit([&ran](const CancellationToken&) { ran = true; });
  // Shutdown waits for the running blocker, so it needs its own thread; called here, it would
  // never let the test reach release.Set().
  std::thread stopper([&pool] { pool->Shutdown(); });
  // Returns while the blocker is still held, which shows that queued tasks are cancelled before
  // running ones are waited for.
  queued.Wait();
  release.Set();
  stopper.join();
  EXPECT_EQ(queued.Status(), TaskStatus::Cancelled);
  EXPECT_FALSE(ran.load());
  // Submit still hands back a usable handle after shutdown, already cancelled, so no wait is
  // needed.
  TaskHandle late = pool->Submit([&ran](const CancellationToken&) { ran = true; });
  EXPECT_EQ(late.Status(), TaskStatus::Cancelled);
  EXPECT_FALSE(ran.load());
}

TEST(WorkerPoolTest, ShutdownFromATaskDoesNotWaitForItself) {
  auto pool = std::make_unique<WorkerPool>(2);
  TaskHandle stopper = pool->Submit([&pool](const CancellationToken&) { pool->Shutdown(); });
  // The time limit turns a worker waiting for itself into a failed test instead of a hang.
  ASSERT_TRUE(stopper.WaitFor(10s));
  EXPECT_EQ(stopper.Status(), TaskStatus::Completed) << stopper.Error();
  EXPECT_EQ(pool->ThreadCount(), 0u);
  EXPECT_EQ(pool->Submit([](const CancellationToken&) {}).Status(), TaskStatus::Cancelled);
  pool.reset();

  // A task that destroys its own pool.
  auto doomed = std::make_unique<WorkerPool>(2);
  // The handle lives outside the pool and must still report the result after the pool is gone.
  TaskHandle destroyer = doomed->Submit([&doomed](const CancellationToken&) { doomed.reset(); });
  ASSERT_TRUE(destroyer.WaitFor(10s));
  EXPECT_EQ(destroyer.Status(), TaskStatus::Completed) << destroyer.Error();
}

TEST(WorkerPoolTest, ShutdownsFromSeveralThreadsAllWaitForTheRunningTask) {
  auto pool = std::make_unique<WorkerPool>(3);
  ManualResetSignal started;
  ManualResetSignal release;
  std::atomic<bool> finished{false};
  pool->Submit([&](const CancellationToken&) {
    started.Set();
    release.Wait();
    finished = true;
  });
  started.Wait();
  std::atomic<int> returnedEarly{0};
  std::vector<std::thread> callers;
  for (int i = 0; i < 4; ++i) {
    callers.emplace_back([&] {
      pool->Shutdown();
      // The task sets finished as its last step, so a caller that sees it unset came back from
      // Shutdown before the task had ended.
      if (!finished) ++returnedEarly;
    });
  }
  // Let the callers reach the shutdown before the task may end.
  std::this_thread::sleep_for(20ms);
  release.Set();
  for (std::thread& caller : callers) caller.join();
  EXPECT_EQ(returnedEarly.load(), 0);
  EXPECT_EQ(pool->ThreadCount(), 0u);
}

}  // namespace
}  // namespace engine
