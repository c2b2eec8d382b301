/*
 * Steps the tween engine by hand and checks the values, callbacks and lifetimes it produces. A
 * test builds tweens from a getter and a setter over its own local variables, then calls Frames,
 * which pushes fixed time steps into the shared TweenManager; the manager writes back through the
 * setters, and the test compares the locals. Since the manager is a singleton, its tweens outlive
 * a test body unless they finish, are killed or are cleared, so the fixture empties it after each
 * test.
 */
#include "engine/tween/TweenManager.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Vector.h"

namespace engine {
namespace {

class TweenTest : public ::testing::Test {
 protected:
  // The tweens hold lambdas that refer to locals of the test body, which are gone by now. A tween
  // left in the manager would write through those dead references at the next test's first Update.
  void TearDown() override { TweenManager::Instance().Clear(); }

  // A negative unscaledDt means "same as dt", so zero stays usable as a real step. Frames(10,
  // 0.0f, 0.1f) therefore freezes scaled time while unscaled time moves on by 1 s.
  static void Frames(int count, float dt, float unscaledDt = -1) {
    for (int i = 0; i < count; ++i) TweenManager::Instance().Update(dt, unscaledDt < 0 ? dt : unscaledDt);
  }
};

TEST_F(TweenTest, EveryEaseReachesTheEndValueAtItsDuration) {
  const Ease eases[] = {Ease::Linear,    Ease::InSine,    Ease::OutSine,   Ease::InOutSine, Ease::InQuad,
                        Ease::OutQuad,   Ease::InOutQuad, Ease::InCubic,   Ease::OutCubic,  Ease::InOutCubic,
                        Ease::InCirc,    Ease::OutCirc,   Ease::InOutCirc, Ease::InBack,    Ease::OutBack,
                        Ease::InOutBack, Ease::Flash,     Ease::InFlash,   Ease::OutFlash,  Ease::InOutFlash};
  for (Ease ease : eases) {
    float f = 2;
    Vector2 v{0, 0};
    long big = 0;
    TweenTo<float>([&] { return f; }, [&](const float& x) { f = x; }, 12.0f, 1.0f)->SetEase(ease);
    TweenTo<Vector2>([&] { return v; }, [&](const Vector2& x) { v = x; }, Vector2{-4, 8}, 1.0f)
        ->SetEase(ease);
    // The end value does not fit in 32 bits, so an interpolation that narrowed it to int on the
    // way would miss it.
    TweenTo<long>([&] { return big; }, [&](const long& x) { big = x; }, 5'000'000'000L, 1.0f)->SetEase(ease);
    Frames(9, 0.1f);
    // Tested as "not equal" and not as "less than", because an overshooting ease such as OutBack
    // may already be above 12 at 0.9 s.
    EXPECT_NE(f, 12.0f) << static_cast<int>(ease);
    Frames(1, 0.1f);
    EXPECT_FLOAT_EQ(f, 12.0f) << static_cast<int>(ease);
    EXPECT_EQ(v, (Vector2{-4, 8})) << static_cast<int>(ease);
    EXPECT_EQ(big, 5'000'000'000L) << static_cast<int>(ease);
    // A finished tween leaves the manager in the frame that completes it. The next round of the
    // loop thus starts empty, and nothing refers to this round's f, v and big any more.
    EXPECT_EQ(TweenManager::Instance().ActiveCount(), 0u);
  }
}

TEST_F(TweenTest, EasingShapes) {
  EXPECT_FLOAT_EQ(Evaluate(Ease::Linear, 0.25f), 0.25f);
  EXPECT_GT(Evaluate(Ease::OutQuad, 0.5f), 0.5f);
  EXPECT_LT(Evaluate(Ease::InCubic, 0.5f), 0.5f);
  EXPECT_GT(Evaluate(Ease::OutBack, 0.7f), 1.0f);  // overshoots, then settles
  // The third argument is the number of flashes. With 2, half the time is one whole flash, so the
  // value is at its peak of 1; at the end it has come back to 0. With 3 it rises once more and
  // ends at 1.
  EXPECT_FLOAT_EQ(Evaluate(Ease::Flash, 0.5f, 2), 1.0f);
  EXPECT_FLOAT_EQ(Evaluate(Ease::Flash, 1.0f, 2), 0.0f);  // an even number of flashes ends at the start
  EXPECT_FLOAT_EQ(Evaluate(Ease::Flash, 1.0f, 3), 1.0f);
  EXPECT_FLOAT_EQ(Evaluate(Ease::OutQuad, 2.0f), 1.0f);  // clamped
}

TEST_F(TweenTest, DelayRelativeFromAndIntegers) {
  float x = 10;
  // The end value of 5 is an offset here. With a start of 20, read after the 0.5 s delay, the
  // tween runs from 20 to 25 and passes 22.5 halfway; a start taken at creation would have given
  // 10 to 15.
  auto tween = TweenTo<float>([&] { return x; }, [&](const float& v) { x = v; }, 5.0f, 1.0f);
  tween->SetDelay(0.5f).SetRelative().SetEase(Ease::Linear);
  x = 20;  // the start value is read when the delay has passed
  Frames(5, 0.1f);
  EXPECT_FLOAT_EQ(x, 20);
  Frames(5, 0.1f);
  EXPECT_NEAR(x, 22.5f, 1e-4);
  Frames(5, 0.1f);
  EXPECT_FLOAT_EQ(x, 25);

  float y = 0;
  TweenTo<float>([&] { return y; }, [&](const float& v) { y = v; }, 1.0f, 1.0f)
      ->From(0.5f)
      .SetEase(Ease::Linear);
  // From writes its value through the setter at once, before any Update. The tween then runs from
  // 0.5 to 1, so half the duration gives 0.75.
  EXPECT_FLOAT_EQ(y, 0.5f);
  Frames(5, 0.1f);
  EXPECT_NEAR(y, 0.75f, 1e-4);

  std::vector<int> seen;
  // Each 0.1 s step is a third of the duration and so one whole unit of the range. The start value
  // 0 is not reported, as the setter first runs in the first frame.
  TweenValue<int>(0, 3, 0.3f, [&](int v) { seen.push_back(v); })->SetEase(Ease::Linear);
  Frames(3, 0.1f);
  EXPECT_EQ(seen, (std::vector<int>{1, 2, 3}));
}

TEST_F(TweenTest, LoopsRestartYoyoIncremental) {
  struct Case {
    LoopType type;
    float afterOneAndHalf;
    float atEnd;
  } cases[] = {{LoopType::Restart, 5, 10}, {LoopType::Yoyo, 5, 0}, {LoopType::Incremental, 15, 20}};
  for (const auto& c : cases) {
    float x = 0;
    int steps = 0;
    bool completed = false;
    // Both loops take 1 s. At 1.5 s Restart is halfway from 0 to 10 again, Yoyo is halfway back
    // from 10 to 0, and Incremental is halfway from 10 to 20.
    TweenTo<float>([&] { return x; }, [&](const float& v) { x = v; }, 10.0f, 1.0f)
        ->SetLoops(2, c.type)
        .SetEase(Ease::Linear)
        .OnStepComplete([&] { ++steps; })
        .OnComplete([&] { completed = true; });
    Frames(15, 0.1f);
    EXPECT_NEAR(x, c.afterOneAndHalf, 1e-3) << static_cast<int>(c.type);
    EXPECT_EQ(steps, 1);
    // Five steps would reach 2 s exactly; the sixth keeps a rounding error in the summed 0.1f
    // steps from leaving the last loop unfinished. The last loop counts as a step too, so steps
    // reaches 2 along with the completion.
    Frames(6, 0.1f);
    EXPECT_NEAR(x, c.atEnd, 1e-3) << static_cast<int>(c.type);
    EXPECT_EQ(steps, 2);
    EXPECT_TRUE(completed);
  }
}

TEST_F(TweenTest, EndlessIncrementalRotationKeepsTurning) {
  float angle = 0;
  auto spin = TweenTo<float>([&] { return angle; }, [&](const float& v) { angle = v; }, -180.0f, 0.7f);
  spin->SetRelative().SetEase(Ease::Linear).SetLoops(Tween::kEndless, LoopType::Incremental);
  Frames(70, 0.05f);  // 3.5 s: five turns of -180
  // The check falls on a loop boundary. A linear incremental tween is continuous there, so the
  // angle is the same whether or not rounding has already counted the fifth loop as done.
  EXPECT_NEAR(angle, -900.0f, 0.01f);
  EXPECT_TRUE(spin->IsPlaying());
}

TEST_F(TweenTest, UnscaledTweensRunAtTimeScaleZero) {
  float scaled = 0;
  float unscaled = 0;
  TweenTo<float>([&] { return scaled; }, [&](const float& v) { scaled = v; }, 1.0f, 0.5f);
  // SetUpdate(true) makes the tween follow the second argument of Update, the unscaled step. The
  // ten frames give it 1 s, twice its duration, while the scaled tween gets none.
  TweenTo<float>([&] { return unscaled; }, [&](const float& v) { unscaled = v; }, 1.0f, 0.5f)
      ->SetUpdate(true);
  Frames(10, 0.0f, 0.1f);
  EXPECT_FLOAT_EQ(scaled, 0);
  EXPECT_FLOAT_EQ(unscaled, 1);
}

TEST_F(TweenTest, KillWithAndWithoutComplete) {
  float a = 0;
  float b = 0;
  std::vector<std::string> events;
  auto first = TweenTo<float>([&] { return a; }, [&](const float& v) { a = v; }, 1.0f, 1.0f);
  first->OnComplete([&] { events.push_back("a complete"); }).OnKill([&] { events.push_back("a kill"); });
  auto second = TweenTo<float>([&] { return b; }, [&](const float& v) { b = v; }, 1.0f, 1.0f);
  second->OnComplete([&] { events.push_back("b complete"); }).OnKill([&] { events.push_back("b kill"); });
  Frames(2, 0.1f);
  // A plain Kill leaves the value where it stands and raises the kill callback alone. Kill(true)
  // first jumps to the end value and raises complete, then kill.
  first->Kill();
  second->Kill(true);
  EXPECT_LT(a, 1.0f);
  EXPECT_FLOAT_EQ(b, 1.0f);
  EXPECT_EQ(events, (std::vector<std::string>{"a kill", "b complete", "b kill"}));
  EXPECT_FALSE(first->IsActive());
  first->Restart();  // a killed tween ignores every call
  Frames(20, 0.1f);
  EXPECT_LT(a, 1.0f);
}

TEST_F(TweenTest, TargetKillAndRestart) {
  float x = 0;
  const ObjectId target = ObjectRegistry::Register(&x);
  auto tween = TweenTo<float>([&] { return x; }, [&](const float& v) { x = v; }, 1.0f, 1.0f);
  // Without SetAutoKill(false) the tween would be dropped on completion, and the later Restart
  // would be ignored.
  tween->SetTarget(target).SetAutoKill(false).SetEase(Ease::Linear);
  EXPECT_TRUE(TweenManager::Instance().IsTweening(target));
  Frames(10, 0.1f);
  EXPECT_TRUE(tween->IsComplete());
  EXPECT_TRUE(tween->IsActive());
  tween->Restart();
  // Restart writes the start value straight away, without waiting for a frame.
  EXPECT_FLOAT_EQ(x, 0);
  Frames(5, 0.1f);
  EXPECT_NEAR(x, 0.5f, 1e-4);
  // Killing by target returns how many tweens were hit, and true completes them first, which takes
  // x from 0.5 to 1.
  EXPECT_EQ(TweenManager::Instance().Kill(target, true), 1);
  EXPECT_FLOAT_EQ(x, 1);
  ObjectRegistry::Release(target);
}

TEST_F(TweenTest, TweenOfADestroyedTargetStopsSilently) {
  float x = 0;
  bool called = false;
  const ObjectId target = ObjectRegistry::Register(&x);
  TweenTo<float>([&] { return x; }, [&](const float& v) { x = v; }, 1.0f, 1.0f)
      ->SetTarget(target)
      .OnUpdate([&] { called = true; });
  Frames(1, 0.1f);
  const float before = x;
  // The first frame has already set the flag, so it is reset to catch just the updates that come
  // after the release.
  called = false;
  // The tween is not told of the release. The next Update finds that the target id is no longer
  // alive and drops the tween without calling its setter or OnUpdate.
  ObjectRegistry::Release(target);
  Frames(20, 0.1f);
  EXPECT_FLOAT_EQ(x, before);
  EXPECT_FALSE(called);
  EXPECT_EQ(TweenManager::Instance().ActiveCount(), 0u);
}

TEST_F(TweenTest, TweensAddedOrKilledFromCallbacks) {
  float x = 0;
  TweenPtr later;
  auto first = TweenTo<float>([&] { return x; }, [&](const float& v) { x = v; }, 1.0f, 0.2f);
  first->OnComplete([&] { later = DelayedTween(0.1f, [&] { x = 42; }); });
  // Due at 0.15 s, this would fire in the second frame. The first tween's OnUpdate kills it in the
  // first frame already, and the repeated Kill in the second frame has no effect.
  auto victim = DelayedTween(0.15f, [&] { x = -1; });
  first->OnUpdate([&] { victim->Kill(); });
  Frames(2, 0.1f);
  // A value of 1 shows that neither callback ran: the victim is dead, and the tween added by
  // OnComplete waits for the next frame, although this frame's step would cover its 0.1 s.
  EXPECT_FLOAT_EQ(x, 1);
  Frames(1, 0.1f);
  EXPECT_FLOAT_EQ(x, 42);
}

TEST_F(TweenTest, ClearFromACallbackStopsTheRestOfThePass) {
  int ran = 0;
  TweenPtr added;
  DelayedTween(0.05f, [&] {
    TweenManager::Instance().Clear();
    // The delay is shorter than the 0.1 s step, so this callback would run in the same pass if
    // tweens added during a pass were stepped by it. It runs in the second frame instead.
    added = DelayedTween(0.05f, [&] { ran += 100; });
  });
  for (int i = 0; i < 8; ++i) DelayedTween(0.05f, [&] { ++ran; });
  Frames(1, 0.1f);
  EXPECT_EQ(ran, 0) << "the tweens behind the clearing one were cleared too";
  EXPECT_EQ(TweenManager::Instance().ActiveCount(), 1u) << "only the one added after the clear";
  Frames(1, 0.1f);
  EXPECT_EQ(ran, 100);
}

}  // namespace
}  // namespace engine
