/*
 * Tests the rules by which the popup manager orders, shows and announces popups. A table of small
 * scripts adds, presses and removes popups; one loop then compares the stack, the active objects,
 * the current popup, the sounds and the events with the row. Popups are named by their index in
 * the list a script returns, because their pointers differ from run to run. A separate test covers
 * types that have no template.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "shell/popups/CupRoomSearch.h"
#include "tests/shell/PopupsFixture.h"

namespace shell_test {
namespace {

using PopupType = Tamvire::Game::PopupType;
using IPopup = Tamvire::Game::Popups::IPopup;
using Strings = std::vector<std::string>;

// One row of the table: a script and the state expected after it. The script has to return its
// popups in opening order, since the three index fields refer to that list.
struct StackCase {
  const char* name;
  // Adds and presses; returns the popups it opened, in the order opened.
  std::function<std::vector<IPopup*>(PopupsFixture&)> script;
  std::vector<int> front;   // indexes into the opened popups, stack order
  std::vector<int> shown;   // indexes of the popups whose objects are active
  int current;              // index of GetCurrentPopup, -1 for none
  Strings sounds;
  Strings events;
};

// Matches by pointer and keeps the order of the second list: with a and b opened and the stack
// holding b then a, the result is 1, 0. A popup that was not opened by the script adds no index.
std::vector<int> IndexesOf(const std::vector<IPopup*>& opened, const std::vector<IPopup*>& popups) {
  std::vector<int> indexes;
  for (IPopup* popup : popups) {
    for (std::size_t i = 0; i < opened.size(); ++i) {
      if (opened[i] == popup) indexes.push_back(static_cast<int>(i));
    }
  }
  return indexes;
}

TEST(PopupsManagerTest, StackAndShowRules) {
  const StackCase cases[] = {
      {"a second alert waits, closing the first shows it with its sound",
       [](PopupsFixture& f) {
         auto* a = f.manager->AddPopup(PopupType::AlertPopup);
         auto* b = f.manager->AddPopup(PopupType::AlertPopup);
         // A waiting popup is on the stack but inactive, and its "added" event is held back too.
         // It comes after "removed AlertPopup", when the press on the first popup brings this one
         // up.
         EXPECT_FALSE(b->PopupObject().activeSelf());
         PopupsFixture::Press(a, "No");
         return std::vector<IPopup*>{a, b};
       },
       {1}, {1}, 1, {"popup", "popup"}, {"added", "removed AlertPopup", "added"}},
      {"on top shows both and its press closes the new front",
       [](PopupsFixture& f) {
         auto* a = f.manager->AddPopup(PopupType::AlertPopup);
         // The flags after the type are close on apply, play the sound and place on top. Once this
         // popup closes, the alert is announced and sounded again although it was visible all the
         // time.
         auto* b = f.manager->AddPopup(PopupType::NotEnoughMoneyPopup, true, true, true);
         EXPECT_TRUE(a->PopupObject().activeSelf());
         EXPECT_GT(b->PopupObject().GetSiblingIndex(), a->PopupObject().GetSiblingIndex());
         PopupsFixture::Press(b, "Yes");
         return std::vector<IPopup*>{a, b};
       },
       {0}, {0}, 0, {"popup", "notenoughpopup", "popup"},
       {"added", "added", "removed NotEnoughMoneyPopup", "added"}},
      {"pressing the back one of an on-top pair closes the back one",
       [](PopupsFixture& f) {
         auto* a = f.manager->AddPopup(PopupType::AlertPopup);
         auto* b = f.manager->AddPopup(PopupType::AchievementEarnedPopup, true, true, true);
         // The popup in front was already shown, yet closing the one behind it repeats the front
         // popup's sound and "added" event.
         PopupsFixture::Press(a, "No");
         return std::vector<IPopup*>{a, b};
       },
       {1}, {1}, 1, {"popup", "flytofans", "flytofans"}, {"added", "added", "removed AlertPopup", "added"}},
      {"a captcha waits behind a shown popup; an on-top popup then waits in front",
       [](PopupsFixture& f) {
         auto* a = f.manager->AddPopup(PopupType::AlertPopup);
         auto* c = f.manager->AddPopup(PopupType::CapchaPopup);
         // With the captcha waiting, the on-top popup goes to the front of the stack but is not
         // shown, unlike in the second row. The alert, index 0, stays the only active object, and
         // a single "added" is raised.
         auto* d = f.manager->AddPopup(PopupType::AlertPopup, true, true, true);
         return std::vector<IPopup*>{a, c, d};
       },
       // The current popup is the one in front, where an on-top popup goes.
       {2, 0, 1}, {0}, 2, {"popup"}, {"added"}},
      {"without close on apply the yes button leaves the popup open",
       [](PopupsFixture& f) {
         auto* a = f.manager->AddPopup(PopupType::AlertPopup, false, false);
         PopupsFixture::Press(a, "Yes");
         return std::vector<IPopup*>{a};
       },
       {0}, {0}, 0, {}, {"added"}},
      {"removing by type takes the earlier of two; an absent type changes nothing",
       [](PopupsFixture& f) {
         auto* a = f.manager->AddPopup(PopupType::AlertPopup);
         auto* b = f.manager->AddPopup(PopupType::AlertPopup);
         f.manager->RemovePopup(PopupType::NotEnoughMoneyPopup);
         // Removal by type brings up the next popup without its sound: one "popup" is expected
         // here, against two in the first row, where a press closed the alert.
         f.manager->RemovePopup(PopupType::AlertPopup);
         return std::vector<IPopup*>{a, b};
       },
       {1}, {1}, 1, {"popup"}, {"added", "removed AlertPopup", "added"}},
      {"the last close raises the last-removed event",
       [](PopupsFixture& f) {
         // Close on apply is on and the sound is off, so the press closes the popup and the list
         // of sounds stays empty. The "last" event follows "removed", as nothing is left to show.
         auto* a = f.manager->AddPopup(PopupType::AlertPopup, true, false);
         PopupsFixture::Press(a, "YesAlt");
         return std::vector<IPopup*>{};
       },
       {}, {}, -1, {}, {"added", "removed AlertPopup", "last"}},
      {"a room search holds new popups back; setting it shows the front",
       [](PopupsFixture& f) {
         // Set before the popup is added, so it is held back. It ends up active with no sound and
         // just one "added" event.
         Tamvire::Game::Popups::CupRoomSearch::Active(true);
         auto* a = f.manager->AddPopup(PopupType::AlertPopup);
         EXPECT_FALSE(a->PopupObject().activeSelf());
         Tamvire::Game::Popups::CupRoomSearch::Active(true);
         // The search flag is static and has to be off again before the next test adds popups.
         Tamvire::Game::Popups::CupRoomSearch::Active(false);
         return std::vector<IPopup*>{a};
       },
       {0}, {0}, 0, {}, {"added"}},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.name);
    // Built anew for each row, so that no stack, sound or event carries over from the row before.
    PopupsFixture f({PopupType::AlertPopup, PopupType::CapchaPopup, PopupType::NotEnoughMoneyPopup,
                     PopupType::AchievementEarnedPopup});
    const auto opened = row.script(f);
    EXPECT_EQ(IndexesOf(opened, f.manager->Stack()), row.front);
    std::vector<int> shown;
    for (std::size_t i = 0; i < opened.size(); ++i) {
      // Scripts also return popups they have closed, so the object is tested for being alive
      // before its active flag is read.
      if (engine::IsAlive(&opened[i]->PopupObject()) && opened[i]->PopupObject().activeSelf()) {
        shown.push_back(static_cast<int>(i));
      }
    }
    EXPECT_EQ(shown, row.shown);
    IPopup* current = f.manager->GetCurrentPopup();
    // The row's -1 must be handled before indexing, as it stands for no current popup.
    EXPECT_EQ(current, row.current < 0 ? nullptr : opened[row.current]);
    EXPECT_EQ(f.Sounds(), row.sounds);
    EXPECT_EQ(f.events, row.events);
  }
}

TEST(PopupsManagerTest, TypeWithoutTemplateIsLookedUpOnce) {
  PopupsFixture f({PopupType::AlertPopup});
  EXPECT_EQ(f.manager->AddPopup(PopupType::None), nullptr);
  EXPECT_EQ(f.manager->AddPopup(PopupType::HelpPopup), nullptr);
  // Registered after the failed lookup, so a second lookup would find it. AddPopup still returns
  // null, which shows that the miss is kept. The fixture's destructor clears this template as
  // well.
  engine::Resources::RegisterTemplate("Popups/HelpPopup", [](engine::GameObject& root) {
    root.AddComponent<Tamvire::Game::Popups::BasePopup>();
  });
  EXPECT_EQ(f.manager->AddPopup(PopupType::HelpPopup), nullptr) << "the miss is remembered";
  EXPECT_TRUE(f.manager->Stack().empty());
  EXPECT_FALSE(f.manager->HasActivePopups());
  // A failed add leaves no trace: nothing on the stack and no event.
  EXPECT_TRUE(f.events.empty());
}

}  // namespace
}  // namespace shell_test
