/*
 * Drives the team info page and its leaderboard tab in a signed-in client whose club details come
 * from a scripted reply. The tests open a tab, wait for the page to fill, then compare label
 * texts, click toggles, links and buttons, and count the requests that follow. Club state, rank
 * and gold are set straight on the team controller, so one client can go through a whole table of
 * cases. The last test needs no client, since it calls the static mapping from a club's rank to
 * its board.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/RichText.h"
#include "shell/navigation/PageNavigatorManager.h"
#include "shell/popups/PopupsManager.h"
#include "shell/settings/GameSettings.h"
#include "home/start/ChangeTeamNamePopup.h"
#include "team/pages/TeamInfoPage.h"
#include "tests/team/pages/TeamPagesFixture.h"

namespace team_test {
namespace {

using peer::ScriptedAnswer;
using Tamvire::Game::NavigationPageTypes;
using Tamvire::Game::PopupType;
using Tamvire::Game::Views::Pages::TeamInfoPage;
using RenamePopup = Tamvire::Game::Popups::ChangeTeamNamePopup;
using Rank = BrelloqDraskel::Data::Enums::RankTypeEnum;
using State = BrelloqDraskel::Data::Enums::GameActionStateEnum;

class TeamInfoPageTest : public TeamPagesTest {
 protected:
  void SetUp() override {
    TeamPagesTest::SetUp();
    // Another player may have chosen a name that looks like rich text.
    std::string club = Fixture("Club/GetTeamDetails");
    const std::string name = "\"Name\": \"Ice Wolves\"";
    // The reply must contain the name exactly as spelled above: if find returned npos, replace
    // would throw std::out_of_range and the test would stop here instead of running with an
    // unchanged name.
    club.replace(club.find(name), name.size(), R"("Name": "<link=x>Ice</link> Wolves")");
    StartClient();
    // The peer belongs to the client, so the route can only be set once StartClient has run.
    // Details may have been loaded during sign-in by then; marking them outdated makes the page
    // ask again and receive the altered club.
    Client().Peer().Route("Club/GetTeamDetails", ScriptedAnswer::Json(200, club));
    Team().NeedUpdateTeamInfo(true);
  }
  static TeamInfoPage& Page() { return *TeamInfoPage::Instance(); }
  static std::string Text(const engine::Handle<engine::Label>& label) { return label->text(); }
};

TEST_F(TeamInfoPageTest, ShowsTheClubsBreakdownEscapedNameAndZeroStatistics) {
  Open(NavigationPageTypes::TeamInfo);
  // The info area becomes active some frames after the tab is opened, and the labels read below
  // belong to it.
  ASSERT_TRUE(StepUntil([] { return Page()._teamInfoArea->activeSelf(); }));
  TeamInfoPage& page = Page();
  EXPECT_EQ(page.RankPosition(), 412);
  ASSERT_TRUE(page._logo->material());
  EXPECT_EQ(page._logo->material()->shaderName(), Tamvire::Game::Settings::GameSettings::Instance()->HsvShader());

  // The name is text, the edit mark the only link.
  const engine::Label& name = *page._teamName;
  EXPECT_EQ(name.PlainText(), "<link=x>Ice</link> Wolves ");
  // Had the name been taken as markup, its link=x would show up here as a run with the link "x".
  for (const engine::RichTextRun& run : name.Runs().runs) {
    EXPECT_TRUE(run.link.empty() || run.link == "team_name_edit") << run.link;
  }

  const std::string base = "Base (Lv. n/a)";
  struct Box {
    std::size_t index;
    std::string label, value;
  };
  // Attack starts at box 0 and defence at box 7, but the lines do not keep the same distance: base
  // is at 2 and 9, structure at 3 and 11, boosters at 6 and 14. A line without a value, such as
  // the hall of fame, still shows its caption beside an empty text.
  for (const Box& box : {Box{0, "Attack:", "1534.6"}, Box{1, "+Arena:", "120.0"}, Box{2, base, "400.0"},
                         Box{3, "+Structure:", "820.3"}, Box{4, "+Hall of fame:", ""},
                         Box{5, "+Trainings:", "150.9"}, Box{6, "+Boosters:", "43.3"},
                         Box{7, "Defence:", "1480.0"}, Box{9, base, "390.7"}, Box{10, "+Equipment:", ""},
                         Box{11, "+Structure:", "801.2"}, Box{14, "+Boosters:", "37.2"}}) {
    SCOPED_TRACE(box.index);
    EXPECT_EQ(Text(page._valueBoxes[box.index].label), box.label);
    EXPECT_EQ(Text(page._valueBoxes[box.index].value), box.value);
  }
  EXPECT_EQ(Text(page._efficiencyBoxes[1].label), "+Efficiency");
  EXPECT_EQ(Text(page._efficiency), "17.5 / 24h.");
  EXPECT_EQ(Text(page._allTimeStatistics[0]),
            "Matches: <color='#FFFFFF'>0</color> <color='#FFFFFF'>(0/0)</color>");
  EXPECT_EQ(Text(page._allTimeStatistics[1]), "Cups: <color='#FFFFFF'>0/0</color>");
  EXPECT_EQ(Text(page._allTimeStatistics[11]), "Quests <color='#FFFFFF'>0</color>");
  EXPECT_EQ(Text(page._hoursPlayOff), "Play-off <color='#FFFFFF'>0/0</color>");
  EXPECT_TRUE(page._allTimeBlock->activeSelf());
  // The all-time block is visible at first; the toggle must hide it and show the hours block in
  // the same step.
  Click(page._hoursToggle->gameObject());
  EXPECT_FALSE(page._allTimeBlock->activeSelf());
  EXPECT_TRUE(page._hoursBlock->activeSelf());

  // Stale details are asked for again on the next frame, only on this tab.
  const std::size_t loads = Client().Peer().Requests("Club/GetTeamDetails").size();
  page.UpdateTeamInfo();
  Settle();
  EXPECT_EQ(Client().Peer().Requests("Club/GetTeamDetails").size(), loads + 1);
  Open(NavigationPageTypes::Leaderboard);
  page.UpdateTeamInfo();
  Settle();
  EXPECT_EQ(Client().Peer().Requests("Club/GetTeamDetails").size(), loads + 1);
}

// The name link and the logo button: a club busy with a match gets the
// alert, a club short of gold the shop, any other the rename popup in the
// matching menu. Training counts as free.
TEST_F(TeamInfoPageTest, NameAndLogoChangesAreGatedByStateAndGold) {
  Open(NavigationPageTypes::TeamInfo);
  ASSERT_TRUE(StepUntil([] { return Page()._teamInfoArea->activeSelf(); }));
  struct Row {
    State state;
    int gold;
    bool logo;
    const char* expect;
  };
  // The busy rows carry 9000 gold, so that only the state can stop them. For the logo, 1999 leads
  // to the shop and 2000 to the popup, which puts the limit at 2000; the name rows, 300 and 9000,
  // merely lie on either side of theirs. As 1999 follows rows with 9000, the table relies on
  // AddGold replacing the balance, not adding to it.
  for (const Row& row : {Row{State::PlayMatch, 9000, false, "alert"}, Row{State::PlayLeagueCup, 9000, true, "alert"},
                         Row{State::None, 1999, true, "shop"}, Row{State::None, 300, false, "shop"},
                         Row{State::Training, 2000, true, "logo"}, Row{State::None, 9000, false, "name"}}) {
    SCOPED_TRACE(std::string(row.expect) + (row.logo ? " logo" : " name"));
    // A shop row leaves another page selected, so each row starts by coming back to this one.
    Open(NavigationPageTypes::TeamInfo);
    Team().CurrentActionState(row.state);
    Team().AddGold(row.gold, 0, false);
    // The opposite menu, so that only the page's choice can set the one expected.
    RenamePopup::nextType = row.logo ? RenamePopup::TypeChange::Name : RenamePopup::TypeChange::Logo;
    if (row.logo) {
      Click(Page()._changeLogoButton->gameObject());
    } else {
      ClickLink(*Page()._teamName, "team_name_edit");
    }
    Frames(2);
    const std::string expect = row.expect;
    // The title is matched in parts, because it carries size markup around or beside the localized
    // text.
    if (expect == "alert") {
      EXPECT_NE(AlertTitle().find(Local("game.main.popup.notchangename")), std::string::npos) << AlertTitle();
      EXPECT_NE(AlertTitle().find("<size=40>"), std::string::npos);
    } else if (expect == "shop") {
      EXPECT_EQ(Selected(), NavigationPageTypes::Shop);
    } else {
      EXPECT_TRUE(PopupOpen(PopupType::ChangeTeamNamePopup));
    }
    if (expect != "alert" && expect != "shop") {
      EXPECT_EQ(RenamePopup::nextType, row.logo ? RenamePopup::TypeChange::Logo : RenamePopup::TypeChange::Name);
    } else {
      EXPECT_FALSE(PopupOpen(PopupType::ChangeTeamNamePopup));
    }
    // A popup left open would still be found by the next row's PopupOpen check and could lie over
    // the button to be clicked.
    CloseAllPopups();
    Frames(10);
  }
}

TEST_F(TeamInfoPageTest, TheLeaderboardOpensTheClubsBoardWithoutBlocking) {
  Open(NavigationPageTypes::TeamInfo);
  // The rank is set before the tab opens, because opening picks the board from it. A beginner club
  // has no board of its own here and lands on the Legend one, at toggle 0.
  Team().TeamData()->rank = Rank::Beginner;
  Open(NavigationPageTypes::Leaderboard);
  TeamInfoPage& page = Page();
  EXPECT_FALSE(page._teamInfoArea->activeSelf());
  EXPECT_EQ(page.CurrentRank(), Rank::Legend);
  EXPECT_EQ(page.LastBoardCode(), "TOTAL_EXP_LB_LEGEND");
  EXPECT_TRUE(page._classToggles[0]->isOn());
  EXPECT_FALSE(Tamvire::Game::Popups::PopupsManager::Instance()->IsFixedPreloader());
  EXPECT_FALSE(Tamvire::Game::Popups::PopupsManager::Instance()->PreloaderShowing());
  EXPECT_EQ(Text(page._levels), "Levels");
  EXPECT_EQ(Text(page._totalTeams), "Teams in total: 0");

  // Opening it again for the same class loads the board again.
  const int loads = page.BoardLoads();
  Open(NavigationPageTypes::TeamInfo);
  Open(NavigationPageTypes::Leaderboard);
  EXPECT_EQ(page.BoardLoads(), loads + 1);

  // Every class change asks for the count of teams again.
  struct Row {
    std::size_t toggle;
    Rank rank;
    const char* code;
  };
  // Toggle 0 is already on, so the rows begin at 3 and return to 0 last. That way each click is a
  // real change of class, and each one must add exactly one count request.
  for (const Row& row : {Row{3, Rank::Professional, "TOTAL_EXP_LB_PROFFESIONAL"},
                         Row{2, Rank::Master, "TOTAL_EXP_LB_MASTER"}, Row{1, Rank::TopStar, "TOTAL_EXP_LB_STAR"},
                         Row{0, Rank::Legend, "TOTAL_EXP_LB_LEGEND"}}) {
    const int counts = page.TotalCountRequests();
    Click(page._classToggles[row.toggle]->gameObject());
    EXPECT_EQ(page.CurrentRank(), row.rank);
    EXPECT_EQ(page.LastBoardCode(), row.code);
    EXPECT_EQ(page.TotalCountRequests(), counts + 1);
  }

  // Near the end of the list 25 more rows are asked for, up to 200.
  for (int i = 0; i < 10; ++i) page._leaderboardScroll->onValueChanged().Invoke({0, 0.2f});
  EXPECT_EQ(page.CurrentMaxLeaderboard(), 200);
  page._leaderboardScroll->onValueChanged().Invoke({0, 0.2f});
  EXPECT_EQ(page.CurrentMaxLeaderboard(), 200);
}

TEST(TeamInfoBoards, EachClassOpensItsToggleAndBoard) {
  struct Row {
    Rank rank;
    int toggle;
    Rank board;
  };
  // Each rank goes through OwnBoard, and the index it returns goes through BoardClass, so both
  // mappings have to agree. Professional gives toggle 3 and index 0, which must lead back to
  // Professional; Beginner gives toggle 0 and index 3, which leads to Legend.
  for (const Row& row : {Row{Rank::Beginner, 0, Rank::Legend}, Row{Rank::Amateur, 0, Rank::Legend},
                         Row{Rank::Professional, 3, Rank::Professional}, Row{Rank::Master, 2, Rank::Master},
                         Row{Rank::TopStar, 1, Rank::TopStar}, Row{Rank::Legend, 0, Rank::Legend},
                         Row{Rank::LegendH, 0, Rank::Legend}}) {
    const TeamInfoPage::BoardChoice choice = TeamInfoPage::OwnBoard(row.rank);
    EXPECT_EQ(choice.toggle, row.toggle) << static_cast<int>(row.rank);
    EXPECT_EQ(TeamInfoPage::BoardClass(choice.index), row.board) << static_cast<int>(row.rank);
    // A toggle passes the board index 3 - toggle.
    EXPECT_EQ(choice.index, 3 - choice.toggle);
  }
}

}  // namespace
}  // namespace team_test
