/*
 * Sends one parsed election message through RatingController on five pages in turn and reads the
 * resulting popups off the PopupsManager stack. The loop leaves the begin and end popups of its
 * last page, Moderators, open, and the rest of the test clicks through those two in order. The
 * other state carried from step to step is the controller's ShowVotingImmidiate flag, which the
 * begin popup's button and the moderators page share.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "admin/elections/ElectionsPopup.h"
#include "admin/elections/ModeratorsRatingPage.h"
#include "data/json/ValueRecord.h"
#include "engine/ui/RichText.h"
#include "game/admin/RatingController.h"
#include "shell/popups/PopupsManager.h"
#include "shell/root/GameRoot.h"
#include "tests/social/SocialClientTest.h"

// The election announcements in the signed-in client: "VOTING_MSG" opens
// the popup only on the chat, rating and moderators pages; the popup's
// texts, the escaped winner list and its button to the moderators page.
namespace social_test {
namespace {

using Tamvire::Game::Controllers::RatingController;
using Tamvire::Game::Popups::PopupsManager;
using Tamvire::Game::Views::Popups::ElectionsPopup;
using Type = Tamvire::Game::Controllers::ElectionsPopupData::Type;

class ElectionsPopupTest : public SocialClientTest {
 protected:
  static RatingController& Controller() {
    return *Tamvire::Game::GameRoot::Instance()->GetController<RatingController>();
  }
  // Hides the base fixture's Shown(), which gives the current page, so this test reads the page
  // from PageNavigatorManager. The cast can yield null, which is why the popups are checked before
  // use.
  static std::vector<ElectionsPopup*> Shown() {
    std::vector<ElectionsPopup*> popups;
    for (auto* popup : PopupsManager::Instance()->Stack()) {
      if (popup->Type() == Tamvire::Game::PopupType::ElectionsPopup) {
        popups.push_back(dynamic_cast<ElectionsPopup*>(popup));
      }
    }
    return popups;
  }
  static void CloseAll() {
    // The current popup is read again on each pass, because a removal changes which one is
    // current.
    while (PopupsManager::Instance()->GetCurrentPopup() != nullptr) {
      PopupsManager::Instance()->RemovePopup(PopupsManager::Instance()->GetCurrentPopup(), true);
    }
  }
};

TEST_F(ElectionsPopupTest, VotingNewsOpensOnlyOnTheChatAndRatingPagesAndLeadsToTheModerators) {
  // Both voting fields are set, so one message has to yield two popups. The second team has a name
  // and a commonName: the winner list below expects the commonName, not "x".
  const std::string payload = R"({"voting_begin": 1, "voting_end": 1, "moderators": [
      {"team": {"_id": "1a2b0031-0000-4000-8000-000000000031", "name": "Polar Bears"}},
      {"team": {"_id": "1a2b0032-0000-4000-8000-000000000032", "name": "x", "commonName": "<b>Red</b> Foxes"}}]})";
  const auto record = data::json::ValueRecord::Parse(payload);
  ASSERT_TRUE(record);
  struct Case {
    NavigationPageTypes page;
    std::size_t popups;
  };
  for (const Case& c : {Case{NavigationPageTypes::Home, 0}, Case{NavigationPageTypes::Chat, 2},
                        Case{NavigationPageTypes::ChatLeague, 2}, Case{NavigationPageTypes::Rating, 2},
                        Case{NavigationPageTypes::Moderators, 2}}) {
    SCOPED_TRACE(static_cast<int>(c.page));
    // Without this the two popups of the Chat pass would still be counted in the ChatLeague pass,
    // giving four.
    CloseAll();
    Goto(c.page);
    ASSERT_TRUE(Run([&] { return Shown().empty() && Tamvire::Game::Navigation::PageNavigatorManager::Instance()
                                                         ->SelectedPage() == c.page; }, 300));
    // This holds on Home too, so it is CheckMessage that turns the page away, not CanCheckMessage.
    ASSERT_TRUE(Controller().CanCheckMessage("VOTING_MSG", *record));
    Controller().CheckMessage(*record, "VOTING_MSG");
    const auto popups = Shown();
    ASSERT_EQ(popups.size(), c.popups);
    // Home stops here; the checks below index two popups.
    if (popups.empty()) continue;
    ASSERT_TRUE(popups[0] && popups[0]->Shown() && popups[1] && popups[1]->Shown());
    EXPECT_EQ(popups[0]->Shown()->type, Type::VotingBegin) << "the begin first";
    EXPECT_EQ(popups[1]->Shown()->type, Type::VotingEnd);
  }

  // The end announcement, shown once the begin one is closed.
  auto* begin = Shown().front();
  Click(begin->_basePopupControls.yesButton->gameObject());
  ASSERT_TRUE(Run([] { return Shown().size() == 1; }, 300));
  // The begin's button asks the moderators page for the candidates at once;
  // the page takes the request when its rating arrives.
  ASSERT_TRUE(Run([] {
    auto* page = Tamvire::Game::Views::Elections::ModeratorsRatingPage::Instance();
    return page != nullptr && page->VotingShown();
  }, 300));
  EXPECT_FALSE(Controller().ShowVotingImmidiate);
  // Read only after the begin popup has left the stack, so the front one is now the end popup.
  ElectionsPopup* end = Shown().front();
  ASSERT_TRUE(Run([&] { return end->_winners && end->_winners->gameObject().activeInHierarchy(); }, 300));
  // text() keeps the escaped source, while PlainText() gives what the player reads, so the pair
  // shows that the markup is escaped and still displayed as typed.
  EXPECT_EQ(end->_winners->text(), "Polar Bears\n" + engine::EscapeRichText("<b>Red</b> Foxes"));
  EXPECT_EQ(end->_winners->PlainText(), "Polar Bears\n<b>Red</b> Foxes");
  EXPECT_EQ(Text(end->_basePopupControls.title.Get()), "Elections are over");
  Click(end->_basePopupControls.yesButton->gameObject());
  ASSERT_TRUE(Run([] { return Shown().empty(); }, 300));
  ASSERT_TRUE(Run([] { return Tamvire::Game::Navigation::PageNavigatorManager::Instance()->SelectedPage() ==
                              NavigationPageTypes::Moderators; }, 300));
  EXPECT_FALSE(Controller().ShowVotingImmidiate);
}

}  // namespace
}  // namespace social_test
