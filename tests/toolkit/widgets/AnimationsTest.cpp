/*
 * Plays UI animations on a simulated clock and checks the values they have reached at chosen
 * moments. An AnimPlayer starts its animations one after another, each with a growing delay, and
 * reports an end time that also decides whether a repeated Play is accepted. The other tests run a
 * message that slides in, an animation with nothing to move and a button that dips when pressed.
 * Expected values are compared between calls to Frames, whose second argument is the frame's
 * length in seconds.
 */
#include <gtest/gtest.h>

#include <vector>

#include "WidgetFixture.h"
#include "engine/core/Time.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "toolkit/widgets/AnchoredPosAnim.h"
#include "toolkit/widgets/AnimPlayer.h"
#include "toolkit/widgets/ButtonPressEffect.h"
#include "toolkit/widgets/MessageAnim.h"
#include "toolkit/widgets/ScaleAnim.h"

namespace Tamvire::Game::UIAnim {
namespace {

class AnimationsTest : public toolkit_test::WidgetFixture {
 protected:
  // ResetState puts the scale at zero right away, and linear easing makes it rise from the first
  // moment. Started relies on both.
  ScaleAnim* AddScale(const std::string& name, engine::RectTransform* parent) {
    auto* anim = Make(name, parent)->gameObject().AddComponent<ScaleAnim>();
    anim->_scaleFrom = {0, 0, 0};
    anim->_scaleTo = {1, 1, 1};
    anim->_easeType = engine::Ease::Linear;
    anim->ResetState();
    return anim;
  }
  // Stays true after the animation has finished, since the scale then rests at one.
  static bool Started(const ScaleAnim* anim) { return anim->gameObject().localScale().x > 0; }

  // A player of three 0.3 s scale animations, 0.1 s before the first and 0.05 s between them.
  AnimPlayer* MakePlayer() {
    engine::RectTransform* holder = Make("Home", nullptr);
    for (int i = 0; i < 3; ++i) anims_.push_back(AddScale("Anim" + std::to_string(i), holder));
    auto* player = holder->gameObject().AddComponent<AnimPlayer>();
    for (ScaleAnim* anim : anims_) player->_anims.emplace_back(anim);
    player->_preDelay = 0.1f;
    player->_innerDelay = 0.05f;
    return player;
  }

  std::vector<ScaleAnim*> anims_;
};

TEST_F(AnimationsTest, PlayerStaggersItsAnimationsAndTheAddedOnesLast) {
  AnimPlayer* player = MakePlayer();
  ScaleAnim* added = AddScale("Added", nullptr);
  player->AddAnim(added);
  const float now = engine::Time::time();
  player->Play();
  // The three delays are 0.1, 0.15 and 0.2 s, so with lengths of 0.3 s they add 0.4 + 0.45 + 0.5 =
  // 1.35. The added one follows with 0.25 + 0.3 = 0.55. This sum lies later than the moment the
  // last animation stops, 0.55 s after Play.
  EXPECT_NEAR(player->AnimFullEndAt(), now + 1.35f + 0.55f, 1e-5) << "each play's delay plus length, summed";

  // Starts fall at 0.1, 0.15, 0.2 and 0.25 s. Each sample lies between two of them, so rounding of
  // the clock cannot change the outcome.
  const struct {
    double at;
    std::vector<bool> started;
  } steps[] = {
      {0.09, {false, false, false, false}},
      {0.125, {true, false, false, false}},
      {0.175, {true, true, false, false}},
      {0.225, {true, true, true, false}},
      {0.275, {true, true, true, true}},
  };
  double elapsed = 0;
  for (const auto& step : steps) {
    // Frames takes a length, not a point in time, hence the difference.
    Frames(1, step.at - elapsed);
    elapsed = step.at;
    SCOPED_TRACE(step.at);
    EXPECT_EQ((std::vector<bool>{Started(anims_[0]), Started(anims_[1]), Started(anims_[2]), Started(added)}),
              step.started);
  }
  Frames(1, 1.0);
  for (ScaleAnim* anim : anims_) EXPECT_EQ(anim->gameObject().localScale(), engine::Vector3::one());

  player->ResetState();
  for (ScaleAnim* anim : anims_) EXPECT_EQ(anim->gameObject().localScale(), engine::Vector3::zero());
  EXPECT_EQ(added->gameObject().localScale(), engine::Vector3::one()) << "added animations are left alone";
  player->ClearAdditiveAnims();
  player->Play();
  EXPECT_NEAR(player->AnimFullEndAt(), engine::Time::time() + 1.35f, 1e-5);
}

TEST_F(AnimationsTest, NotPlayTwiceIgnoresAPlayWhileTheRunLasts) {
  AnimPlayer* player = MakePlayer();
  player->_notPlayTwice = true;
  player->Play();
  const float firstEnd = player->AnimFullEndAt();
  // The last animation stopped at 0.5 s, but the reported end is at 1.35 s, and that is what
  // blocks the second Play. A further 0.4 s makes 1.4 s, and Play works again.
  Frames(1, 1.0);
  player->Play();
  EXPECT_EQ(player->AnimFullEndAt(), firstEnd);
  Frames(1, 0.4);
  player->Play();
  EXPECT_NEAR(player->AnimFullEndAt(), engine::Time::time() + 1.35f, 1e-5);

  player->_notPlayInactive = true;
  player->gameObject().SetActive(false);
  // Waits until the previous run is over, so that being inactive is the one reason left for Play
  // to do nothing.
  Frames(1, 2.0);
  const float lastEnd = player->AnimFullEndAt();
  player->Play();
  EXPECT_EQ(player->AnimFullEndAt(), lastEnd);
}

TEST_F(AnimationsTest, MessageAnimSlidesItsPaddingAndKindsWithoutMovement) {
  engine::RectTransform* rect = Make("Message", nullptr);
  rect->gameObject().SetActive(false);
  auto* layout = rect->gameObject().AddComponent<engine::HorizontalLayoutGroup>();
  auto* anim = rect->gameObject().AddComponent<MessageAnim>();
  anim->_layout = layout;
  anim->_scaleFrom = {0.5f, 0.5f, 1};
  anim->_scaleTo = {1, 1, 1};
  anim->_playOnEnable = true;
  anim->_resetBeforePlay = true;
  rect->gameObject().SetActive(true);  // plays on enable, from the reset state
  EXPECT_EQ(layout->padding().top, -31);
  EXPECT_EQ(rect->gameObject().localScale(), (engine::Vector3{0.5f, 0.5f, 1}));
  Frames(1, 0.15);
  EXPECT_GT(layout->padding().top, 0) << "on its way (the easing overshoots)";
  // Makes 0.35 s in total, by which time both padding and scale are at their ends.
  Frames(1, 0.2);
  EXPECT_EQ(layout->padding().top, 31);
  EXPECT_EQ(rect->gameObject().localScale(), engine::Vector3::one());

  anim->PlayReverse();
  Frames(1, 0.35);
  EXPECT_EQ(rect->gameObject().localScale(), (engine::Vector3{0.5f, 0.5f, 1}));
  EXPECT_EQ(layout->padding().top, 31) << "the padding stays";

  // With no movement set up, the length is zero and Play returns just the delay it was given.
  auto* still = Make("Still", nullptr)->gameObject().AddComponent<AnchoredPosAnim>();
  EXPECT_EQ(still->Play(0.4f), 0.4f);
}

TEST_F(AnimationsTest, QuickPressesEndAtTheRestScale) {
  engine::RectTransform* rect = Hittable("Play", nullptr, {0, 0});
  // A rest scale other than one shows that the effect returns to the object's own scale. The dip,
  // in contrast, goes to about 0.95 itself, not to 0.95 of 1.2.
  rect->gameObject().localScale({1.2f, 1.2f, 1.2f});
  rect->gameObject().AddComponent<ButtonPressEffect>();
  const engine::Vector2 at = ScreenOf(*rect);
  Tap(at);
  Frames(1, 0.05);
  EXPECT_LT(rect->gameObject().localScale().x, 1.2f);
  // This tap arrives while the first dip is still running. If the effect took the scale of this
  // moment as its rest scale, the button would end up smaller after each quick tap.
  Tap(at);
  Frames(1, 0.08);
  EXPECT_NEAR(rect->gameObject().localScale().x, 0.95f, 0.02f) << "the new dip still goes down to the press scale";
  Frames(1, 0.3);
  EXPECT_EQ(rect->gameObject().localScale(), (engine::Vector3{1.2f, 1.2f, 1.2f}));
  Tap(at);
  Frames(1, 0.3);
  EXPECT_EQ(rect->gameObject().localScale(), (engine::Vector3{1.2f, 1.2f, 1.2f}));
}

}  // namespace
}  // namespace Tamvire::Game::UIAnim
