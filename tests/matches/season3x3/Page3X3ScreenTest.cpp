#include <gtest/gtest.h>

#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RecyclingListView.h"
#include "engine/ui/Toggle.h"
#include "game/matches/SeasonController.h"
#include "matches/pages/PvpMatchPage.h"
#include "matches/season/SeasonBanner.h"
#include "matches/season3x3/Page3X3.h"
#include "common/olymp/OlympPayTokensPopup.h"
#include "matches/season3x3/Season3X3RatingRow.h"
#include "matches/season3x3/Season3X3RewardRow.h"
#include "matches/season3x3/Season3X3SlotRenderer.h"
#include "shell/popups/BasePopup.h"
#include "shell/root/GameRoot.h"
#include "game/team/EPSController.h"
#include "team/renderers/EchelonePlayerRenderer.h"
#include "tests/matches/rooms/RoomsTestSupport.h"
#include "toolkit/events/EventsManager.h"
#include "toolkit/timer/GameTimer.h"
#include "engine/ui/RichText.h"
#include "tests/team/NumberIcon.h"

namespace matches_test {
namespace {

using Tamvire::Game::PopupType;
using Tamvire::Game::Controllers::SeasonController;
using Tamvire::Game::Popups::BasePopup;
using Tamvire::Game::Views::Pages::Page3X3;
using Tamvire::Game::Views::Pages::PvpMatchPage;
using Tamvire::Game::Views::Renderers::Season3X3RatingRow;
using Tamvire::Game::Views::Renderers::Season3X3RewardRow;

constexpr const char* kPlaceholder = "c1000000-0000-4000-8000-0000000000";

// The signed-in client on the 3x3 page, reached by the navigator as the
// home banner does.
class Page3X3ScreenTest : public RoomsClientTest {
 protected:
  void SetUp() override {
    RoomsClientTest::SetUp();
    if (HasFatalFailure()) return;
    season = Tamvire::Game::GameRoot::Instance()->GetController<SeasonController>();
    ASSERT_NE(season, nullptr);
    // The sign-in's own season request may come before the squad it merges
    // the placeholders into; asking again once the squad is there makes the
    // 3x3 team the placeholders whatever the order.
    auto* squad = Tamvire::Game::GameRoot::Instance()->GetController<Tamvire::Game::Controllers::EPSController>();
    ASSERT_NE(squad, nullptr);
    ASSERT_TRUE(Run([&] { return squad->CollectionList && squad->PlayersList; }, 300)) << "the squad";
    bool merged = false;
    season->GetSeasonData(false, true, true, true, [&] { merged = true; });
    ASSERT_TRUE(Run([&] { return merged && season->Model3X3() != nullptr; }, 300)) << "the season from the start";
    client.Peer().ClearRequests();
    // The way a player gets there: the home page's 3x3 banner.
    auto* banner = engine::GameObject::FindObjectOfType<Tamvire::Game::Views::SeasonBanner>(true);
    ASSERT_NE(banner, nullptr);
    ASSERT_TRUE(Run([&] { return Shown() == NavigationPageTypes::Home && banner->_banner3X3->activeInHierarchy(); }, 300))
        << "the 3x3 banner on the home page";
    Click(*banner->_banner3X3);
    ASSERT_TRUE(Run([&] { return Shown() == NavigationPageTypes::Season3X3; }, 120));
    page3x3 = Page3X3::Instance();
    ASSERT_NE(page3x3, nullptr);
    // The page's match request is answered before a test starts: a late
    // answer would set the page's match again after a test's own pushes.
    ASSERT_TRUE(AwaitAnswered("Season/GetCurrentMatch"));
    RunSeconds(0.5);
  }

  Season3X3RewardRow* RewardRow(int id) const {
    for (Season3X3RewardRow* row : page3x3->_rewards) {
      if (row && row->RewardId() == id) return row;
    }
    return nullptr;
  }

  std::vector<Season3X3RatingRow*> RatingRows(engine::RecyclingListView* list) const {
    std::vector<Season3X3RatingRow*> rows;
    for (int i = 0; i < list->RowCount(); ++i) {
      if (engine::GameObject* row = list->RowAt(i)) rows.push_back(row->GetComponent<Season3X3RatingRow>());
    }
    return rows;
  }

  SeasonController* season = nullptr;
  Page3X3* page3x3 = nullptr;
};

TEST_F(Page3X3ScreenTest, ShowsTheTeamAndUpgradesASlot) {
  EXPECT_EQ(Text(page3x3->_tokens), "3/5");
  EXPECT_EQ(Text(page3x3->_section), "Section 2/10");
  EXPECT_FALSE(Text(page3x3->_timerWeek).empty());
  EXPECT_TRUE(page3x3->_timerToken->gameObject().parent()->activeSelf());
  EXPECT_EQ(Text(page3x3->_footballPower), "2 400");
  EXPECT_EQ(Text(page3x3->_physicalForm), "88.5%");
  EXPECT_EQ(Text(page3x3->_courage), "51.0");
  EXPECT_TRUE(page3x3->_courageBlock->activeSelf());
  number_icon_test::ExpectIconBeside(page3x3->_tokens, "tokens");
  number_icon_test::ExpectIconBeside(page3x3->_footballPower, "power");
  number_icon_test::ExpectIconBeside(page3x3->_physicalForm, "physical form");
  number_icon_test::ExpectIconBeside(page3x3->_courage, "courage");
  EXPECT_EQ(Text(page3x3->_statWinsRate), "1.5");
  EXPECT_EQ(Text(page3x3->_statGoalsRate), "0.25");

  // The placeholders in slot order, their levels 1, 2, 1 priced by the next level's row.
  const char* levels[] = {"Lv. 1", "Lv. 2", "Lv. 1"};
  const char* prices[] = {"100", "250", "100"};
  for (int i = 0; i < 3; ++i) {
    Season3X3SlotRenderer* slot = page3x3->_slots[static_cast<std::size_t>(i)];
    ASSERT_NE(slot, nullptr);
    EXPECT_EQ(slot->PlayerId().ToString(), kPlaceholder + std::to_string(70 + i)) << i;
    EXPECT_EQ(Text(slot->_level), levels[i]) << i;
    EXPECT_EQ(Text(slot->_price), prices[i]) << i;
    EXPECT_TRUE(slot->_upgradeSlotBtn->gameObject().activeInHierarchy()) << i;
  }
  EXPECT_EQ(Text(page3x3->_slots[1]->_bonus), "+10%");

  // The stand-in raises slot 0 to level 3: priced by level 4, and the player reloads.
  // The upgrade spends gold without a preloader: taps while its reply is on
  // the way pay nothing more, and the button is locked until then.
  Season3X3SlotRenderer* slot = page3x3->_slots[0];
  peer::ScriptedAnswer held = peer::ScriptedAnswer::Json(200, "3");
  held.hold = "upgrade";
  client.Peer().Route("Season/UpgradeSlot", held);
  Click(slot->_upgradeSlotBtn->gameObject());
  Click(slot->_upgradeSlotBtn->gameObject());
  ASSERT_TRUE(RunUntilSent("Season/UpgradeSlot"));
  RunSeconds(0.5);
  Click(slot->_upgradeSlotBtn->gameObject());
  RunSeconds(0.2);
  EXPECT_FALSE(slot->_upgradeSlotBtn->interactable());
  EXPECT_EQ(client.Peer().Requests("Season/UpgradeSlot").size(), 1u);
  client.Peer().Release("upgrade");
  ASSERT_TRUE(Run([&] { return Text(slot->_level) == "Lv. 3"; }, 300));
  EXPECT_TRUE(slot->_upgradeSlotBtn->interactable());
  const auto upgrades = client.Peer().Requests("Season/UpgradeSlot");
  ASSERT_EQ(upgrades.size(), 1u);
  EXPECT_EQ(upgrades[0].body, "0");
  EXPECT_EQ(Text(slot->_price), "500");
  EXPECT_EQ(Text(slot->_bonus), "+15%");
  ASSERT_TRUE(RunUntilSent("Club/get-playerdetails"));
  const auto details = client.Peer().Requests("Club/get-playerdetails")[0];
  EXPECT_NE((details.query + details.body).find(kPlaceholder + std::string("70")), std::string::npos)
      << details.query << " " << details.body;
}

TEST_F(Page3X3ScreenTest, TakesARewardOnceAndRevealsIt) {
  Click(page3x3->_toggleRewards->gameObject());
  ASSERT_TRUE(page3x3->_goRewardsBlock->activeInHierarchy());
  EXPECT_FALSE(page3x3->_goTeamBlock->activeSelf());
  EXPECT_EQ(Text(page3x3->_progressLabel), "<b>120</b>/<size=27>300</size>");
  RunSeconds(0.6);
  EXPECT_NEAR(page3x3->_progressFill->fillAmount(), 0.4f, 1e-3);
  EXPECT_EQ(Text(page3x3->_marks[0].points), "100");
  EXPECT_EQ(Text(page3x3->_marks[2].points), "300");
  EXPECT_TRUE(page3x3->_stage2Mark->activeSelf());
  EXPECT_FALSE(page3x3->_stage3Mark->activeSelf());
  // Reward 11 is collected and reward 13 waits for the third stage, which is
  // closed; reward 12 is of the open second stage and its level is reached.
  ASSERT_NE(RewardRow(11), nullptr);
  EXPECT_FALSE(RewardRow(11)->_take->gameObject().activeSelf()) << "collected";
  EXPECT_EQ(Text(RewardRow(11)->_state), "OK");
  ASSERT_NE(RewardRow(13), nullptr);
  EXPECT_FALSE(RewardRow(13)->_take->gameObject().activeSelf()) << "the third stage is closed";
  EXPECT_EQ(Text(RewardRow(13)->_state), "LOCKED");

  Season3X3RewardRow* row = RewardRow(12);
  ASSERT_NE(row, nullptr);
  ASSERT_TRUE(row->_take->gameObject().activeSelf());
  Click(row->_take->gameObject());
  RunSeconds(0.2);
  Click(row->_take->gameObject());
  ASSERT_TRUE(Run([&] {
    auto* front = Front();
    return front && front->Type() == PopupType::OpenedStaffPackPopup;
  }, 300)) << "the player of the reward is revealed";
  const auto takes = client.Peer().Requests("Season/TakeReward");
  ASSERT_EQ(takes.size(), 1u) << "the second press within 0.3 s is ignored";
  EXPECT_EQ(takes[0].body, "12");
  EXPECT_FALSE(row->_take->gameObject().activeSelf()) << "the row shows it collected";
}

TEST_F(Page3X3ScreenTest, LeadersTableAndHistoryTabs) {
  Click(page3x3->_toggleToLeaders->gameObject());
  ASSERT_TRUE(Run([&] { return page3x3->Leaders().size() == 3; }, 300));
  client.Driver().Step(2);
  EXPECT_TRUE(page3x3->_leadersContainer->activeSelf());
  EXPECT_FALSE(page3x3->_3X3Container->activeSelf());
  EXPECT_FALSE(page3x3->_spinner->activeSelf());
  auto leaders = RatingRows(page3x3->_recyclingListView);
  ASSERT_EQ(leaders.size(), 3u);
  EXPECT_EQ(Text(leaders[0]->_place), "1");
  EXPECT_EQ(Text(leaders[0]->_name), "Harbour Gulls");
  EXPECT_EQ(Text(leaders[0]->_value), "1660");

  // Club names are other players' text: markup in them is shown, not applied.
  Season3X3RatingRow::Season3X3RatingDto tagged = page3x3->Leaders()[1];
  tagged.TeamName = "<color=red>Ice</color> Wolves";
  leaders[1]->SetModel(tagged, 2);
  EXPECT_EQ(Text(leaders[1]->_name), engine::EscapeRichText(tagged.TeamName));
  EXPECT_NE(Text(leaders[1]->_name), tagged.TeamName);

  Click(page3x3->_openTable->gameObject());
  ASSERT_TRUE(Run([&] { return page3x3->_tableGo->activeSelf(); }, 300));
  client.Driver().Step(2);
  auto table = RatingRows(page3x3->_tableRecyclingListView);
  ASSERT_FALSE(table.empty());
  EXPECT_EQ(Text(table[0]->_value), std::to_string(page3x3->LeadersTable()[0].Points)) << "the week's points";
  Click(page3x3->_tableClose->gameObject());
  EXPECT_FALSE(page3x3->_tableGo->activeSelf());

  Click(page3x3->_toggleToHistory->gameObject());
  ASSERT_TRUE(Run([&] { return page3x3->_historyContent->gameObject().childCount() == 1; }, 300));
  EXPECT_TRUE(page3x3->_historyContainer->activeSelf());
  EXPECT_FALSE(page3x3->_historyEmpty->activeSelf());
  EXPECT_EQ(client.Peer().Requests("Season/GetMatchesHistory").size(), 1u);
}

TEST_F(Page3X3ScreenTest, BuysTokensForGold) {
  Click(page3x3->_buyTokens->gameObject());
  ASSERT_TRUE(Run([&] {
    auto* front = Front();
    return front && front->Type() == PopupType::PayTokents3X3Popup;
  }, 120));
  auto* popup = dynamic_cast<BasePopup*>(Front());
  ASSERT_NE(popup, nullptr);
  auto* chooser = popup->gameObject().GetComponent<Tamvire::Game::Popups::OlympPayTokensPopup>();
  ASSERT_NE(chooser, nullptr);
  RunSeconds(0.2);
  // The chooser starts at one token more than held and goes up to the most.
  EXPECT_EQ(Text(chooser->_tokens), "1") << "one more than the 3 held";
  EXPECT_EQ(Text(chooser->_price), "20");
  EXPECT_TRUE(popup->PopupObject().Find("Popup/TokenHolders/Token 3x3")->activeSelf()) << "the 3x3 art";
  EXPECT_FALSE(popup->PopupObject().Find("Popup/TokenHolders/TokensGreen")->activeSelf());
  Click(chooser->_minus->gameObject());
  EXPECT_EQ(Text(chooser->_tokens), "1");
  Click(chooser->_plus->gameObject());
  Click(chooser->_plus->gameObject());
  EXPECT_EQ(Text(chooser->_tokens), "2") << "no more than is missing of 5";
  // While the purchase waits for its reply the chooser does not open again,
  // so it never offers the tokens being bought.
  peer::ScriptedAnswer held = peer::ScriptedAnswer::Json(200, "5");
  held.hold = "tokens";
  client.Peer().Route("Season/BuyTokens", held);
  Click(popup->_basePopupControls.yesButton->gameObject());
  ASSERT_TRUE(RunUntilSent("Season/BuyTokens"));
  RunSeconds(0.5);
  Click(page3x3->_buyTokens->gameObject());
  RunSeconds(0.2);
  {
    auto* again = Front();
    EXPECT_TRUE(!again || again->Type() != PopupType::PayTokents3X3Popup) << "no second chooser";
  }
  client.Peer().Release("tokens");
  ASSERT_TRUE(Run([&] { return Text(page3x3->_tokens) == "5/5"; }, 300));
  const auto buys = client.Peer().Requests("Season/BuyTokens");
  ASSERT_EQ(buys.size(), 1u);
  EXPECT_EQ(buys[0].body, "2");

  // At the most tokens the button opens nothing.
  RunSeconds(1);
  Click(page3x3->_buyTokens->gameObject());
  auto* front = Front();
  EXPECT_TRUE(!front || front->Type() != PopupType::PayTokents3X3Popup);
}

// Lists the server leaves out or sends short leave their texts empty; a
// track without levels leaves the bar empty instead of dividing by zero.
TEST_F(Page3X3ScreenTest, ShortOrMissingListsLeaveTheirPartsEmpty) {
  auto& model = *season->Model3X3();
  model.SlotLevels = std::make_shared<std::vector<int>>(std::vector<int>{2});
  model.SlotBonuses = nullptr;
  model.SlotRoles = nullptr;
  model.PointsRate = std::make_shared<std::vector<double>>(std::vector<double>{0.5});
  ZRTools::EventsSystem::EventsManager::Instance().Call(Page3X3::EventUpdateTeam);
  EXPECT_EQ(Text(page3x3->_slots[0]->_level), "Lv. 2");
  EXPECT_EQ(Text(page3x3->_slots[0]->_price), "250");
  EXPECT_EQ(Text(page3x3->_slots[0]->_bonus), "");
  EXPECT_EQ(Text(page3x3->_slots[1]->_level), "");
  EXPECT_FALSE(page3x3->_slots[1]->_upgradeSlotBtn->gameObject().activeSelf());
  EXPECT_FALSE(page3x3->_slots[1]->_goMax->activeSelf()) << "an unknown level is no maximum";
  EXPECT_EQ(Text(page3x3->_statWinsRate), "0.5");
  EXPECT_EQ(Text(page3x3->_statMatchesRate), "");

  model.RewardLevels = std::make_shared<std::vector<int>>();
  model.Rewards->resize(1);
  Click(page3x3->_toggleRewards->gameObject());
  RunSeconds(0.6);
  EXPECT_EQ(Text(page3x3->_progressLabel), "<b>0</b>/<size=27>0</size>");
  EXPECT_FLOAT_EQ(page3x3->_progressFill->fillAmount(), 0);
  EXPECT_TRUE(page3x3->_rewards[0]->gameObject().activeSelf());
  EXPECT_FALSE(page3x3->_rewards[1]->gameObject().activeSelf()) << "rows without a reward are left out";
}

// A token time in the past reloads the page once; the reload brings a new time.
TEST_F(Page3X3ScreenTest, TokenCountdownBelowZeroReloadsOnce) {
  client.Peer().ClearRequests();
  season->Model3X3()->NextTokenTime = GameTimer::ToDateTime(GameTimer::TimeStamp() - 5);
  ASSERT_TRUE(Run([&] { return page3x3->ManualUpdateSent(); }, 120)) << "the next tick reloads";
  // The ticks while the reload is out start no other one.
  RunSeconds(2);
  ASSERT_TRUE(Run([&] { return !page3x3->ManualUpdateSent() && client.Answered(); }, 300)) << "the reload's reply";
  RunSeconds(2);
  ASSERT_TRUE(Run([&] { return client.Answered(); }, 300));
  EXPECT_EQ(client.Peer().Requests("Season/GetSeason").size(), 1u);
  EXPECT_FALSE(page3x3->ManualUpdateSent());
  EXPECT_GT(GameTimer::ToUnixTimeStamp(*season->Model3X3()->NextTokenTime), GameTimer::TimeStamp());
}

TEST_F(Page3X3ScreenTest, PowerPushesChangeOnlyBeyondTheirThresholds) {
  client.Peer().Hub().Push("UpdateSeason3X3TeamPowerMessage", "[{\"FootballPower\":2400.8,\"MediaPower\":90.0}]");
  ASSERT_TRUE(Run([&] { return Text(page3x3->_physicalForm) == "90.0%"; }, 200));
  EXPECT_EQ(Text(page3x3->_footballPower), "2 400");
  EXPECT_DOUBLE_EQ(season->Model3X3()->TotalFootballPower, 2400);
  client.Peer().Hub().Push("UpdateSeason3X3TeamPowerMessage", "[{\"FootballPower\":2500,\"AverageCourage\":0.04}]");
  ASSERT_TRUE(Run([&] { return Text(page3x3->_footballPower) == "2 500"; }, 200));
  EXPECT_EQ(Text(page3x3->_courage), "0.0");
  EXPECT_FALSE(page3x3->_courageBlock->activeSelf()) << "courage shows only above 0";
}

// The attack's match is pushed: the live page plays it in cup mode, its end
// shows the result popup, and the popup goes back to the 3x3 page.
TEST_F(Page3X3ScreenTest, APushedMatchPlaysAndItsResultReturnsToThePage) {
  bool attacked = false;
  season->Attack(engine::Guid::Parse("7a1b2c3d-4e5f-4a6b-8c7d-9e0f1a2b3c4d"), [&](bool ok) { attacked = ok; });
  ASSERT_TRUE(RunWithin([&] { return Shown() == NavigationPageTypes::Match; })) << "the hub's match begin";
  auto* live = engine::GameObject::FindObjectOfType<PvpMatchPage>(true);
  ASSERT_NE(live, nullptr);
  ASSERT_NE(live->CurrentMatch(), nullptr);
  EXPECT_EQ(live->CurrentMatch()->Id.ToString(), "3c1d0003-0000-4000-8000-000000000003");
  ASSERT_NE(page3x3->CurrentMatch(), nullptr);
  EXPECT_TRUE(attacked);
  EXPECT_TRUE(RunUntilSent("Account/current-time")) << "the clock again";

  ASSERT_TRUE(Run([&] {
    auto* front = Front();
    return front && front->Type() == PopupType::MatchWinLoosePopup;
  }, 2500, 0.1)) << "the result";
  EXPECT_EQ(page3x3->CurrentMatch(), nullptr);
  auto* popup = dynamic_cast<BasePopup*>(Front());
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(Text(popup->_basePopupControls.title.Get()), "VICTORY");
  EXPECT_EQ(Text(popup->_basePopupControls.winTextField.Get()), "3 : 2");
  ASSERT_FALSE(popup->_basePopupControls.controls.empty());
  EXPECT_EQ(Text(popup->_basePopupControls.controls[0]->_label.Get()), "1512 (+12)");

  // Half a second later: the statistics and the season again.
  client.Peer().ClearRequests();
  // Bounded by real time: the statistics reply may be slow on a busy machine.
  ASSERT_TRUE(RunWithin([&] { return Text(page3x3->_statMatches) == "Matches: 10"; }));
  EXPECT_EQ(Text(page3x3->_statWins), "Wins: 4");
  EXPECT_EQ(client.Peer().Requests("Club/get-user-statistic").size(), 1u);
  EXPECT_GE(client.Peer().Requests("Season/GetSeason").size(), 1u);
  EXPECT_TRUE(season->NeedUpdateMatchHistory) << "the history is read again";

  Click(popup->_basePopupControls.yesButton->gameObject());
  ASSERT_TRUE(Run([&] { return Shown() == NavigationPageTypes::Season3X3; }, 120));
  RunSeconds(0.5);
  auto* front = Front();
  EXPECT_TRUE(!front || front->Type() != PopupType::MatchWinLoosePopup);
}

}  // namespace
}  // namespace matches_test
