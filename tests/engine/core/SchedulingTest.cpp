/*
 * Tests when work runs: the order of the frame phases, the frame and phase in which timers and
 * coroutines land, the scaled and real clocks, and the main thread queue. TestDriver advances
 * frames by hand with chosen lengths, so the tests can expect exact counts and times. Probe
 * components and small callbacks write into local lists and counters, which are compared after
 * stepping.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/TestDriver.h"
#include "engine/core/Time.h"
#include "engine/core/Timers.h"
#include "engine/core/WallClock.h"
#include "engine/util/Random.h"

namespace engine {
namespace {

using Lines = std::vector<std::string>;

class Scheduling : public ::testing::Test {
 protected:
  TestDriver driver;
};

class PhaseProbe : public Component {
 public:
  // Must be set before the first frame runs, because the hooks use it without a check.
  Lines* lines = nullptr;

 protected:
  void FixedUpdate() override { lines->push_back("fixed"); }
  void Update() override { lines->push_back("update"); }
  void LateUpdate() override { lines->push_back("late"); }
};

TEST_F(Scheduling, FramePhasesRunInTheirOrder) {
  Lines lines;
  auto* probe = GameObject::Create("Probe")->AddComponent<PhaseProbe>();
  probe->lines = &lines;
  // Runs the first frame unmeasured, so the lists below start from a settled state.
  driver.Step();
  lines.clear();
  // The hooks are registered out of frame order, so the recorded order can only come from the
  // phases themselves.
  for (auto [phase, name] : {std::pair{FramePhase::Input, "input"},
                             {FramePhase::Layout, "layout"},
                             {FramePhase::Render, "render"},
                             {FramePhase::EndOfFrame, "end"},
                             {FramePhase::Tweens, "tweens"},
                             {FramePhase::Destroy, "destroy"}}) {
    // The copy is needed because the callback outlives this loop round.
    FrameLoop::AddPhaseHook(phase, [&lines, name = name] { lines.push_back(name); });
  }
  // The order value -1 puts this hook ahead of the other layout hook, although it was added later.
  FrameLoop::AddPhaseHook(
      FramePhase::Layout, [&] { lines.push_back("layout-first"); }, -1);
  MainThreadQueue::Post([&] { lines.push_back("queue"); });
  Timers::NextFrame(1, [&] { lines.push_back("next-frame"); });
  // Scheduled between frames, "one frame later" is the coming frame.
  driver.Step(1, 0.02);
  // A frame of 0.02 seconds holds exactly one fixed step. The queue is drained after it and before
  // Update, and the next-frame call runs just ahead of the tweens hook.
  EXPECT_EQ(lines, (Lines{"input", "fixed", "queue", "update", "next-frame", "tweens", "late", "layout-first",
                          "layout", "render", "end", "destroy"}));
  lines.clear();
  driver.Step(1, 0.02);
  // The posted action and the next-frame call were used up, while the phase hooks run again in
  // every frame.
  EXPECT_EQ(lines, (Lines{"input", "fixed", "update", "tweens", "late", "layout-first", "layout", "render",
                          "end", "destroy"}));
}

// Where a scheduled call lands, counted from the frame whose Update scheduled it.
struct Landing {
  std::int64_t frames;
  FramePhase phase;
  friend bool operator==(const Landing&, const Landing&) = default;
};

void PrintTo(const Landing& l, std::ostream* os) {
  *os << "{" << l.frames << " frames, phase " << static_cast<int>(l.phase) << "}";
}

// Runs the stored function once, from inside its first Update, and hands it a callback that notes
// how many frames later it was called and in which phase. Scheduling from Update matters, since
// where a call lands depends on which phases of the frame are already over.
class Scheduler : public Component {
 public:
  std::function<void(Component&, std::function<void()>)> schedule;
  std::vector<Landing> landings;
  std::int64_t startFrame = 0;

 protected:
  void Update() override {
    if (!schedule) return;
    startFrame = Time::frameCount();
    // The explicit null is needed because a moved-from std::function may still hold something, and
    // the check above would then schedule again in the next frame.
    auto s = std::move(schedule);
    schedule = nullptr;
    s(*this, [this] { landings.push_back({Time::frameCount() - startFrame, FrameLoop::CurrentPhase()}); });
  }
};

// Both parameters are taken by value, so the coroutine keeps its own copies for as long as it is
// suspended.
Coroutine AfterWait(auto wait, std::function<void()> done) {
  co_await wait;
  done();
}

struct PhraseCase {
  const char* name;
  std::function<void(Component&, std::function<void()>)> schedule;
  Landing expected;
};

class SchedulingPhrase : public ::testing::TestWithParam<PhraseCase> {};

TEST_P(SchedulingPhrase, LandsInTheDocumentedFrameAndPhase) {
  TestDriver driver;
  auto* s = GameObject::Create("S")->AddComponent<Scheduler>();
  s->schedule = GetParam().schedule;
  // The first of the six frames does the scheduling and the rest leave room for the call, which
  // lands three frames later at most. The spare frames would also reveal a call that runs twice.
  driver.Step(6);
  ASSERT_EQ(s->landings.size(), 1u);
  EXPECT_EQ(s->landings[0], GetParam().expected);
}

// Counts are passes of the chosen frame point. From Update the end of the current frame is still
// ahead, so a count of 1 there lands in frame 0, and a count of 3 in frame 2. The fixed step is
// already over, so a count of 1 lands in frame 1; the default point also waits for frame 1. The
// last case asks for 2.5 frames' worth of seconds at 45 frames a second, which ends in the third
// frame.
const PhraseCase kPhrases[] = {
    {"EndOfTheCurrentFrame",
     [](Component&, auto f) { Timers::NextFrame(1, f, FramePoint::EndOfFrame); },
     {0, FramePhase::EndOfFrame}},
    {"EndOfFrameCoroutine",
     [](Component& c, auto f) { c.StartCoroutine(AfterWait(WaitForEndOfFrame(), f)); },
     {0, FramePhase::EndOfFrame}},
    {"OneFrameLater", [](Component&, auto f) { Timers::NextFrame(1, f); }, {1, FramePhase::Tweens}},
    {"AfterTwoFrames",
     [](Component&, auto f) { Timers::NextFrame(2, f, FramePoint::EndOfFrame); },
     {1, FramePhase::EndOfFrame}},
    {"AfterThreeFrames",
     [](Component&, auto f) { Timers::NextFrame(3, f, FramePoint::EndOfFrame); },
     {2, FramePhase::EndOfFrame}},
    {"AfterTheNextPhysicsStep",
     [](Component&, auto f) { Timers::NextFrame(1, f, FramePoint::FixedStep); },
     {1, FramePhase::FixedStep}},
    {"WaitForFixedUpdate",
     [](Component& c, auto f) { c.StartCoroutine(AfterWait(WaitForFixedUpdate(), f)); },
     {1, FramePhase::FixedStep}},
    {"CoroutineWaitsOneFrame",
     [](Component& c, auto f) { c.StartCoroutine(AfterWait(NextFrame(), f)); },
     {1, FramePhase::Coroutines}},
    {"ZeroSecondWaitEndsNextFrame",
     [](Component& c, auto f) { c.StartCoroutine(AfterWait(WaitForSeconds(0), f)); },
     {1, FramePhase::Coroutines}},
    {"ZeroSecondDelayRunsNextFrame",
     [](Component&, auto f) { Timers::After(0, f); },
     {1, FramePhase::Tweens}},
    {"WaitSecondsCountsScaledTime",
     [](Component& c, auto f) { c.StartCoroutine(AfterWait(WaitForSeconds(2.5f / 45), f)); },
     {3, FramePhase::Coroutines}},
};

INSTANTIATE_TEST_SUITE_P(Cases, SchedulingPhrase, ::testing::ValuesIn(kPhrases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Scheduling, OneFrameLaterIsOneFrameWhateverTheFrameLengths) {
  int ran = 0;
  Timers::NextFrame(
      1, [&] { ++ran; }, FramePoint::DelayedCalls);
  // A half-second frame and, further down, one of a tenth of a millisecond each count as one
  // frame.
  driver.Step(1, 0.5);
  EXPECT_EQ(ran, 1);
  Timers::NextFrame(1, [&] { ++ran; }, FramePoint::DelayedCalls, {});
  driver.Step(1, 0.0001);
  EXPECT_EQ(ran, 2);
}

// This coroutine and the two after it keep references to the caller's variables across the wait,
// so those must live until the coroutine has ended.
Coroutine WaitScaled(int& scaled) {
  co_await WaitForSeconds(1);
  ++scaled;
}

Coroutine WaitReal(int& real) {
  co_await WaitForSecondsRealtime(1);
  ++real;
}

Coroutine WaitFlag(int& until, int& checks, bool& flag) {
  co_await WaitUntil([&] {
    ++checks;
    return flag;
  });
  ++until;
}

TEST_F(Scheduling, TimeScaleZeroStopsScaledWaitsOnly) {
  auto* c = GameObject::Create("C")->AddComponent<Scheduler>();
  int scaled = 0, real = 0, until = 0, checks = 0, unscaledDelay = 0, scaledDelay = 0;
  bool flag = false;
  Time::timeScale(0);
  c->StartCoroutine(WaitScaled(scaled));
  c->StartCoroutine(WaitReal(real));
  c->StartCoroutine(WaitFlag(until, checks, flag));
  Timers::After(
      1, [&] { ++unscaledDelay; }, TimeKind::Unscaled);
  Timers::After(1, [&] { ++scaledDelay; });
  std::size_t drained = 0;
  MainThreadQueue::Post([&] { ++drained; });
  // Thirty frames of 0.05 seconds make 1.5 real seconds: the one-second real waits end, while the
  // scaled clock stays at zero and so do the waits that follow it.
  driver.Step(30, 0.05);
  EXPECT_EQ(scaled, 0);
  EXPECT_EQ(scaledDelay, 0);
  EXPECT_EQ(real, 1);
  EXPECT_EQ(unscaledDelay, 1);
  EXPECT_EQ(drained, 1u) << "the queue drains without fixed steps";
  EXPECT_FLOAT_EQ(Time::time(), 0);
  EXPECT_NEAR(Time::unscaledTime(), 1.5f, 1e-4f);
  EXPECT_EQ(checks, 30) << "a predicate is checked once per frame";
  flag = true;
  driver.Step();
  EXPECT_EQ(until, 1);
  Time::timeScale(1);
  // Twenty steps would land exactly on the one-second mark; the extra one keeps rounding from
  // deciding the result.
  driver.Step(21, 0.05);
  EXPECT_EQ(scaled, 1);
  EXPECT_EQ(scaledDelay, 1);
}

TEST_F(Scheduling, DelayedCallsCancelReplaceAndRepeat) {
  int fired = 0, debounced = 0, repeats = 0;
  DelayedCall once = Timers::After(0.1f, [&] { ++fired; });
  once.Cancel();
  EXPECT_FALSE(once.IsActive());
  DelayedCall debounce;
  // Each round replaces the pending call after only 0.05 of its 0.1 seconds, so none fires inside
  // the loop and the last one is still waiting after it.
  for (int i = 0; i < 5; ++i) {
    Timers::Replace(debounce, 0.1f, [&] { ++debounced; });
    driver.Step(1, 0.05);
  }
  EXPECT_TRUE(debounce.IsActive());
  DelayedCall repeat = Timers::Repeat(0.1f, 0.1f, [&] { ++repeats; });
  // Half a second lets the last debounced call fire once and the repeating one five times, at 0.1,
  // 0.2, 0.3, 0.4 and 0.5.
  driver.Step(10, 0.05);
  EXPECT_EQ(fired, 0);
  EXPECT_EQ(debounced, 1);
  EXPECT_EQ(repeats, 5);
  repeat.Cancel();
  driver.Step(10, 0.05);
  EXPECT_EQ(repeats, 5);
}

TEST_F(Scheduling, InvokeRunsByNameAndCancelInvokeStopsIt) {
  auto* c = GameObject::Create("C")->AddComponent<Scheduler>();
  int a = 0, b = 0, r = 0;
  c->Invoke("A", 0.1f, [&] { ++a; });
  c->Invoke("B", 0.1f, [&] { ++b; });
  c->InvokeRepeating("R", 0, 0.1f, [&] { ++r; });
  EXPECT_TRUE(c->IsInvoking("A"));
  c->CancelInvoke("A");
  EXPECT_FALSE(c->IsInvoking("A"));
  driver.Step(3, 0.05);
  EXPECT_EQ(a, 0);
  EXPECT_EQ(b, 1);
  // Without a name, all invokes of the component are cancelled, which here ends the repeating one.
  c->CancelInvoke();
  const int repeatsSoFar = r;
  EXPECT_GT(repeatsSoFar, 0);
  driver.Step(5, 0.05);
  EXPECT_EQ(r, repeatsSoFar);
}

TEST_F(Scheduling, MainThreadQueueKeepsOrderAcrossThreadsAndFailures) {
  std::vector<int> ran;
  std::thread worker([] {
    for (int i = 0; i < 3; ++i) MainThreadQueue::Post([] {});
  });
  // Joining first puts the worker's three actions ahead of those posted below, so the counts are
  // predictable.
  worker.join();
  MainThreadQueue::Post([&] { ran.push_back(1); });
  // An action that throws ends the drain: the exception is logged, and the actions behind it stay
  // queued for the next drain.
  MainThreadQueue::Post([&] {
    ran.push_back(2);
    throw std::runtime_error("bad reply");
  });
  MainThreadQueue::Post([&] {
    ran.push_back(3);
    MainThreadQueue::Post([&] { ran.push_back(5); });
  });
  MainThreadQueue::Post([&] { ran.push_back(4); });
  EXPECT_EQ(MainThreadQueue::Drain(), 5u) << "three from the worker, then 1 and the failing 2";
  EXPECT_EQ(ran, (std::vector<int>{1, 2}));
  EXPECT_TRUE(driver.LogContains("bad reply", LogType::Exception));
  // An action posted while draining waits for the next drain, after those before it.
  EXPECT_EQ(MainThreadQueue::Drain(), 2u);
  EXPECT_EQ(ran, (std::vector<int>{1, 2, 3, 4}));
  EXPECT_EQ(MainThreadQueue::Drain(), 1u);
  EXPECT_EQ(ran, (std::vector<int>{1, 2, 3, 4, 5}));
  EXPECT_EQ(MainThreadQueue::PendingCount(), 0u);
}

TEST_F(Scheduling, AProducerThatKeepsPostingCannotHoldADrain) {
  int ran = 0;
  // The function refers to itself and posts a fresh copy on each run, so the queue never becomes
  // empty on its own. A drain must therefore stop at the actions that were waiting when it began.
  std::function<void()> again = [&] {
    ++ran;
    MainThreadQueue::Post(again);
  };
  MainThreadQueue::Post(again);
  EXPECT_EQ(MainThreadQueue::Drain(), 1u);
  EXPECT_EQ(MainThreadQueue::Drain(), 1u);
  EXPECT_EQ(ran, 2);
  // One copy is still queued and refers to local variables, so it has to go before the test
  // returns.
  MainThreadQueue::Clear();
}

TEST_F(Scheduling, FixedStepsFollowScaledTimeAndAreCapped) {
  Lines lines;
  GameObject::Create("P")->AddComponent<PhaseProbe>()->lines = &lines;
  driver.Step();
  lines.clear();
  int drains = 0;
  for (int i = 0; i < 100; ++i) MainThreadQueue::Post([&] { ++drains; });
  driver.Step(1, 0.1);
  // 0.1 seconds hold five fixed steps of 0.02.
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "fixed"), 5);
  EXPECT_EQ(drains, 100);
  lines.clear();
  driver.Step(1, 10.0);
  // Ten seconds would hold 500 such steps; the count stops at the limit.
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "fixed"), Time::maximumFixedStepsPerFrame());
}

TEST_F(Scheduling, ClocksAdvanceApart) {
  Time::timeScale(0.5f);
  // Four frames of 0.25 make one unscaled second and, at half speed, 0.5 scaled seconds with a
  // delta of 0.125.
  driver.Step(4, 0.25);
  EXPECT_EQ(Time::frameCount(), 4);
  EXPECT_FLOAT_EQ(Time::deltaTime(), 0.125f);
  EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 0.25f);
  EXPECT_FLOAT_EQ(Time::time(), 0.5f);
  EXPECT_FLOAT_EQ(Time::unscaledTime(), 1.0f);
  // Moves only the real-time clock: the one second already stepped plus 60 gives 61.
  driver.AdvanceRealTime(60);
  EXPECT_FLOAT_EQ(Time::realtimeSinceStartup(), 61.0f);
  EXPECT_FLOAT_EQ(Time::unscaledTime(), 1.0f) << "no frame ran";
  EXPECT_EQ(Time::targetFrameRate(), 45);
  // Caps the length a frame may report, so the five-second frame below counts as a third of a
  // second even on the unscaled clock.
  driver.MaximumDeltaTime(1.0f / 3);
  driver.Step(1, 5.0);
  EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 1.0f / 3);
}

TEST_F(Scheduling, DriverSeedsRandomNumbers) {
  driver.Seed(7);
  const int first = Random::Range(0, 1000000);
  driver.Seed(7);
  EXPECT_EQ(Random::Range(0, 1000000), first);
}

TEST_F(Scheduling, FakeWallClockMovesWithFramesAndRealTime) {
  const auto start = std::chrono::sys_days(std::chrono::year(2026) / 3 / 1);
  driver.WallClock(start, std::chrono::hours(3));
  // Ten frames of 0.5 seconds plus the 55 added below make exactly one minute. Local time differs
  // from UTC by the three hours given above.
  driver.Step(10, 0.5);
  driver.AdvanceRealTime(55);
  EXPECT_EQ(WallClock::UtcNow(), start + std::chrono::minutes(1));
  EXPECT_EQ(WallClock::LocalNow(), start + std::chrono::hours(3) + std::chrono::minutes(1));
}

// A dropped action may own an object whose destructor posts again (a worker
// it joins, or the object itself): clearing must not hold the queue meanwhile.
TEST(MainThreadQueueTest, ClearDestroysTheDroppedActionsOutsideTheQueue) {
  // The destructor waits for a thread that posts. If Clear kept the queue locked while destroying
  // actions, that thread could not post and the join would never return.
  struct PostsWhenDestroyed {
    ~PostsWhenDestroyed() {
      std::thread worker([] { MainThreadQueue::Post([] {}); });
      worker.join();
    }
  };
  MainThreadQueue::Clear();
  auto owner = std::make_shared<PostsWhenDestroyed>();
  MainThreadQueue::Post([owner] {});
  // Leaves the queued action as the last owner, so the object is destroyed inside Clear and not
  // here.
  owner.reset();
  MainThreadQueue::Clear();
  EXPECT_EQ(MainThreadQueue::PendingCount(), 1u) << "the post made while clearing stays queued";
  MainThreadQueue::Clear();
}

}  // namespace
}  // namespace engine
