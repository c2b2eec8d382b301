#include <memory>
#include <string>
#include <vector>

#include "common/renderers/RatingCaptainItemRenderer.h"
#include "common/renderers/RatingItemRenderer.h"
#include "engine/ui/RecyclingListView.h"
#include "engine/ui/RichText.h"
#include "shell/navigation/NavigateToPage.h"
#include "home/page/HomePageTemplate.h"
#include "social/rating/RatingPage.h"
#include "social/rating/RatingStyle.h"
#include "tests/home/ScreenshotSupport.h"
#include "tests/social/SocialClientTest.h"
#include "toolkit/events/EventsManager.h"

namespace social_test {
namespace {

using Tamvire::Game::Views::Pages::RatingPage;
using Tamvire::Game::Views::Pages::RatingStyle;
using Tamvire::Game::Views::Renderers::RatingCaptainItemRenderer;
using Tamvire::Game::Views::Renderers::RatingItemRenderer;
using ZRTools::EventsSystem::EventsManager;

const engine::Guid kBold = engine::Guid::Parse("a1000000-0000-4000-8000-000000000001");
const engine::Guid kLeague = engine::Guid::Parse("b2000000-0000-4000-8000-000000000001");

// The signed-in client with the rating page, reached by the home page's link.
class RatingPageScreenTest : public SocialClientTest {
 protected:
  using SocialClientTest::SocialClientTest;

  void OpenFromHome() {
    ASSERT_TRUE(Run([] { return Shown() == NavigationPageTypes::Home; }, 300));
    engine::GameObject* link = nullptr;
    // The component type alone does not tell which link this is, so the object's name picks it;
    // the check of _page then confirms where it leads.
    for (auto* target : engine::GameObject::FindObjectsOfType<Tamvire::Game::Navigation::NavigateToPage>(false)) {
      if (target->gameObject().name() == Tamvire::Game::Views::HomePageTemplate::RatingButton) link = &target->gameObject();
    }
    ASSERT_NE(link, nullptr) << "the home page's rating link";
    EXPECT_EQ(link->GetComponent<Tamvire::Game::Navigation::NavigateToPage>()->_page, NavigationPageTypes::Rating);
    RunSeconds(1);  // the home page's intro
    // Cleared after the intro and before the click: the home page's own requests are dropped, and
    // the rating page's first one counts as number 1.
    client.Peer().ClearRequests();
    Click(*link);
    ASSERT_TRUE(Run([] { return Shown() == NavigationPageTypes::Rating; }, 120));
    page = RatingPage::Instance();
    ASSERT_NE(page, nullptr);
    WaitForTeams(1);
  }

  // Waits for the n-th answer of the top teams and the list it fills.
  void WaitForTeams(std::size_t requests) {
    // The argument is a running total since the last clear, not an increment: opening is 1, the
    // next reload 2. The count alone is not enough, because a request is recorded before its
    // answer has reached the page.
    ASSERT_TRUE(Run([&] { return Sent("Data/TopTeamRating") >= requests && !page->Loading(); })) << "the top teams";
    // Gives the list frames to bind its rows to the new data.
    client.Driver().Step(2);
  }

  std::vector<RatingItemRenderer*> Rows() const {
    std::vector<RatingItemRenderer*> rows;
    for (int i = 0; i < page->_recyclingListView->RowCount(); ++i) {
      // RowAt gives null for a row that has no object at the moment, as in a long list where the
      // pool is smaller than the data. The result then holds fewer entries than RowCount(), and
      // its indexes match the places only while no row before them is skipped.
      if (engine::GameObject* row = page->_recyclingListView->RowAt(i)) {
        rows.push_back(row->GetComponent<RatingItemRenderer>());
      }
    }
    return rows;
  }

  std::vector<RatingCaptainItemRenderer*> CaptainRows() const {
    std::vector<RatingCaptainItemRenderer*> rows;
    // Captains have a list of their own; teams and leagues share the other one.
    for (int i = 0; i < page->_recyclingListViewCaptains->RowCount(); ++i) {
      if (engine::GameObject* row = page->_recyclingListViewCaptains->RowAt(i)) {
        rows.push_back(row->GetComponent<RatingCaptainItemRenderer>());
      }
    }
    return rows;
  }

  std::string LastBody(const std::string& path) {
    const auto requests = client.Peer().Requests(path);
    // A missing request becomes a readable mismatch in the comparison instead of a call to back()
    // on an empty vector.
    return requests.empty() ? std::string("<none>") : requests.back().body;
  }

  RatingPage* page = nullptr;
};

TEST_F(RatingPageScreenTest, TeamsSortLeaguesCaptainsAndATeamCard) {
  OpenFromHome();
  // Opening asks for field 1 in direction 1, shown by the arrow at 90 degrees. Pressing the same
  // button flips the direction to 2 and the arrow to -90; pressing the other button changes only
  // the field.
  EXPECT_EQ(LastBody("Data/TopTeamRating"), R"({"field":1,"sortDirection":1})");
  auto rows = Rows();
  ASSERT_EQ(rows.size(), 3u);
  // Team names are other players' text: the markup shows as typed.
  EXPECT_EQ(Text(rows[0]->_teamName.Get()), engine::EscapeRichText("<b>Bold</b>"));
  EXPECT_EQ(Text(rows[0]->_num.Get()), "1");
  EXPECT_TRUE(rows[2]->_selection->enabled()) << "the player's own team";
  EXPECT_TRUE(page->_sortF->activeSelf());
  EXPECT_FALSE(page->_sortM->activeSelf());
  EXPECT_FLOAT_EQ(page->_sortF->localEulerAngles().z, 90);

  // The power button again: ascending; then media keeps that direction.
  Click(page->_buttonOrderF->gameObject());
  WaitForTeams(2);
  EXPECT_EQ(LastBody("Data/TopTeamRating"), R"({"field":1,"sortDirection":2})");
  EXPECT_FLOAT_EQ(page->_sortF->localEulerAngles().z, -90);
  Click(page->_buttonOrderM->gameObject());
  WaitForTeams(3);
  EXPECT_EQ(LastBody("Data/TopTeamRating"), R"({"field":2,"sortDirection":2})");
  EXPECT_FALSE(page->_sortF->activeSelf());
  EXPECT_TRUE(page->_sortM->activeSelf());
  EXPECT_FLOAT_EQ(page->_sortM->localEulerAngles().z, -90);

  // Leagues, highest total power first whatever the server's order.
  Click(page->_toggleToClubs->gameObject());
  // Not loading is also true before a request has begun, so the filled optional is what proves
  // that the leagues arrived.
  ASSERT_TRUE(Run([&] { return page->TopLeagues().has_value() && !page->Loading(); }));
  client.Driver().Step(2);
  EXPECT_TRUE(page->_topClubs->activeSelf());
  EXPECT_FALSE(page->_topLeaders->activeSelf());
  // Leagues reuse the list that showed the teams, so the row pointers are collected again after
  // the switch.
  rows = Rows();
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(Text(rows[0]->_teamName.Get()), "[ICE] Ice Age");
  EXPECT_EQ(Text(rows[1]->_teamName.Get()), engine::EscapeRichText("[SUN] <i>Sunrise</i>"));
  EXPECT_EQ(Text(rows[2]->_teamName.Get()), "[NRD] Northern Lights");
  ASSERT_TRUE(rows[2]->ModelLeague().has_value());
  EXPECT_EQ(rows[2]->ModelLeague()->Id, kLeague);

  // Captains by experience, then by power; the direction is always 2.
  Click(page->_toggleToCaptains->gameObject());
  ASSERT_TRUE(Run([&] { return page->TopCaptains().has_value() && !page->Loading(); }));
  client.Driver().Step(2);
  EXPECT_EQ(LastBody("Data/GetTopCaptains"), R"({"field":2,"sortDirection":2})");
  EXPECT_FALSE(page->_sharedList->activeSelf());
  auto captains = CaptainRows();
  ASSERT_EQ(captains.size(), 2u);
  EXPECT_EQ(Text(captains[0]->_exp.Get()), "12346");
  // A missing value hides the label's parent, not just the label. The second captain lacks both
  // values, so both of its parents are off.
  EXPECT_TRUE(captains[0]->_power->gameObject().parent()->activeSelf());
  EXPECT_FALSE(captains[1]->_power->gameObject().parent()->activeSelf()) << "a captain without power";
  EXPECT_FALSE(captains[1]->_exp->gameObject().parent()->activeSelf()) << "a captain without experience";
  Click(page->_toggleCapsPower->gameObject());
  // Changing the captains' order asks the server again, unlike the return to the teams below.
  ASSERT_TRUE(Run([&] { return Sent("Data/GetTopCaptains") == 2 && !page->Loading(); }));
  EXPECT_EQ(LastBody("Data/GetTopCaptains"), R"({"field":1,"sortDirection":2})");

  // Back to the teams, kept from before; a row opens the other team's card.
  Click(page->_toggleToLeaders->gameObject());
  client.Driver().Step(2);
  EXPECT_EQ(Sent("Data/TopTeamRating"), 3u) << "the loaded teams are shown again";
  rows = Rows();
  ASSERT_FALSE(rows.empty());
  // Selections open one card per server second, so the pause puts this tap in a second of its own.
  RunSeconds(1.1);
  Click(rows[0]->gameObject());
  ASSERT_TRUE(Run([&] { return Sent("Club/GetEnemyTeamDetails") == 1; })) << "the other team's card";
  EXPECT_NE(client.Peer().Requests("Club/GetEnemyTeamDetails")[0].body.find(kBold.ToString()), std::string::npos);
}

TEST_F(RatingPageScreenTest, SearchWaitsForAThirdCharacterAndClearingReloads) {
  OpenFromHome();
  Click(page->_inputField->gameObject());
  ASSERT_TRUE(page->_inputField->isFocused());
  // One frame passes after each character, so the page sees every change of the text separately,
  // as with real typing.
  auto type = [&](char32_t c) {
    page->_inputField->Append(c);
    client.Driver().Step(1);
  };
  type(U'h');
  type(U'a');
  // Three times the pauses used below, to rule out a search that is merely late.
  RunSeconds(0.6);
  EXPECT_EQ(Sent("Data/SearchTeam"), 0u) << "two characters ask nothing";
  type(U'r');
  RunSeconds(0.2);
  type(U'b');
  // By now about 0.4 seconds have passed since the third character but only 0.2 since the fourth,
  // and the wait counts from the fourth.
  RunSeconds(0.2);
  EXPECT_EQ(Sent("Data/SearchTeam"), 0u) << "typing again restarts the wait";
  ASSERT_TRUE(Run([&] { return Sent("Data/SearchTeam") == 1 && !page->Loading(); }, 60));
  // The body is a bare JSON string, quotes included. It holds all four characters, so no search
  // for "har" went out first.
  EXPECT_EQ(LastBody("Data/SearchTeam"), "\"harb\"");
  client.Driver().Step(2);
  auto rows = Rows();
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(Text(rows[0]->_teamName.Get()), "Harbour Gulls");
  RunSeconds(0.5);
  EXPECT_EQ(Sent("Data/SearchTeam"), 1u);

  // Emptying the field loads the top list from the server again: the opening was request 1, this
  // is request 2.
  page->_inputField->text("");
  WaitForTeams(2);
  EXPECT_EQ(Rows().size(), 3u) << "the top list again";
}

TEST_F(RatingPageScreenTest, ASortPressWhileLoadingDoesNothing) {
  OpenFromHome();
  // The next answer is an empty list held back under the name "teams" until Release, which keeps
  // the page loading for as long as the test needs.
  client.Peer().Script("Data/TopTeamRating", {[] {
                         peer::ScriptedAnswer held = peer::ScriptedAnswer::Json(200, "[]");
                         held.hold = "teams";
                         return held;
                       }()});
  Click(page->_buttonOrderF->gameObject());
  // WaitForTeams would not do here, since it also waits for the loading to end, and the answer is
  // still held.
  ASSERT_TRUE(Run([&] { return Sent("Data/TopTeamRating") == 2; }));
  EXPECT_TRUE(page->Loading());
  // Had these presses counted, the first would have switched the field to media and the second
  // would have changed the selection again. The checks below find only the effect of the press
  // before them: power, ascending.
  Click(page->_buttonOrderM->gameObject());
  Click(page->_buttonOrderF->gameObject());
  client.Peer().Release("teams");
  ASSERT_TRUE(Run([&] { return !page->Loading(); }));
  // Leaves time for a press that was queued rather than ignored to send its request.
  RunSeconds(0.3);
  EXPECT_EQ(Sent("Data/TopTeamRating"), 2u);
  EXPECT_EQ(page->SelectedField(), RatingPage::SortField::FootballPower);
  EXPECT_EQ(page->SelectedSort(), RatingPage::SortDirection::Ascending);
  EXPECT_TRUE(Rows().empty()) << "the empty answer";
}

// The selection handler is live from the main scene's start: rows of other
// pages work before the rating page was ever shown.
TEST_F(RatingPageScreenTest, SelectionsOpenOneCardPerServerSecondOnTheirPages) {
  std::vector<engine::Guid> leagueEvents;
  EventsManager::Instance().Add<engine::Guid>(RatingPage::LeagueShowPopupEvent,
                                              [&](const engine::Guid& id) { leagueEvents.push_back(id); });
  // Raises the event directly, so no row and no visible rating page are needed.
  auto select = [](const engine::Guid& id, bool isTeam) {
    EventsManager::Instance().Call<engine::Guid, bool, bool>(RatingItemRenderer::OnLeaderItemSelectedEvent, id, isTeam,
                                                             false);
  };
  ASSERT_TRUE(Run([] { return Shown() == NavigationPageTypes::Home; }, 300));
  client.Peer().ClearRequests();
  select(kBold, true);
  RunSeconds(0.5);
  EXPECT_EQ(Sent("Club/GetEnemyTeamDetails"), 0u) << "the home page does not answer selections";

  Goto(NavigationPageTypes::Season);
  ASSERT_TRUE(Run([] { return Shown() == NavigationPageTypes::Season; }, 120));
  // Moves on to a later server second, so the selection made on the home page cannot affect the
  // one that follows.
  RunSeconds(1.1);
  // Two clicks in one server second open one card.
  const std::int64_t second = ::GameTimer::TimeStamp();
  select(kBold, true);
  select(kBold, true);
  // Guards the premise: if the server second had changed between the two selections, two cards
  // would be legitimate and the count below would prove nothing.
  EXPECT_EQ(::GameTimer::TimeStamp(), second);
  ASSERT_TRUE(Run([&] { return Sent("Club/GetEnemyTeamDetails") == 1; })) << "the season page's row";
  // Without a new second the league selection could be dropped by the same limit.
  RunSeconds(1.1);
  select(kLeague, false);
  // Checked without stepping a frame, because a league is passed on as an event within the call.
  // It sends no team request, so the count below stays at 1.
  EXPECT_EQ(leagueEvents, std::vector<engine::Guid>{kLeague});
  RunSeconds(0.5);
  EXPECT_EQ(Sent("Club/GetEnemyTeamDetails"), 1u);
  // The listener writes to the local leagueEvents, while the events manager is shared and outlives
  // this test.
  EventsManager::Instance().RemoveType(RatingPage::LeagueShowPopupEvent);
}

TEST(RatingPageRulesTest, LeagueEventsByPage) {
  using P = NavigationPageTypes;
  struct Case {
    P page;
    bool isRating;
    // Empty for pages on which a league selection raises nothing.
    std::string_view event;
  };
  // Leagues is the one page listed with both flags, and there the flag decides: false gives the
  // ordinary event, true the rating one.
  for (const Case& c : {Case{P::Rating, true, RatingPage::LeagueShowPopupEvent},
                        Case{P::Season, false, RatingPage::LeagueShowPopupEvent},
                        Case{P::Season3X3, false, RatingPage::LeagueShowPopupEvent},
                        Case{P::Party, false, RatingPage::LeagueShowPopupEvent},
                        Case{P::PartyCaptains, true, RatingPage::LeagueShowPopupEvent},
                        Case{P::Leagues, false, RatingPage::LeagueShowPopupEvent},
                        Case{P::Leagues, true, RatingPage::LeagueShowPopupRatingEvent},
                        Case{P::Home, false, {}}, Case{P::Agent, true, {}}}) {
    SCOPED_TRACE(static_cast<int>(c.page));
    EXPECT_EQ(RatingPage::LeagueEventFor(c.page, c.isRating), c.event);
  }
  EXPECT_FALSE(RatingPage::IsSearchText("ab"));
  // Two Cyrillic letters take four bytes in UTF-8, so a byte count would wrongly pass the minimum
  // of three; the three letters below are the shortest text accepted.
  EXPECT_FALSE(RatingPage::IsSearchText("ёж")) << "characters, not bytes";
  EXPECT_TRUE(RatingPage::IsSearchText("ежи"));
}

// 500 teams through a small pool of rows.
class RatingPageLongListTest : public RatingPageScreenTest {
 protected:
  RatingPageLongListTest() : RatingPageScreenTest("ratings-long") {}
};

TEST_F(RatingPageLongListTest, ScrollsToTheLastOfFiveHundredRows) {
  OpenFromHome();
  ASSERT_EQ(page->_recyclingListView->RowCount(), 500);
  // Fewer than 30 objects serve 500 rows, so the last row is shown by binding a pooled object to
  // new data.
  EXPECT_LT(page->_recyclingListView->poolSize(), 30);
  page->_recyclingListView->ScrollToRow(499);
  client.Driver().Step(3);
  // Available only after the scroll and its frames, since a row outside the pool has no object.
  engine::GameObject* last = page->_recyclingListView->RowAt(499);
  ASSERT_NE(last, nullptr);
  auto* row = last->GetComponent<RatingItemRenderer>();
  // Indexes start at 0 and places at 1, so row 499 reads 500. Its logo index is 499 % 20 = 19,
  // which shows that the logo was bound along with the texts.
  EXPECT_EQ(Text(row->_num.Get()), "500");
  EXPECT_EQ(Text(row->_teamName.Get()), "Team 500");
  EXPECT_EQ(row->LastLogo(), 499 % 20);
}

class RatingPageScreenshotTest : public RatingPageScreenTest {
 protected:
  // Releases the render host while the base fixture's client still exists.
  void TearDown() override { host_.reset(); }
  std::unique_ptr<engine::RenderHost> host_;
};

TEST_F(RatingPageScreenshotTest, TheTeamsTabIsDrawn) {
  // Attached before the page opens, so the host is there while the page is being shown.
  host_ = shell_test::AttachRenderHost();
  ASSERT_NE(host_, nullptr);
  OpenFromHome();
  RunSeconds(0.5);  // the rows' appear animation
  const shell_test::Screenshot shot = shell_test::Screenshot::Take(*host_, client.Driver(), "rating-teams");
  ASSERT_FALSE(shot.empty()) << shot.error();
  // Three rows of 1040 x 120 reference pixels, a quarter of that on this surface, partly covered by text.
  const int rowArea = static_cast<int>(RatingStyle::RowWidth * RatingStyle::RowHeight / 4);
  // With rows of 1040 x 120 the limit is 124800 / 4 = 31200 pixels, the area of one row. Three
  // rows cover up to 93600, so texts and logos may hide almost two thirds before the check fails.
  EXPECT_GT(shot.CountColour(RatingStyle::Row), rowArea) << "the rows";
  EXPECT_GT(shot.CountColour(RatingStyle::ToggleOn), 1000) << "the teams tab is on";
}

}  // namespace
}  // namespace social_test
