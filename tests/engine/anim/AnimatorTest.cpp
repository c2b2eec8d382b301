/*
 * Exercises the animator's state machine: triggers, callbacks, timing, and jumps by name. The
 * fixture builds four looping states that log entering and leaving, and one short state that
 * returns to Idle. Triggers act at once, while time moves only when the driver steps, so each test
 * steps once to settle in Idle first.
 */
#include "engine/anim/Animator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/TestDriver.h"

namespace engine {
namespace {

class AnimatorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    animator_ = GameObject::Create("Light")->AddComponent<Animator>();
    for (const char* state : {"Idle", "Green", "Red", "Orange"}) {
      animator_->AddState(state, 0.5f, true);
      // The callbacks capture `state` by value; it points to a string literal, so it stays valid
      // after the loop.
      animator_->SetStateCallbacks(
          state, {[this, state] { log_.push_back(std::string("enter ") + state); },
                  [this, state](float t) { lastUpdate_ = std::string(state) + " " + std::to_string(t); },
                  [this, state] { log_.push_back(std::string("exit ") + state); }});
    }
    // Does not loop, so it moves on to Idle after 0.2 s. It has no callbacks and leaves no lines
    // of its own in the log.
    animator_->AddState("Flash", 0.2f, false, "Idle");
    animator_->AddTransition(Animator::kAnyState, "Green", "Green");
    animator_->AddTransition(Animator::kAnyState, "Red", "Red");
    // Unlike the two above, this one leaves from Green only, so the same trigger finds no way out
    // of Orange.
    animator_->AddTransition("Green", "Orange", "Orange");
    animator_->AddTransition("Idle", "Flash", "Flash");
  }

  TestDriver driver_;
  Animator* animator_ = nullptr;
  std::vector<std::string> log_;
  std::string lastUpdate_;
};

TEST_F(AnimatorTest, TriggersMoveBetweenStatesWithCallbacks) {
  driver_.Step(1, 0.1);
  EXPECT_EQ(animator_->currentState(), "Idle");
  animator_->SetTrigger("Green");
  EXPECT_EQ(animator_->currentState(), "Green");
  animator_->SetTrigger("Orange");
  EXPECT_EQ(animator_->currentState(), "Orange");
  // "Orange" leads nowhere from Orange: the trigger waits, set, until reset.
  animator_->SetTrigger("Orange");
  EXPECT_TRUE(animator_->IsTriggerSet("Orange"));
  animator_->ResetTrigger("Orange");
  animator_->SetTrigger("Green");
  EXPECT_FALSE(animator_->IsTriggerSet("Orange"));
  EXPECT_EQ(animator_->currentState(), "Green");
  animator_->SetTrigger("NoSuchTrigger");  // harmless
  EXPECT_EQ(log_, (std::vector<std::string>{"enter Idle", "exit Idle", "enter Green", "exit Green",
                                            "enter Orange", "exit Orange", "enter Green"}));
  driver_.Step(2, 0.1);
  EXPECT_EQ(lastUpdate_.substr(0, 6), "Green ");
  // Two steps of 0.1 s in a state of 0.5 s give 0.4, counted from entering Green.
  EXPECT_NEAR(animator_->normalizedTime(), 0.4f, 1e-3);
}

TEST_F(AnimatorTest, ExitCallbackThatAddsTransitionsLeavesTheTakenOneIntact) {
  driver_.Step(1, 0.1);
  // Leaving Idle adds enough transitions to move the list elsewhere in memory.
  animator_->SetStateCallbacks("Idle", {nullptr, nullptr, [this] {
                                          // A growing vector moves its elements, so a reference to
                                          // the transition being taken would no longer be valid
                                          // after this callback.
                                          for (int i = 0; i < 64; ++i)
                                            animator_->AddTransition("Red", "Back" + std::to_string(i), "Idle");
                                        }});
  animator_->SetTrigger("Green");
  EXPECT_EQ(animator_->currentState(), "Green");
  EXPECT_EQ(log_.back(), "enter Green");
}

TEST_F(AnimatorTest, NonLoopingStateFollowsOnAndPlayAndRebind) {
  driver_.Step(1, 0.1);
  animator_->SetTrigger("Flash");
  EXPECT_EQ(animator_->currentState(), "Flash");
  // 0.3 s in all, past the 0.2 s of Flash.
  driver_.Step(3, 0.1);
  EXPECT_EQ(animator_->currentState(), "Idle");
  animator_->Play("Red", 0.5f);
  EXPECT_EQ(animator_->currentState(), "Red");
  EXPECT_NEAR(animator_->normalizedTime(), 0.5f, 1e-4);
  // An unknown name changes nothing: Red stays current.
  animator_->Play("Nowhere");
  EXPECT_EQ(animator_->currentState(), "Red");
  animator_->Rebind();
  EXPECT_EQ(animator_->currentState(), "Idle");
}

}  // namespace
}  // namespace engine
