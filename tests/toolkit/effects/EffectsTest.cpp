/*
 * Runs the visual effect components frame by frame and checks the materials, colours, angles and
 * scales they leave behind. Most objects are built inactive, given their fields and then
 * activated, since the components read those fields as they wake. Settings reach them by two
 * routes: ShellFacts providers that are asked for a value, and events on the shared EventsManager
 * that announce a change. Tween-driven effects are also checked through the TweenManager, to show
 * that disabling an object leaves no tween running.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "tests/toolkit/effects/EffectsFixture.h"
#include "toolkit/effects/BackgroundFader.h"
#include "toolkit/effects/CameraShake.h"
#include "toolkit/effects/IconRotation.h"
#include "toolkit/effects/MvpGlowEffectTween.h"
#include "toolkit/effects/ProgressorImageAlpha.h"
#include "toolkit/effects/Snow.h"
#include "toolkit/effects/SpinnerTween.h"
#include "toolkit/effects/UiBlurEffect.h"
#include "toolkit/ui/Progressor.h"

namespace toolkit_test {
namespace {

using Tamvire::Game::UI::ShellFacts;
using Tamvire::Game::Views::Components::Snow;
using ZRTools::EventsSystem::EventsManager;

using EffectsTest = EffectsFixture;

TEST_F(EffectsTest, SnowScrollsItsOwnMaterialOnlyWhileAnimationsAreOn) {
  bool animations = false;
  // The provider is a function, not a value; it captures the local by reference and is dropped by
  // the fixture's reset.
  ShellFacts::SetAnimationsOn([&] { return animations; });
  auto shared = engine::UiMaterial::Create("UI/Snow");
  engine::Image* image = InactiveImage("Snow");
  image->material(shared);
  auto* snow = image->gameObject().AddComponent<Snow>();
  snow->_speed = {0.5f, -2};
  image->gameObject().SetActive(true);

  // Off from the start: hidden, and the texture stands.
  ASSERT_NE(image->material(), shared);
  EXPECT_FALSE(image->enabled());
  Frames(4, 0.25);
  EXPECT_EQ(image->material()->mainTextureOffset(), (engine::Vector2{0, 0}));

  // The event carries the new state itself: `animations` is still false here, and the snow shows
  // all the same.
  EventsManager::Instance().Call<bool>(Snow::kAnimationsChangedEvent, true);
  EXPECT_TRUE(image->enabled());
  // Four frames of 0.25 s make one second, so the offset equals `_speed`: 0.5 and -2.
  Frames(4, 0.25);
  EXPECT_NEAR(image->material()->mainTextureOffset().x, 0.5f, 1e-5f);
  EXPECT_NEAR(image->material()->mainTextureOffset().y, -2.0f, 1e-5f);
  EXPECT_EQ(shared->mainTextureOffset(), (engine::Vector2{0, 0}));

  EventsManager::Instance().Call<bool>(Snow::kAnimationsChangedEvent, false);
  // Switching off stops the offset where it is; it isn't reset to zero.
  const engine::Vector2 frozen = image->material()->mainTextureOffset();
  Frames(4, 0.25);
  EXPECT_FALSE(image->enabled());
  EXPECT_EQ(image->material()->mainTextureOffset(), frozen);

  // A destroyed snow layer no longer listens.
  engine::DestroyImmediate(&image->gameObject());
  EventsManager::Instance().Call<bool>(Snow::kAnimationsChangedEvent, true);
  // The bus drops a name when a removal leaves its list empty. A false here therefore shows that
  // the component took its handler off, not merely that the handler was skipped.
  EXPECT_FALSE(EventsManager::Instance().HasEventType(Snow::kAnimationsChangedEvent));
}

// With no animations provider set, snow counts as switched on. The image had no material either
// and is given one; one second at the default speed moves x by 1.
TEST_F(EffectsTest, SnowWithoutTheShellFactShows) {
  engine::Image* image = InactiveImage("Snow");
  image->gameObject().AddComponent<Snow>();
  image->gameObject().SetActive(true);
  EXPECT_TRUE(image->enabled());
  ASSERT_NE(image->material(), nullptr);
  Frames(2, 0.5);
  EXPECT_NEAR(image->material()->mainTextureOffset().x, 1.0f, 1e-5f);
}

TEST_F(EffectsTest, CameraShakeJoltsWithinItsBoundsThenSitsExactlyWhereItWoke) {
  // A fixed seed makes the random jolts the same on each run, so the count of moved frames below
  // is repeatable.
  driver_->Seed(7);
  engine::GameObject* camera = engine::GameObject::Create("Camera");
  camera->position({5, 7, -10});
  auto* shake = camera->AddComponent<CameraShake>();
  // The static handle points at the shake as soon as the component is added, before a frame has
  // run.
  EXPECT_EQ(CameraShake::myCameraShake.Get(), shake);
  Frames(1, 0.125);  // the idle timer runs out with a shake of strength 0
  EXPECT_EQ(camera->position(), (engine::Vector3{5, 7, -10}));

  // Strength 1 for half a second.
  shake->ShakeCamera(1, 0.5f);
  engine::Vector3 last = camera->position();
  int moved = 0;
  // 0.5, 0.375, 0.25, 0.125 and 0 seconds left: five jolts.
  for (int frame = 0; frame < 5; ++frame) {
    Frames(1, 0.125);
    const engine::Vector3 now = camera->position();
    // Limits apply from one frame to the next, not from the resting place: at strength 1 up to 0.3
    // sideways and 1 up or down. Depth never changes.
    EXPECT_LE(std::abs(now.x - last.x), 0.3f + 1e-6f);
    EXPECT_LE(std::abs(now.y - last.y), 1.0f + 1e-6f);
    EXPECT_EQ(now.z, -10);
    if (now.x != last.x || now.y != last.y) ++moved;
    last = now;
  }
  EXPECT_EQ(moved, 5);
  // The sixth frame puts the camera back. The comparison is exact on purpose: the waking position
  // has to be restored as stored, with no leftover from summed jolts.
  Frames(1, 0.125);
  EXPECT_EQ(camera->position(), (engine::Vector3{5, 7, -10}));
  Frames(3, 0.125);
  EXPECT_EQ(camera->position(), (engine::Vector3{5, 7, -10}));
}

// Covers both kinds of image: one that is hidden when blur goes off (the default) and one that
// stays visible without blur because `_disableImage` is false.
TEST_F(EffectsTest, BlurFollowsThePlayersSwitch) {
  bool blur = true;
  ShellFacts::SetBlurOn([&] { return blur; });
  ShellFacts::SetBlurUI([] { return true; });
  auto blurMaterial = engine::UiMaterial::Create(engine::UiMaterial::kBlurShader);
  ShellFacts::SetBlurMaterial([&] { return blurMaterial; });

  engine::Image* hiding = InactiveImage("Hiding");
  hiding->gameObject().AddComponent<UiBlurEffect>();
  engine::Image* staying = InactiveImage("Staying");
  // An authored material of the blur shader is kept.
  auto authored = engine::UiMaterial::Create(engine::UiMaterial::kBlurShader);
  staying->material(authored);
  staying->gameObject().AddComponent<UiBlurEffect>()->_disableImage = false;
  hiding->gameObject().SetActive(true);
  staying->gameObject().SetActive(true);
  Frames(1);
  EXPECT_EQ(hiding->material(), blurMaterial);
  EXPECT_TRUE(hiding->enabled());
  EXPECT_EQ(staying->material(), authored);

  blur = false;
  // This event has no argument, so the component has to ask the blur provider again; changing
  // `blur` alone does nothing.
  EventsManager::Instance().Call(UiBlurEffect::kBlurChangedEvent);
  EXPECT_EQ(hiding->material(), nullptr);
  EXPECT_FALSE(hiding->enabled());
  EXPECT_EQ(staying->material(), nullptr);
  EXPECT_TRUE(staying->enabled());

  blur = true;
  EventsManager::Instance().Call(UiBlurEffect::kBlurChangedEvent);
  EXPECT_EQ(hiding->material(), blurMaterial);
  EXPECT_TRUE(hiding->enabled());
  // The authored material was dropped when blur went off and isn't remembered, so switching on
  // again gives this image the game's material like the other.
  EXPECT_EQ(staying->material(), blurMaterial);
}

TEST_F(EffectsTest, BlurIsLeftAloneAtStartWhereTheGameOffersNone) {
  // Only the switch is provided here, with neither the blur interface fact nor a material, so
  // waking leaves the image untouched although blur is on.
  ShellFacts::SetBlurOn([] { return true; });
  engine::Image* image = InactiveImage("Blur");
  image->gameObject().AddComponent<UiBlurEffect>();
  image->gameObject().SetActive(true);
  Frames(2);
  EXPECT_EQ(image->material(), nullptr);
  EXPECT_TRUE(image->enabled());
  // The settings page's event still applies the switch, with the engine's blur.
  EventsManager::Instance().Call(UiBlurEffect::kBlurChangedEvent);
  ASSERT_NE(image->material(), nullptr);
  EXPECT_EQ(image->material()->shaderName(), engine::UiMaterial::kBlurShader);
}

TEST_F(EffectsTest, FlippingIconIsUprightAtOnceWhenDisabled) {
  engine::RectTransform* icon = Make("Icon", canvasRect_);
  icon->gameObject().AddComponent<IconRotation>();
  // The flip covers 90 degrees in 0.5 s at an even pace, so 0.25 s gives 45.
  Frames(1, 0.25);  // halfway into the flip
  EXPECT_NEAR(icon->gameObject().localEulerAngles().y, 45.0f, 1e-3f);
  // This frame reaches 90 degrees; the next 0.125 s takes 22.5 off again, which leaves 67.5.
  Frames(1, 0.25);
  Frames(1, 0.125);  // edge-on, then on the way back: the flip runs to and fro
  EXPECT_NEAR(icon->gameObject().localEulerAngles().y, 67.5f, 1e-3f);
  // Disabling has to both end the tween and reset the angles at once, without a frame, or the icon
  // would reappear tilted.
  icon->gameObject().SetActive(false);
  EXPECT_EQ(icon->gameObject().localEulerAngles(), (engine::Vector3{0, 0, 0}));
  EXPECT_FALSE(engine::TweenManager::Instance().IsTweening(icon->gameObject().Id()));
  icon->gameObject().SetActive(true);
  Frames(1, 0.25);
  EXPECT_TRUE(engine::TweenManager::Instance().IsTweening(icon->gameObject().Id()));
}

TEST_F(EffectsTest, BackgroundFaderFadesInOnEveryEnabling) {
  engine::Image* image = InactiveImage("Image");
  image->color(engine::Color::White());
  image->gameObject().AddComponent<BackgroundFader>()->_bkg = engine::Handle<engine::Image>(image);
  engine::RectTransform* groupRect = Make("Group", canvasRect_);
  groupRect->gameObject().SetActive(false);
  auto* group = groupRect->gameObject().AddComponent<engine::CanvasGroup>();
  groupRect->gameObject().AddComponent<BackgroundFader>()->_cg = engine::Handle<engine::CanvasGroup>(group);

  // The second round shows that each enabling starts over from transparent, not from where the
  // last fade ended.
  for (int round = 0; round < 2; ++round) {
    image->gameObject().SetActive(true);
    groupRect->gameObject().SetActive(true);
    // The image starts from transparent black, so its authored white is lost. After 0.3 s it
    // stands at half opacity, whereas the group goes to full.
    EXPECT_EQ(image->color(), (engine::Color{0, 0, 0, 0}));
    EXPECT_EQ(group->alpha(), 0);
    Frames(3, 0.1);
    EXPECT_NEAR(image->color().a, 0.5f, 1e-5f);
    EXPECT_NEAR(group->alpha(), 1.0f, 1e-5f);
    image->gameObject().SetActive(false);
    groupRect->gameObject().SetActive(false);
  }
}

TEST_F(EffectsTest, SpinnerTurnsClockwise) {
  engine::GameObject* spinner = engine::GameObject::Create("Spinner");
  spinner->AddComponent<SpinnerTween>();
  Frames(4, 0.25);
  // One second turns it by -255.6 degrees. The angle reads back signed, and after two seconds one
  // full turn is taken off: -511.2 + 360 = -151.2.
  EXPECT_NEAR(spinner->localEulerAngles().z, -255.6f, 1e-3f);
  Frames(4, 0.25);
  EXPECT_NEAR(spinner->localEulerAngles().z, -511.2f + 360.0f, 1e-3f);
}

TEST_F(EffectsTest, GlowStartsAfreshAndStopsWithItsWaves) {
  driver_->Seed(3);
  engine::RectTransform* holder = Make("Glow", canvasRect_);
  holder->gameObject().SetActive(false);
  auto* glow = holder->gameObject().AddComponent<MvpGlowEffectTween>();
  std::vector<engine::RectTransform*> waves;
  for (const char* name : {"Wave1", "Wave2", "Wave3"}) {
    engine::RectTransform* wave = Make(name, holder);
    wave->gameObject().AddComponent<engine::Image>()->color(engine::Color::White().WithAlpha(0.2f));
    waves.push_back(wave);
  }
  engine::RectTransform* dots = Make("Dots", holder);
  glow->_wave1 = engine::Handle<engine::RectTransform>(waves[0]);
  glow->_wave2 = engine::Handle<engine::RectTransform>(waves[1]);
  glow->_wave3 = engine::Handle<engine::RectTransform>(waves[2]);
  glow->_dots = engine::Handle<engine::RectTransform>(dots);
  // Four speeds serve the three waves and the dots; scales and delays have one entry per wave.
  glow->_speeds = {2, 3, 4, 5};
  glow->_scales = {1, 1.5f, 2};
  glow->_delays = {0, 0.5f, 1};
  holder->gameObject().SetActive(true);

  for (engine::RectTransform* wave : waves) {
    // Waking overrides what was authored: each wave begins at 0.45 of its size and fully opaque,
    // although its alpha was set to 0.2.
    EXPECT_EQ(wave->gameObject().localScale(), (engine::Vector3{0.45f, 0.45f, 0.45f}));
    EXPECT_EQ(wave->gameObject().GetComponent<engine::Image>()->color().a, 1.0f);
  }
  // Each wave turns, grows and fades; the dots turn.
  const std::size_t running = engine::TweenManager::Instance().ActiveCount();
  EXPECT_EQ(running, 3u * 3u + 1u);
  // Half a second in, the first wave (no delay) has grown and the third (delay 1) has not. The
  // second is just at the end of its 0.5 delay, so it isn't checked.
  Frames(10, 0.05);
  EXPECT_GT(waves[0]->gameObject().localScale().x, 0.45f);
  EXPECT_EQ(waves[2]->gameObject().localScale().x, 0.45f);  // still in its delay
  EXPECT_GT(dots->gameObject().localEulerAngles().z, 0.0f);

  // A restart has to end the running tweens before it makes new ones; otherwise the count would
  // double from 10 to 20.
  glow->Test();
  EXPECT_EQ(engine::TweenManager::Instance().ActiveCount(), running);
  EXPECT_EQ(waves[0]->gameObject().localScale().x, 0.45f);

  // Disabling the holder ends the tweens of the waves and dots too, though they run on other
  // objects.
  holder->gameObject().SetActive(false);
  Frames(1);
  EXPECT_EQ(engine::TweenManager::Instance().ActiveCount(), 0u);
}

TEST_F(EffectsTest, ImageAlphaFollowsTheProgressor) {
  struct Case {
    float min, max, value;
    ProgressorImageAlpha::TargetValue mode;
    float alpha;
  };
  using Mode = ProgressorImageAlpha::TargetValue;
  // Progress is (value - min) / (max - min), kept within 0 and 1: 15 in 10..20 gives 0.5, 30 gives
  // 1, and -5 gives 0, which inverted is 1. The empty range 5..5 must give 0 and not divide by
  // zero.
  const Case cases[] = {
      {0, 1, 0.25f, Mode::Progress, 0.25f},      {0, 1, 0.25f, Mode::InverseProgress, 0.75f},
      {10, 20, 15, Mode::Progress, 0.5f},        {10, 20, 30, Mode::Progress, 1.0f},
      {10, 20, -5, Mode::InverseProgress, 1.0f}, {5, 5, 5, Mode::Progress, 0.0f},
  };
  for (const Case& c : cases) {
    engine::Image* image = InactiveImage("Bar");
    image->color(engine::Color{0.2f, 0.4f, 0.6f, 1});
    auto* target = image->gameObject().AddComponent<ProgressorImageAlpha>();
    target->TargetProgress = c.mode;
    auto* progressor = image->gameObject().AddComponent<Progressor>();
    progressor->minValue = c.min;
    progressor->maxValue = c.max;
    // The progressor is given its target explicitly, before activation.
    progressor->ProgressTargets.emplace_back(target);
    image->gameObject().SetActive(true);
    progressor->SetValue(c.value);
    EXPECT_NEAR(image->color().a, c.alpha, 1e-5f) << c.min << ".." << c.max << " at " << c.value;
    // With alpha levelled out, the colour must be the authored one: the target changes alpha
    // alone.
    EXPECT_EQ(image->color().WithAlpha(1), (engine::Color{0.2f, 0.4f, 0.6f, 1}));
  }
}

}  // namespace
}  // namespace toolkit_test
