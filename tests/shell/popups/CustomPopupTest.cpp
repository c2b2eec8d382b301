/*
 * Feeds touches and mouse presses to an open slot card popup and checks which of them close it,
 * then checks where a set position puts its panel. The tap rows share one path: build the screen,
 * feed any early input, open the popup, run a frame, play the row's script and look in the stack.
 * A popup that closed must also have raised its events in order and be gone after its hide. Input
 * is only queued by the feed calls, so a row controls what falls into one frame by where it calls
 * Frames.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/ui/Input.h"
#include "engine/ui/RectTransform.h"
#include "shell/popups/CustomPopup.h"
#include "tests/shell/popups/PopupScreen.h"

namespace shell_test {
namespace {

using engine::Input;
using engine::TouchPhase;
using engine::Vector2;
using Tamvire::Game::PopupType;
using Tamvire::Game::Popups::IPopup;

constexpr Vector2 kCentre = PopupScreen::kCentre;
constexpr Vector2 kOutside = PopupScreen::kOutside;
// Inside the panel, near its upper edge.
constexpr Vector2 kPanelTop{540, 1300};

struct TapCase {
  const char* name;
  // Handed to PopupScreen, which sets it as a device fact before the popup is created.
  bool touchScreen;
  // Runs before the popup opens (touches already down), may be empty.
  std::function<void(PopupScreen&)> before;
  // Feeds input and runs frames once the popup is open.
  std::function<void(PopupScreen&)> after;
  // Decides whether the popup must still be in the stack after the script; false also turns on the
  // checks of events and destruction.
  bool staysOpen;
};

TEST(CustomPopupTest, TapOutsideThePanelThroughThePointerEventSystem) {
  const TapCase cases[] = {
      {"a touch outside closes", true, {},
       [](PopupScreen& s) {
         Input::FeedTouch(0, TouchPhase::Began, kOutside);
         s.Frames();
       },
       false},
      {"a quick tap outside within one frame closes", true, {},
       [](PopupScreen& s) {
         // Both phases are fed before a frame runs, so a check that looked only for touches still
         // held would miss this tap.
         Input::FeedTouch(0, TouchPhase::Began, kOutside);
         Input::FeedTouch(0, TouchPhase::Ended, kOutside);
         s.Frames();
       },
       false},
      {"a drag across the panel that ends outside stays open", true, {},
       [](PopupScreen& s) {
         // Each phase gets its own frame, so the popup sees the touch outside while it is held and
         // again as it ends. Neither may count, because the touch began on the panel.
         Input::FeedTouch(0, TouchPhase::Began, kCentre);
         s.Frames();
         Input::FeedTouch(0, TouchPhase::Moved, kPanelTop);
         s.Frames();
         Input::FeedTouch(0, TouchPhase::Moved, kOutside);
         s.Frames();
         Input::FeedTouch(0, TouchPhase::Ended, kOutside);
         s.Frames(2);
       },
       true},
      {"two touches outside do nothing", true, {},
       [](PopupScreen& s) {
         Input::FeedTouch(0, TouchPhase::Began, kOutside);
         // The second touch is at 100 + 200 = 300, 150, also on the shade. Either touch alone
         // would close the popup, as the first row shows; together they must not.
         Input::FeedTouch(1, TouchPhase::Began, kOutside + Vector2{200, 0});
         s.Frames(3);
       },
       true},
      {"a touch down before the popup opened is not a tap on it", true,
       [](PopupScreen& s) {
         // The touch is still down while the popup opens and during its first frame, so the popup
         // later sees it move and end but never begin.
         Input::FeedTouch(0, TouchPhase::Began, kOutside);
         s.Frames();
       },
       [](PopupScreen& s) {
         Input::FeedTouch(0, TouchPhase::Moved, kOutside + Vector2{5, 5});
         s.Frames();
         Input::FeedTouch(0, TouchPhase::Ended, kOutside);
         s.Frames(2);
       },
       true},
      {"on a desktop a held mouse button outside closes", false, {},
       [](PopupScreen& s) {
         // No release is fed: the press alone has to close the popup.
         Input::FeedPointerDown(kOutside);
         s.Frames();
       },
       false},
      {"on a desktop a click on the panel stays open", false, {},
       [](PopupScreen& s) {
         Input::FeedPointerDown(kCentre);
         Input::FeedPointerUp(kCentre);
         s.Frames(2);
       },
       true},
  };
  for (const TapCase& row : cases) {
    SCOPED_TRACE(row.name);
    PopupScreen screen(row.touchScreen);
    // An empty std::function throws when called, and most rows leave this one empty.
    if (row.before) row.before(screen);
    IPopup* popup = screen.manager->AddPopup(PopupType::SlotCardPopup);
    ASSERT_NE(popup, nullptr);
    engine::Handle<engine::GameObject> object(&popup->PopupObject());
    screen.Frames();
    row.after(screen);
    // InStack only compares pointers, so it may be asked about a popup that has closed.
    EXPECT_EQ(screen.InStack(popup), row.staysOpen);
    if (!row.staysOpen) {
      EXPECT_EQ(screen.events, (std::vector<std::string>{"added", "removed SlotCardPopup", "last"}));
      // 15 frames are a third of a second, time for the hide to end and the object to be
      // destroyed.
      screen.Frames(15);
      EXPECT_FALSE(object) << "destroyed after its hide";
    }
  }
}

TEST(CustomPopupTest, PositionPutsTheFirstChildAtThePointShiftedByHalfItsHeight) {
  PopupScreen screen;
  IPopup* popup = screen.manager->AddPopup(PopupType::SlotCardPopup);
  popup->SetPositionPopup({300, 400, 0});
  engine::GameObject* panel = popup->PopupObject().GetChild(0);
  // Half the height is added on both axes, x included: a panel 600 high set to 300, 400 would
  // stand at 600, 700. The check that it is above zero keeps an unsized panel from passing with no
  // shift at all.
  const float half = engine::RectTransform::Of(panel)->rect().height / 2;
  EXPECT_GT(half, 0);
  EXPECT_NEAR(panel->position().x, 300 + half, 1e-3);
  EXPECT_NEAR(panel->position().y, 400 + half, 1e-3);
}

}  // namespace
}  // namespace shell_test
