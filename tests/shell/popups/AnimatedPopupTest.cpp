/*
 * Checks when a popup's show and hide transitions run, and when its object goes. Each test builds
 * a PopupScreen, adds alert or help popups through the manager, steps frames of 1/45 s and reads
 * the fade from the popup's canvas group. Leaving the stack and being destroyed are separate
 * moments: stack and events change within the removal call, while the object normally lives on
 * until its hide has ended. The tests that follow an object to its end therefore take a handle
 * first and ask the handle, not the popup pointer.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "shell/popups/AnimatedPopup.h"
#include "shell/popups/BasePopup.h"
#include "shell/popups/PopupStyle.h"
#include "tests/shell/popups/PopupScreen.h"

namespace shell_test {
namespace {

using Tamvire::Game::PopupType;
using Tamvire::Game::Popups::AnimatedPopup;
using Tamvire::Game::Popups::BasePopup;
using Tamvire::Game::Popups::IPopup;
using Tamvire::Game::Popups::PopupStyle;

// Frames of 1/45 s that cover a whole transition.
constexpr int kShowFrames = static_cast<int>(PopupStyle::ShowSeconds * 45) + 2;
// The cast cuts off a part frame and the 2 more than makes up for it: a length of 0.3 s would give
// 13.5, cut to 13, so 15 frames. The table below takes the 2 off again to get frames that still
// lie within the hide.
constexpr int kHideFrames = static_cast<int>(PopupStyle::HideSeconds * 45) + 2;

// Reads through the popup, so its object must still exist; the loop below asserts the handle
// before each call.
float Alpha(IPopup* popup) { return popup->PopupObject().GetComponent<engine::CanvasGroup>()->alpha(); }

// Calls the button's handler directly with no event data, so a press reaches it whatever the
// pointer system would allow, even during a hide.
void PressNo(IPopup* popup) {
  popup->As<BasePopup>()->_basePopupControls.noButton->OnPointerClick(nullptr);
}

struct RemovalCase {
  const char* name;
  int framesBeforeRemoval;
  // Removes the popup: by the manager's removal or by its close button.
  std::function<void(PopupScreen&, IPopup*)> remove;
  // Frames after the removal during which the object still exists.
  int framesAlive;
};

TEST(AnimatedPopupTest, RemovalHidesThenDestroys) {
  const RemovalCase cases[] = {
      {"a removal plays the hide, then destroys", kShowFrames,
       [](PopupScreen& s, IPopup* p) { s.manager->RemovePopup(p); }, kHideFrames - 2},
      {"an instant removal destroys at once", kShowFrames,
       [](PopupScreen& s, IPopup* p) { s.manager->RemovePopup(p, true); }, -1},
      {"the close button plays the hide, then destroys", kShowFrames,
       [](PopupScreen&, IPopup* p) { PressNo(p); }, kHideFrames - 2},
      {"a removal during the show hides from where the show stands", 3,
       [](PopupScreen& s, IPopup* p) { s.manager->RemovePopup(p); }, 1},
  };
  for (const RemovalCase& row : cases) {
    SCOPED_TRACE(row.name);
    PopupScreen screen;
    IPopup* popup = screen.manager->AddPopup(PopupType::AlertPopup);
    // Taken before the removal, because after an instant one neither `popup` nor `animation` may
    // be touched again.
    engine::Handle<engine::GameObject> object(&popup->PopupObject());
    auto* animation = popup->PopupObject().GetComponent<AnimatedPopup>();
    EXPECT_TRUE(animation->IsVisible());
    screen.Frames(row.framesBeforeRemoval);
    const float before = Alpha(popup);
    EXPECT_GT(before, 0);
    row.remove(screen, popup);
    // No frame has run since the removal, so this holds the manager to dropping the popup and
    // raising both events at once, not at the end of the hide.
    EXPECT_TRUE(screen.manager->Stack().empty());
    EXPECT_EQ(screen.events, (std::vector<std::string>{"added", "removed AlertPopup", "last"}));
    if (row.framesAlive < 0) {
      EXPECT_FALSE(object);
      continue;
    }
    ASSERT_TRUE(object);
    EXPECT_TRUE(animation->IsHiding());
    // Starting from the alpha at the removal catches a hide that first jumps to full: if the show
    // stood at 0.3, the first hide frame may not exceed 0.3.
    float last = before;
    for (int i = 0; i < row.framesAlive; ++i) {
      screen.Frames();
      ASSERT_TRUE(object) << "frame " << i;
      EXPECT_LE(Alpha(popup), last) << "the hide only fades out";
      last = Alpha(popup);
    }
    screen.Frames(kHideFrames);
    EXPECT_FALSE(object);
  }
}

TEST(AnimatedPopupTest, HidingPopupTakesNoSecondPress) {
  PopupScreen screen;
  int cancelled = 0;
  IPopup* popup = screen.manager->AddPopup(PopupType::AlertPopup);
  popup->SetCallbacks({}, [&cancelled] { ++cancelled; });
  screen.Frames(kShowFrames);
  // Two presses fall in the same frame and a third one frame into the hide, when the object still
  // exists; only the first may reach the callback.
  PressNo(popup);
  PressNo(popup);
  screen.Frames();
  PressNo(popup);
  EXPECT_EQ(cancelled, 1);
}

TEST(AnimatedPopupTest, NextFrontShowsAnimatedAndAShownFrontIsNotShownAgain) {
  PopupScreen screen;
  IPopup* first = screen.manager->AddPopup(PopupType::AlertPopup);
  IPopup* second = screen.manager->AddPopup(PopupType::AlertPopup);
  screen.Frames(kShowFrames);
  EXPECT_FLOAT_EQ(Alpha(first), 1);
  // Removes nothing, but still makes the manager show its front popup again. Alpha is read with no
  // frame in between, so a restarted show would be seen.
  screen.manager->RemovePopup(nullptr);
  EXPECT_FLOAT_EQ(Alpha(first), 1) << "showing the shown front again restarts nothing";

  // Closing the first popup makes the second the front within the call: it is active at once, yet
  // its fade has still to run.
  PressNo(first);
  EXPECT_TRUE(second->PopupObject().activeSelf());
  EXPECT_LT(Alpha(second), 1);
  screen.Frames(kShowFrames);
  EXPECT_FLOAT_EQ(Alpha(second), 1);
}

TEST(AnimatedPopupTest, CloseHandlerLeavesDestructionToTheTemplate) {
  PopupScreen screen;
  // The screen's constructor has already registered the placeholders, so this builder has to be
  // set after it and before AddPopup uses the name.
  engine::Resources::RegisterTemplate("Popups/HelpPopup", [](engine::GameObject& root) {
    Tamvire::Game::Popups::BuildStandardPopup(root);
    root.GetComponent<AnimatedPopup>()->destroyAfterHide = false;
  });
  IPopup* popup = screen.manager->AddPopup(PopupType::HelpPopup);
  engine::Handle<engine::GameObject> object(&popup->PopupObject());
  screen.Frames(kShowFrames);
  PressNo(popup);
  screen.Frames(kHideFrames);
  // With the flag off, the end of the hide only deactivates the object, so the handle stays valid
  // and the popup is merely inactive.
  ASSERT_TRUE(object);
  EXPECT_FALSE(object->activeSelf());
}

}  // namespace
}  // namespace shell_test
