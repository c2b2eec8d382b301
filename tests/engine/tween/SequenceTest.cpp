/*
 * Builds sequences of tweens and callbacks and checks what has happened after a given number of
 * frames. The tests call the shared TweenManager's Update themselves, so the step size is part of
 * a test and can be made larger than a whole loop. Float values moved with linear easing make the
 * expected numbers plain proportions of time. The last test compares the complete order of
 * callbacks for several loop types and step sizes.
 */
#include "engine/tween/TweenManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

class SequenceTest : public ::testing::Test {
 protected:
  void TearDown() override { TweenManager::Instance().Clear(); }
  static void Frames(int count, float dt) {
    for (int i = 0; i < count; ++i) TweenManager::Instance().Update(dt, dt);
  }
  // Captures value by reference, so the variable must outlive the tween. Linear easing keeps the
  // results easy to work out: a move from 0 to 10 over 1 s stands at 5 after 0.5 s.
  ValueTweenPtr<float> Move(float& value, float end, float duration) {
    auto t =
        TweenTo<float>([&value] { return value; }, [&value](const float& v) { value = v; }, end, duration);
    t->SetEase(Ease::Linear);
    return t;
  }
};

TEST_F(SequenceTest, CallbacksFireAtTheirTimes) {
  std::vector<std::pair<std::string, int>> fired;
  // The callbacks read this variable by reference, and the loop below reuses it as its counter, so
  // they record the frame in which they fired.
  int frame = 0;
  auto seq = MakeSequence();
  seq->InsertCallback(0, [&] { fired.emplace_back("0", frame); })
      .InsertCallback(0.6f, [&] { fired.emplace_back("0.6", frame); })
      .InsertCallback(0.8f, [&] { fired.emplace_back("0.8", frame); })
      .InsertCallback(1.8f, [&] { fired.emplace_back("1.8", frame); });
  bool done = false;
  seq->OnComplete([&] { done = true; });
  for (frame = 1; frame <= 20; ++frame) Frames(1, 0.1f);
  // Frame n ends at n * 0.1 s (float steps may land a frame late on exact multiples).
  ASSERT_EQ(fired.size(), 4u);
  EXPECT_EQ(fired[0].second, 1);
  EXPECT_NEAR(fired[1].second, 6, 1);
  EXPECT_NEAR(fired[2].second, 8, 1);
  EXPECT_NEAR(fired[3].second, 18, 1);
  EXPECT_TRUE(done);
}

TEST_F(SequenceTest, AppendJoinInsertAndIntervals) {
  float a = 0;
  float b = 0;
  float c = 0;
  auto seq = MakeSequence();
  // Join starts b together with a, at 0 s. The interval fills 1 to 1.5 s, the second move of a
  // runs from 1.5 to 2.5 s, and Insert places c at 0.25 to 0.75 s without moving anything else.
  // The total is therefore 2.5 s.
  seq->Append(Move(a, 10, 1))
      .Join(Move(b, 10, 0.5f))
      .AppendInterval(0.5f)
      .Append(Move(a, 20, 1))
      .Insert(0.25f, Move(c, 1, 0.5f));
  EXPECT_FLOAT_EQ(seq->Duration(), 2.5f);
  // At 0.5 s, a is halfway, b has just ended, and c has run 0.25 of its 0.5 s.
  Frames(5, 0.1f);
  EXPECT_NEAR(a, 5, 1e-3);
  EXPECT_NEAR(b, 10, 1e-3);
  EXPECT_NEAR(c, 0.5f, 1e-3);
  Frames(10, 0.1f);  // 1.5 s: inside the interval
  EXPECT_NEAR(a, 10, 1e-3);
  Frames(5, 0.1f);  // 2.0 s: the second move of `a` starts from where the first ended
  EXPECT_NEAR(a, 15, 1e-3);
  // Makes 26 frames, or 2.6 s; the extra frame absorbs float rounding at the end.
  Frames(6, 0.1f);
  EXPECT_NEAR(a, 20, 1e-3);
  EXPECT_FALSE(seq->IsActive());
}

TEST_F(SequenceTest, YoyoLoopsAndKill) {
  float a = 0;
  auto seq = MakeSequence();
  seq->Append(Move(a, 10, 1)).SetLoops(2, LoopType::Yoyo);
  // At 1.5 s the second loop is halfway back from 10, hence 5. The next six frames pass the end at
  // 2 s and leave the value at its start.
  Frames(15, 0.1f);
  EXPECT_NEAR(a, 5, 1e-3);
  Frames(6, 0.1f);
  EXPECT_NEAR(a, 0, 1e-3);

  float b = 0;
  int callbacks = 0;
  auto other = MakeSequence();
  other->Append(Move(b, 10, 1)).AppendCallback([&] { ++callbacks; });
  Frames(3, 0.1f);
  // Passing true completes the sequence from 0.3 s: the value jumps to its end and the callback
  // due at 1 s still fires, once.
  other->Kill(true);
  EXPECT_NEAR(b, 10, 1e-3);
  EXPECT_EQ(callbacks, 1);
}

TEST_F(SequenceTest, EveryLoopRaisesTheCallbacks) {
  using Lines = std::vector<std::string>;
  // Restarting fires "end" at the close of one loop and "start" at the opening of the next, with
  // "step" between them.
  const Lines again = {"start", "mid", "end", "step", "start", "mid", "end", "step", "start", "mid", "end",
                       "step", "done"};
  // A yoyo loop turns where the last one ended, so the callback there fires once per turn.
  const Lines yoyo = {"start", "mid", "end", "step", "mid", "start", "step", "mid", "end", "step", "done"};
  struct Case {
    const char* what;
    LoopType type;
    float step;
    const Lines& expected;
  };
  // The order must not depend on the frame length. With steps of 0.45 s, the third frame runs from
  // 0.9 to 1.35 s and crosses a loop end; a step of 5 s covers all three loops of 1 s in a single
  // update.
  const Case cases[] = {
      {"restart", LoopType::Restart, 0.1f, again},
      {"restart, steps across loop ends", LoopType::Restart, 0.45f, again},
      {"restart, one step over every loop", LoopType::Restart, 5.0f, again},
      {"incremental", LoopType::Incremental, 0.1f, again},
      {"yoyo", LoopType::Yoyo, 0.1f, yoyo},
      {"yoyo, steps across loop ends", LoopType::Yoyo, 0.45f, yoyo},
      {"yoyo, one step over every loop", LoopType::Yoyo, 5.0f, yoyo},
  };
  for (const Case& c : cases) {
    Lines fired;
    // Makes a callback that appends its name to fired. It holds a reference, and fired is new for
    // each case, so one case's lines do not mix with another's.
    auto note = [&fired](const char* what) { return [&fired, what] { fired.emplace_back(what); }; };
    auto seq = MakeSequence();
    seq->InsertCallback(0, note("start")).InsertCallback(0.5f, note("mid")).InsertCallback(1, note("end"));
    seq->SetLoops(3, c.type).OnStepComplete(note("step")).OnComplete(note("done"));
    // The limit of 100 frames ends the loop even if a sequence never finishes; 3 s in steps of 0.1
    // s need only about 30.
    for (int frame = 0; frame < 100 && seq->IsActive(); ++frame) Frames(1, c.step);
    EXPECT_EQ(fired, c.expected) << c.what;
  }
}

}  // namespace
}  // namespace engine
