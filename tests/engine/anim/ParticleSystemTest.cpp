/*
 * Steps a simulated clock and checks when particle systems start, emit and end. Effects are
 * configured while they or their holder are inactive and then activated, which keeps setting up
 * apart from starting. The expected counts and lifetimes follow from the number of steps times
 * their length.
 */
#include "engine/anim/ParticleSystem.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/TestDriver.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/ui/UiSystem.h"

namespace engine {
namespace {

TEST(ParticleSystemTest, PlayStopClearAndChildren) {
  TestDriver driver;
  GameObject* effect = GameObject::Create("Effect");
  effect->SetActive(false);  // configured before it wakes, as a template is
  effect->tag("Burst");
  auto* root = effect->AddComponent<ParticleSystem>();
  root->playOnAwake(false);
  root->loop(false);
  root->duration(1);
  root->startLifetime(0.5f);
  root->rateOverTime(20);
  GameObject* sparks = GameObject::Create("Sparks", effect);
  auto* child = sparks->AddComponent<ParticleSystem>();
  child->playOnAwake(false);
  effect->SetActive(true);
  EXPECT_FALSE(root->isPlaying());

  root->Play();
  EXPECT_TRUE(child->isPlaying());
  // Half a second at 20 particles a second gives about 10, so a bound of 5 leaves room for
  // rounding.
  driver.Step(5, 0.1);
  EXPECT_GT(root->particleCount(), 5);
  root->duration(3);  // refused while playing
  EXPECT_FLOAT_EQ(root->duration(), 1);
  driver.Step(10, 0.1);  // past the duration: no new particles, the old ones die
  EXPECT_EQ(root->particleCount(), 0);
  EXPECT_FALSE(root->isPlaying());
  root->duration(3);
  EXPECT_FLOAT_EQ(root->duration(), 3);

  // The root's Play also started this child, whose own duration and loop were left at their
  // defaults, so it is still running after the root has ended.
  child->Stop(true, ParticleSystem::StopBehavior::StopEmitting);
  EXPECT_TRUE(child->isPlaying());  // its particles still live
  child->Stop(true, ParticleSystem::StopBehavior::StopEmittingAndClear);
  EXPECT_FALSE(child->isPlaying());
  EXPECT_EQ(child->particleCount(), 0);
  EXPECT_EQ(effect->GetComponentsInChildren<ParticleSystem>().size(), 2u);
}

TEST(ParticleSystemTest, StartColourOnInactiveObjectsAndPlayOnAwake) {
  TestDriver driver;
  GameObject* holder = GameObject::Create("Holder");
  holder->SetActive(false);
  GameObject* effect = GameObject::Create("Effect", holder);
  auto* system = effect->AddComponent<ParticleSystem>();
  system->startColor(Color::Red());
  system->effectScale(2);
  EXPECT_EQ(system->startColor(), Color::Red());
  EXPECT_FALSE(system->isPlaying());
  // The component did not wake under an inactive holder. Activating the holder wakes it, and the
  // untouched play-on-awake default starts it with the colour and scale set before.
  holder->SetActive(true);
  EXPECT_TRUE(system->isPlaying());
  driver.Step(3, 0.1);
  ASSERT_GT(system->particleCount(), 0);
  EXPECT_EQ(system->particles().front().color, Color::Red());
  EXPECT_FLOAT_EQ(system->particles().front().size, 2);
}

TEST(ParticleSystemTest, EffectIsDestroyedTwoSecondsAfterCreation) {
  TestDriver driver;
  UiSystem::Install();
  GameObject* effect = GameObject::Create("Sparkle");
  effect->AddComponent<ParticleSystem>();
  Handle<GameObject> handle(effect);
  DestroyAfter(effect, 2);
  // 99 steps of 0.02 s reach 1.98 s and two more reach 2.02 s; 2.00 s itself is avoided, since
  // rounding could decide it either way.
  driver.Step(99, 0.02);
  EXPECT_TRUE(handle);
  driver.Step(2, 0.02);
  EXPECT_FALSE(handle);
}

}  // namespace
}  // namespace engine
