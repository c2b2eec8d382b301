/*
 * Checks when a click sound is played for buttons and toggles. The fixture puts one control in the
 * middle of the screen, feeds pointer or touch input, runs a frame so that the input is handled,
 * and counts the voices that the recording backend was asked to start. Counts add up within a test
 * unless the record is cleared.
 */
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Input.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "tests/toolkit/sound/SoundUiFixture.h"
#include "toolkit/sound/ButtonSound.h"

namespace ZRTools::Helpers {
namespace {

using engine::Input;
using engine::Vector2;

constexpr Vector2 kCentre{540, 960};

class ButtonSoundTest : public toolkit_test::SoundUiFixture {
 protected:
  // A 200 x 200 button in the middle of the screen with a sound for clicks.
  ButtonSound* MakeButton(ClickEventType type, bool withToggle = false) {
    engine::RectTransform* rect = Make("Button", nullptr, {200, 200});
    rect->gameObject().AddComponent<engine::Image>();
    if (withToggle) {
      toggle_ = rect->gameObject().AddComponent<engine::Toggle>();
    } else {
      button_ = rect->gameObject().AddComponent<engine::Button>();
    }
    auto* sound = rect->gameObject().AddComponent<ButtonSound>();
    sound->clickType = type;
    sound->soundName = "click";
    Frames();
    return sound;
  }

  int Clicks() const { return sounds_->Plays("click"); }

  engine::Button* button_ = nullptr;
  engine::Toggle* toggle_ = nullptr;
};

TEST_F(ButtonSoundTest, PlaysOnTheChosenMomentOfTheClick) {
  struct Row {
    ClickEventType type;
    int afterDown;
    int afterUp;
  };
  // With PointerDown the press plays the sound and the release adds nothing. PointerUp and None
  // both stay silent on the press and count one after the release.
  for (const Row row : {Row{ClickEventType::PointerDown, 1, 1}, Row{ClickEventType::PointerUp, 0, 1},
                        Row{ClickEventType::None, 0, 1}}) {
    SCOPED_TRACE(static_cast<int>(row.type));
    ButtonSound* sound = MakeButton(row.type);
    // All rows share one backend, so the count has to start again from zero.
    sounds_->backend->started.clear();
    Input::FeedPointerDown(kCentre);
    Frames();
    EXPECT_EQ(Clicks(), row.afterDown);
    Input::FeedPointerUp(kCentre);
    Frames();
    EXPECT_EQ(Clicks(), row.afterUp);
    engine::DestroyImmediate(&sound->gameObject());
  }
}

TEST_F(ButtonSoundTest, TogglesSoundOnTheirChangeWithoutAButton) {
  MakeButton(ClickEventType::None, true);
  toggle_->isOn(true);
  // Goes back without notifying, so only the first change is heard and the count stays at 1.
  toggle_->SetIsOnWithoutNotify(false);
  EXPECT_EQ(Clicks(), 1);
}

TEST_F(ButtonSoundTest, StaysSilentForASecondFinger) {
  MakeButton(ClickEventType::PointerDown);
  // The first finger lands outside the button, which covers 440 to 640 across and 860 to 1060 up,
  // so it cannot cause a sound itself.
  Input::FeedTouch(0, engine::TouchPhase::Began, {20, 20});
  Frames();
  Input::FeedTouch(1, engine::TouchPhase::Began, kCentre);
  Frames();
  EXPECT_EQ(Clicks(), 0) << "a press while another finger is down";
  Input::FeedTouch(0, engine::TouchPhase::Ended, {20, 20});
  Input::FeedTouch(1, engine::TouchPhase::Ended, kCentre);
  // Both fingers must be gone before the next touch, or that one would count as a second finger
  // too.
  Frames(2);
  Input::FeedTouch(2, engine::TouchPhase::Began, kCentre);
  Frames();
  EXPECT_EQ(Clicks(), 1) << "a press with one finger";
}

TEST_F(ButtonSoundTest, LockedSoundWaitsForAnInteractableButton) {
  ButtonSound* sound = MakeButton(ClickEventType::PointerUp);
  button_->interactable(false);
  Input::FeedPointerDown(kCentre);
  Input::FeedPointerUp(kCentre);
  Frames();
  EXPECT_EQ(Clicks(), 1) << "without the lock a disabled button still sounds";

  // The count of 1 from the unlocked press carries over: the locked press on the disabled button
  // leaves it there, and enabling the button raises it to 2.
  sound->lockButtonSound = true;
  Input::FeedPointerDown(kCentre);
  Input::FeedPointerUp(kCentre);
  Frames();
  EXPECT_EQ(Clicks(), 1);
  button_->interactable(true);
  Input::FeedPointerDown(kCentre);
  Input::FeedPointerUp(kCentre);
  Frames();
  EXPECT_EQ(Clicks(), 2);
}

}  // namespace
}  // namespace ZRTools::Helpers
