/*
 * Drives the party page through the server scenarios party-none, party-member, party-not-leader
 * and party-ladder, each behind a small fixture class. Open() signs in, shows the page and returns
 * once the page's GetParty answer is in. A test then taps controls or pushes hub messages and
 * follows the result in the request log, the popup stack and the page's blocks. Some tests also
 * change the controller's Party record or the peer's routed answers, and there the order matters:
 * a route has to stand before the action that makes the client ask. Most waits are bounded by a
 * number of frames.
 */
#include <gtest/gtest.h>

#include "team/renderers/ConsumablesItemRenderer.h"

#include <memory>
#include <string>
#include <vector>

#include "app/ScreenOpenStep.h"
#include "app/composition/ClientComposition.h"
#include "data/json/Json.h"
#include "competitions/leagues/InviteItemRenderer.h"
#include "common/renderers/RatingItemRenderer.h"
#include "competitions/leagues/LeagueInfoPopup.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"
#include "engine/ui/UiSystem.h"
#include "game/party/PartyController.h"
#include "game/team/TeamController.h"
#include "party/page/PartyPage.h"
#include "progression/rush/RushRewardRenderer.h"
#include "shell/navigation/PageNavigatorManager.h"
#include "shell/popups/BasePopup.h"
#include "shell/popups/PopupsManager.h"
#include "shell/root/GameRoot.h"
#include "shell/session/GameData.h"
#include "shell/scenes/OpenScreenRegistry.h"
#include "tests/harness/ShellHarness.h"
#include "tests/harness/SignedInClientTest.h"
#include "toolkit/events/EventsManager.h"
#include "toolkit/locale/LocaleManager.h"
#include "toolkit/timer/GameTimer.h"

// The party page in the signed-in client against the stand-in server,
// opened as --open does and driven by pointer events.
namespace party_test {
namespace {

using Tamvire::Game::NavigationPageTypes;
using Tamvire::Game::ScreenName;
using Tamvire::Game::Controllers::PartyController;
using Tamvire::Game::Navigation::PageNavigatorManager;
using Tamvire::Game::Popups::BasePopup;
using Tamvire::Game::Popups::PopupsManager;
using Tamvire::Game::Views::Pages::PartyPage;
using Tamvire::Game::Views::Renderers::InviteItemRenderer;

std::string Text(std::string_view key) { return ZRTools::Localization::LocaleManager::Instance().GetText(key); }

// Each test signs in when it opens the page, at the stand-in's default clock.
class PartyPageTest : public hockey_test::SignedInClientTest {
 protected:
  explicit PartyPageTest(std::string scenario) : SignedInClientTest(std::move(scenario)) {}
  // Keeps the base SetUp, which signs in, from running. A test can then sign in itself and route
  // answers before the page loads, as AFailedLoadEndsTheLoadingState does.
  void SetUp() override {}
  // Signs in and opens the page, then waits for the page's own load.
  void Open() {
    SignIn();
    if (HasFatalFailure()) return;
    // Drops what the sign-in asked for, so the wait for Party/GetParty below can only be met by a
    // later request.
    client.Peer().ClearRequests();
    app::ScreenOpenStep step(ScreenName::Page(NavigationPageTypes::Party));
    ASSERT_TRUE(client.StepUntil([&step] {
      step.AfterFrame();
      return !step.Pending();
    }, 400));
    ASSERT_EQ(step.state(), app::ScreenOpenStep::State::Shown) << step.Error();
    page = PartyPage::Instance();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(client.StepUntilRequested("Party/GetParty"));
    // The request being logged doesn't mean it was answered. This static flag falls when the load
    // ends, whether it succeeded or failed, so the blocks aren't judged before that.
    ASSERT_TRUE(client.StepUntil([] { return !PartyPage::LoopLockIsLoading; }, 400)) << "the load answered";
    client.Driver().Step(5);
  }
  void Click(const engine::GameObject& object) {
    ASSERT_TRUE(object.activeInHierarchy()) << object.name() << " is not shown";
    client.Driver().Step(20);
    Tap(object);
  }
  template <class T>
  void Click(const engine::Handle<T>& part) {
    ASSERT_TRUE(part);
    Click(part->gameObject());
  }
  // Gives the shown invitation rows of a list in child order. Hidden children are skipped, so the
  // size of the result is the number of invitations on show.
  static std::vector<InviteItemRenderer*> Rows(engine::RectTransform& list) {
    std::vector<InviteItemRenderer*> rows;
    for (int i = 0; i < list.gameObject().childCount(); ++i) {
      engine::GameObject* child = list.gameObject().GetChild(i);
      if (child == nullptr || !child->activeSelf()) continue;
      if (auto* row = child->GetComponent<InviteItemRenderer>()) rows.push_back(row);
    }
    return rows;
  }
  // Null when there is no manager, when the stack is empty and also when the front popup isn't a
  // BasePopup, so a wait for non-null is a wait for a popup of that base.
  BasePopup* FrontPopup() const {
    PopupsManager* popups = PopupsManager::Instance();
    return popups != nullptr && !popups->Stack().empty() ? dynamic_cast<BasePopup*>(popups->Stack().front()) : nullptr;
  }
  static NavigationPageTypes Selected() { return PageNavigatorManager::Instance()->SelectedPage(); }

  // Set by Open(), or by a test that opens the page itself; null until then. The page isn't owned
  // here.
  PartyPage* page = nullptr;
};

class PartyNone : public PartyPageTest {
 protected:
  PartyNone() : PartyPageTest("party-none") {}
};

TEST_F(PartyNone, TheReceivedInvitationsListAndAnAcceptedOneMakesAMember) {
  Open();
  EXPECT_EQ(Selected(), NavigationPageTypes::Party);
  ASSERT_TRUE(page->_noPartyBlock->activeSelf());
  EXPECT_FALSE(page->_memberBlock->activeSelf());
  auto rows = Rows(*page->_receivedList);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0]->_name->text(), engine::EscapeRichText("Polar <i>Union</i>")) << "another party's name";
  EXPECT_FALSE(page->_receivedEmpty->activeSelf());

  client.Peer().ClearRequests();
  Click(rows[0]->_accept);
  ASSERT_TRUE(client.StepUntilRequested("Party/AcceptInvite"));
  // The body is a bare JSON string, hence the inner quotes, holding the id of the first
  // invitation.
  EXPECT_EQ(client.Peer().Requests("Party/AcceptInvite").front().body, "\"3e100000-0000-4000-8000-000000000001\"");
  ASSERT_TRUE(client.StepUntil([&] { return page->_memberBlock->activeSelf(); }, 400));
  ASSERT_TRUE(client.StepUntilRequested("Chat/GetPartyChatHistory")) << "the new party's chat is loaded";
  EXPECT_FALSE(page->_noPartyBlock->activeSelf());
  EXPECT_EQ(page->_name->text(), "Ice Wolves");
  EXPECT_EQ(page->_membersCount->text(), "1/3");
  EXPECT_TRUE(page->_invitesButton->gameObject().activeSelf()) << "the fixture's party is led by the user";

  // The leader selects the offered mission after a confirmation.
  ASSERT_TRUE(page->_missionsBlock->activeSelf());
  auto& card = *page->_missionCards[0];
  ASSERT_TRUE(card.gameObject().activeSelf());
  // One mission is on offer, so the second card slot stays hidden rather than showing an empty
  // card.
  EXPECT_FALSE(page->_missionCards[1]->gameObject().activeSelf());
  // The offered card shows the full duration, 90 minutes written as a time span; a running
  // mission's card shows the time left instead.
  EXPECT_EQ(card._duration->text(), "01:30:00");
  EXPECT_EQ(card._experience->text(), "100");
  EXPECT_EQ(card._material->text(), "5 - 10 (" + Text("party.mission.chance") + " 50%)");
  EXPECT_TRUE(card._tasks[0]->gameObject().activeSelf());
  client.Peer().ClearRequests();
  Click(card.gameObject());
  ASSERT_TRUE(client.StepUntil([&] { return FrontPopup() != nullptr; }, 100));
  EXPECT_EQ(FrontPopup()->_basePopupControls.title->text(), Text("party.confirm.takeMission"));
  // The popup can be on the stack before its buttons are on screen, and Click asserts that its
  // target is active, so the button gets a wait of its own.
  ASSERT_TRUE(client.StepUntil([&] { return FrontPopup()->_basePopupControls.yesButton->gameObject().activeInHierarchy(); }, 100));
  Click(FrontPopup()->_basePopupControls.yesButton->gameObject());
  ASSERT_TRUE(client.StepUntilRequested("Party/SelectMission"));
  EXPECT_EQ(client.Peer().Requests("Party/SelectMission").front().body, "1");
  ASSERT_TRUE(client.StepUntil([&] { return !page->_missionsBlock->activeSelf(); }, 400)) << "a mission runs now";
}

TEST_F(PartyNone, ADeclinedInvitationGoesAndAPushedOneArrives) {
  Open();
  client.Peer().ClearRequests();
  Click(Rows(*page->_receivedList)[1]->_decline);
  // Declining a received invitation goes out as CancelInvite, the same request the leader's
  // withdrawal of a sent one uses.
  ASSERT_TRUE(client.StepUntilRequested("Party/CancelInvite"));
  EXPECT_EQ(client.Peer().Requests("Party/CancelInvite").front().body, "\"3e100000-0000-4000-8000-000000000002\"");
  ASSERT_TRUE(client.StepUntil([&] { return Rows(*page->_receivedList).size() == 1u; }, 400));

  ASSERT_TRUE(client.Peer().Hub().PushFixture("PartyNewInvite")) << "a captain party's: nothing changes";
  ASSERT_TRUE(client.Peer().Hub().Push("PartyNewInvite",
                                       R"([{"Id": "3e100000-0000-4000-8000-000000000009", "PartyName": "Late Crew"}, false])"));
  // One row is left after the decline, so the count goes from 1 to 2. The name checked next shows
  // that the added row is the second push and not the captain party's.
  ASSERT_TRUE(client.StepUntil([&] { return Rows(*page->_receivedList).size() == 2u; }, 400));
  EXPECT_EQ(Rows(*page->_receivedList)[1]->_name->text(), "Late Crew");
}

class PartyMember : public PartyPageTest {
 protected:
  PartyMember() : PartyPageTest("party-member") {}
};

TEST_F(PartyMember, TheLeaderSeesTheCountTheSentInvitationsAndLeavesHome) {
  Open();
  ASSERT_TRUE(page->_memberBlock->activeSelf());
  EXPECT_EQ(page->_name->text(), "Ice Wolves");
  EXPECT_EQ(page->_membersCount->text(), "3/3");
  ASSERT_TRUE(page->_invitesButton->gameObject().activeSelf());

  Click(page->_invitesButton);
  ASSERT_TRUE(page->_invitesBlock->activeSelf());
  EXPECT_FALSE(page->_memberBlock->activeSelf());
  // With 3 of 3 members no place is free, so the count reads 0, though one invitation is still
  // out.
  EXPECT_EQ(page->_freeCount->text(),
            ZRTools::Localization::LocaleManager::Instance().GetText("leagues.invites.freeCount", {0}));
  EXPECT_EQ(page->_sentCount->text(),
            ZRTools::Localization::LocaleManager::Instance().GetText("leagues.invites.sentCount", {1}));
  const auto sent = Rows(*page->_sentList);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0]->_name->text(), "North Stars");

  // Withdrawing asks first.
  client.Peer().ClearRequests();
  Click(sent[0]->_cancel);
  ASSERT_TRUE(client.StepUntil([&] { return FrontPopup() != nullptr; }, 100));
  EXPECT_EQ(FrontPopup()->_basePopupControls.title->text(), Text("leagues.popups.cancelInvite"));
  ASSERT_TRUE(client.StepUntil([&] { return FrontPopup()->_basePopupControls.yesButton->gameObject().activeInHierarchy(); }, 100));
  Click(FrontPopup()->_basePopupControls.yesButton->gameObject());
  ASSERT_TRUE(client.StepUntilRequested("Party/CancelInvite"));
  ASSERT_TRUE(client.StepUntil([&] { return page->_sentEmpty->activeSelf(); }, 400));

  // Leaving goes home once the server agrees.
  page->FillPage();
  // The page was still on the invitations block, and Click fails on a control that isn't shown;
  // FillPage draws the member state again so the settings can be reached.
  Click(page->_settingsButton);
  ASSERT_TRUE(page->_settingsBlock->activeSelf());
  Click(page->_exit);
  ASSERT_TRUE(client.StepUntil([&] { return FrontPopup() != nullptr; }, 100));
  EXPECT_EQ(FrontPopup()->_basePopupControls.title->text(), Text("party.popups.confirmExit"));
  ASSERT_TRUE(client.StepUntil([&] { return FrontPopup()->_basePopupControls.yesButton->gameObject().activeInHierarchy(); }, 100));
  Click(FrontPopup()->_basePopupControls.yesButton->gameObject());
  ASSERT_TRUE(client.StepUntilRequested("Party/Exit"));
  ASSERT_TRUE(client.StepUntil([] { return Selected() == NavigationPageTypes::Home; }, 400));
  // The controller's record has to be dropped as well, or the client would still hold the party
  // after leaving it.
  EXPECT_EQ(Tamvire::Game::GameRoot::Instance()->GetController<PartyController>()->Party, nullptr);
}


TEST_F(PartyMember, APartyRowOpensThatPartysInformation) {
  Open();
  client.Peer().ClearRequests();
  // The event is raised by hand with the party's id, so no list has to be on screen. The
  // leaderboard test covers the tap on a row, which ends in the same request.
  ZRTools::EventsSystem::EventsManager::Instance().Call<engine::Guid>(
      PartyPage::PartyPopupEvent, engine::Guid::Parse("3c000000-0000-4000-8000-000000000001"));
  ASSERT_TRUE(client.StepUntilRequested("Party/GetOtherParty"));
  EXPECT_EQ(client.Peer().Requests("Party/GetOtherParty").front().body, "\"3c000000-0000-4000-8000-000000000001\"");
  ASSERT_TRUE(client.StepUntil([&] { return FrontPopup() != nullptr; }, 400));
  EXPECT_EQ(FrontPopup()->Type(), Tamvire::Game::PopupType::PartyInfoPopup);
  EXPECT_EQ(dynamic_cast<Tamvire::Game::Popups::LeagueInfoPopup*>(FrontPopup())->_title->text(), "Polar Union");
}

TEST_F(PartyMember, TheCurrencyPushSetsThePartyMaterialWhenItCarriesIt) {
  Open();
  auto* teams = Tamvire::Game::GameRoot::Instance()->GetController<Tamvire::Game::Controllers::TeamController>();
  ASSERT_TRUE(client.Peer().Hub().Push("UpdateCurrencies", R"([{"PartyMaterial": 77}])"));
  // The header follows the push directly on the missions tab. While the ladder is shown it is held
  // back, as the test of the taken rewards checks.
  ASSERT_TRUE(client.StepUntil([&] { return page->_material->text() == "77"; }, 400));
  EXPECT_EQ(teams->TeamData()->material(), 77);
  ASSERT_TRUE(client.Peer().Hub().Push("UpdateCurrencies", R"([{"Gold": 5}])"));
  ASSERT_TRUE(client.Peer().Hub().Push("UpdateCurrencies", R"([{"PartyMaterial": 78}])"));
  ASSERT_TRUE(client.StepUntil([&] { return page->_material->text() == "78"; }, 400)) << "the one without it changed nothing";
}

TEST_F(PartyMember, AFailedLoadEndsTheLoadingState) {
  SignIn();
  if (HasFatalFailure()) return;
  // Set after the sign-in and before GoHere(), so that it is the page's own load that fails.
  // Open() would leave no room between the two.
  client.Peer().Route("Party/GetParty", peer::ScriptedAnswer::BadRequest({{"", {"whatever"}}}));
  PageNavigatorManager::Instance()->GotoPage(NavigationPageTypes::Party);
  page = PartyPage::Instance();
  ASSERT_NE(page, nullptr);
  page->GoHere();
  // No frame has been stepped since GoHere(), so the flag has to be set within the call itself.
  EXPECT_TRUE(PartyPage::LoopLockIsLoading);
  ASSERT_TRUE(client.StepUntilRequested("Party/GetParty"));
  ASSERT_TRUE(client.StepUntil([] { return !PartyPage::LoopLockIsLoading; }, 400));
  // The scenario's party arrives with the GetParty answer. That failed, so the page keeps showing
  // what it knew from signing in: no party.
  EXPECT_TRUE(page->_noPartyBlock->activeSelf()) << "the sign-in's record stays on show";
  EXPECT_TRUE(page->_toggleMissions->interactable()) << "the tabs are given back";
}

TEST_F(PartyMember, TheRunningMissionShowsEachMembersProgressInIdOrder) {
  Open();
  ASSERT_TRUE(page->_selectedBlock->activeSelf());
  EXPECT_FALSE(page->_missionsBlock->activeSelf());
  std::vector<std::string> names;
  for (const auto& row : page->_memberRows) names.push_back(row->_teamName->text());
  EXPECT_EQ(names, (std::vector<std::string>{engine::EscapeRichText("Bay <b>Sharks</b>"), "Cold Foxes", "Ice Wolves"}));
  // Builds the expected rich text: progress(4, 10) gives a bold 4, a slash and a smaller,
  // half-transparent 10.
  const auto progress = [](int done, int goal) {
    return "<b>" + std::to_string(done) + "</b>/<size=27><color=#ffffff80>" + std::to_string(goal) + "</color></size>";
  };
  EXPECT_EQ(page->_memberRows[0]->_task->_progress->text(), progress(4, 10));
  EXPECT_EQ(page->_memberRows[1]->_task->_progress->text(), progress(5, 5)) << "7 matches against 5 show the goal";
  EXPECT_EQ(page->_memberRows[2]->_task->_progress->text(), progress(2, 5));

  // Another member's row opens that club's card; the own row does nothing.
  client.Peer().ClearRequests();
  // Row 2 is Ice Wolves, the user's own club. Nothing is expected to happen, so the test can't
  // wait for an event and runs 30 frames before it looks at the log.
  Click(page->_memberRows[2]->gameObject());
  client.StepFrames(30);
  EXPECT_TRUE(client.Peer().Requests("Club/GetEnemyTeamDetails").empty());
  Click(page->_memberRows[0]->gameObject());
  ASSERT_TRUE(client.StepUntilRequested("Club/GetEnemyTeamDetails"));
  EXPECT_EQ(client.Peer().Requests("Club/GetEnemyTeamDetails").front().body,
            "\"3d000000-0000-4000-8000-000000000002\"");
}

TEST_F(PartyMember, TheRunningMissionsCardCountsDownAndListsItsRewards) {
  Open();
  ASSERT_TRUE(page->_selectedCard);
  auto& card = *page->_selectedCard;
  ASSERT_TRUE(card.gameObject().activeInHierarchy());
  EXPECT_TRUE(card.IsSelected());
  EXPECT_FALSE(card._tasksBlock->activeSelf()) << "the selected form has no task lines";
  EXPECT_TRUE(card._selectedBlock->activeSelf());
  EXPECT_EQ(card._name->text(), Text("party.mission.1"));
  const auto& end = Tamvire::Game::GameRoot::Instance()->GetController<PartyController>()->Party->MissionEnd;
  ASSERT_TRUE(end.has_value());
  // Gives the two checks below their meaning: with about an hour left, a correct card shows
  // neither the 90-minute duration nor zero.
  const std::int64_t left = GameTimer::TimeLeftSeconds(GameTimer::ToUnixTimeStamp(*end));
  EXPECT_GT(left, 3000) << "the fixture's mission ends in an hour";
  EXPECT_NE(card._duration->text(), "01:30:00") << "the remaining time, not the duration";
  EXPECT_NE(card._duration->text(), GameTimer::GetGameTimeStringLong(0));

  // A tap on the running card selects nothing; its help lists the rewards.
  client.Peer().ClearRequests();
  Click(card.gameObject());
  // Twenty frames give a confirmation, such as the offered card opens, time to appear before its
  // absence is checked.
  client.StepFrames(20);
  EXPECT_EQ(FrontPopup(), nullptr);
  Click(card._help);
  ASSERT_TRUE(client.StepUntil([&] { return FrontPopup() != nullptr; }, 100));
  EXPECT_EQ(FrontPopup()->Type(), Tamvire::Game::PopupType::BigAlertPopup);
  // The rewards text is passed in as the popup's title, so one of its entries is searched for
  // there.
  EXPECT_NE(FrontPopup()->_basePopupControls.title->text().find("<sprite name=\"money\">500"), std::string::npos);
  EXPECT_FALSE(FrontPopup()->_basePopupControls.yesButton->gameObject().activeSelf());
}

// A mission end far beyond the card's bound reads 0 and reloads once at
// once, then on the back-off while the answers keep it there.
TEST_F(PartyMember, AFarMissionEndReloadsOnceThenBacksOff) {
  Open();
  auto* controller = Tamvire::Game::GameRoot::Instance()->GetController<PartyController>();
  const engine::DateTime farEnd = GameTimer::ToDateTime(GameTimer::TimeStamp() + std::int64_t{200} * 86400);
  // A copy, so that the routed answer matches the live party in all but the mission's end. Each
  // reload then brings the far end back, which keeps the back-off going.
  auto party = *controller->Party;
  party.MissionEnd = farEnd;
  client.Peer().Route("Party/GetParty", peer::ScriptedAnswer::Json(200, data::json::Serialize(party)));
  client.Peer().ClearRequests();
  // Changed last, once the route stands and the log is empty. The test raises no event: the client
  // has to notice the new end in the record by itself while frames run.
  controller->Party->MissionEnd = farEnd;
  ASSERT_TRUE(client.StepUntilRequested("Party/GetParty"));
  // The far end isn't shown as 200 days; the card reads the same as for a time that has run out.
  EXPECT_EQ(page->_selectedCard->_duration->text(), GameTimer::GetGameTimeStringLong(0));
  // Taken at the first request; the pauses are measured in game time from here: 2 s to the second
  // and 2 + 4 = 6 s to the third.
  const std::int64_t first = GameTimer::TimeStamp();
  ASSERT_TRUE(client.StepUntil([&] { return client.Peer().Requests("Party/GetParty").size() == 2u; }, 900));
  EXPECT_GE(GameTimer::TimeStamp() - first, 2) << "the second reload waits for the back-off";
  ASSERT_TRUE(client.StepUntil([&] { return client.Peer().Requests("Party/GetParty").size() == 3u; }, 1500));
  EXPECT_GE(GameTimer::TimeStamp() - first, 6) << "then 4 s more";
}

TEST_F(PartyMember, TheTabsSwitchBlocksAndTheWeekShowsTheLeaderboardWithItsPrizes) {
  using Tamvire::Game::Views::Renderers::RatingItemRenderer;
  Open();
  EXPECT_TRUE(page->_toggleMissions->isOn());
  EXPECT_TRUE(page->_missionsTab->activeSelf());
  EXPECT_TRUE(page->_toggleWeek->interactable()) << "the load gave the tabs back";

  client.Peer().ClearRequests();
  Click(page->_toggleWeek);
  ASSERT_TRUE(client.StepUntilRequested("Party/GetWeek"));
  // The request comes before its rows are there, so the table's size tells when the answer has
  // been drawn.
  ASSERT_TRUE(client.StepUntil([&] { return page->_weekLeadersTable->RowCount() == 2; }, 400));
  EXPECT_TRUE(page->_weekBlock->activeSelf());
  EXPECT_FALSE(page->_missionsTab->activeSelf());
  EXPECT_TRUE(page->_weekLeaders->activeSelf());
  EXPECT_FALSE(page->_weekLadder->activeSelf());
  client.Driver().Step(5);
  auto* first = page->_weekLeadersTable->RowAt(0)->GetComponent<RatingItemRenderer>();
  auto* own = page->_weekLeadersTable->RowAt(1)->GetComponent<RatingItemRenderer>();
  ASSERT_TRUE(first->Party().has_value());
  EXPECT_EQ(first->Party()->Name, "Polar Union");
  EXPECT_FALSE(first->_selection->enabled());
  EXPECT_TRUE(own->_selection->enabled()) << "the own party is marked";

  // The prizes help: place 1, then the bands 2-3 and 4-10.
  Click(page->_prizesHelp);
  ASSERT_TRUE(client.StepUntil([&] { return FrontPopup() != nullptr; }, 100));
  const std::string prizes = FrontPopup()->_basePopupControls.title->text();
  const auto& locale = ZRTools::Localization::LocaleManager::Instance();
  EXPECT_NE(prizes.find(locale.GetText("party.week.prizesLine1", {1, 50})), std::string::npos) << prizes;
  // The arguments are first place, amount, last place: places 2 to 3 get 30 and places 4 to 10 get
  // 10.
  EXPECT_NE(prizes.find(locale.GetText("party.week.prizesLine2", {2, 30, 3})), std::string::npos) << prizes;
  EXPECT_NE(prizes.find(locale.GetText("party.week.prizesLine2", {4, 10, 10})), std::string::npos) << prizes;
  EXPECT_FALSE(FrontPopup()->_basePopupControls.yesButton->gameObject().activeSelf());
  // Closed through the no button, since yes is hidden. The stack must be empty again, or the later
  // wait for a popup would be met by this one.
  Click(FrontPopup()->_basePopupControls.noButton->gameObject());
  ASSERT_TRUE(client.StepUntil([&] { return FrontPopup() == nullptr; }, 200));

  // A row opens that party's information.
  client.Peer().ClearRequests();
  Click(*page->_weekLeadersTable->RowAt(0));
  ASSERT_TRUE(client.StepUntilRequested("Party/GetOtherParty"));
  EXPECT_EQ(client.Peer().Requests("Party/GetOtherParty").front().body, "\"3c000000-0000-4000-8000-000000000001\"");
  ASSERT_TRUE(client.StepUntil([&] { return FrontPopup() != nullptr; }, 400));
  EXPECT_EQ(FrontPopup()->Type(), Tamvire::Game::PopupType::PartyInfoPopup);
  Tamvire::Game::Popups::PopupsManager::Instance()->RemovePopup(FrontPopup(), true);
  ASSERT_TRUE(client.StepUntil([&] { return FrontPopup() == nullptr; }, 200));

  // The chat tab loads the party's history; the talent tab hides the three blocks.
  client.Peer().ClearRequests();
  Click(page->_toggleChat);
  ASSERT_TRUE(client.StepUntilRequested("Chat/GetPartyChatHistory"));
  EXPECT_TRUE(page->_chatBlock->activeSelf());
  EXPECT_FALSE(page->_weekBlock->activeSelf());
  // No wait follows this tap: the switch of blocks depends on no server answer.
  Click(page->_toggleTalents);
  EXPECT_FALSE(page->_chatBlock->activeSelf());
  EXPECT_FALSE(page->_missionsTab->activeSelf());
  Click(page->_toggleMissions);
  EXPECT_TRUE(page->_missionsTab->activeSelf());
  EXPECT_TRUE(page->_selectedBlock->activeSelf());
}

TEST_F(PartyMember, TheTalentTabListsTheFreeExcellenceCardsAndTakesANewOne) {
  Open();
  auto* teams = Tamvire::Game::GameRoot::Instance()->GetController<Tamvire::Game::Controllers::TeamController>();
  // An empty handle or a hidden row doesn't count, so the number can be lower than the size of the
  // list.
  const auto activeRows = [&] {
    int count = 0;
    for (const auto& row : page->_consumableItems) count += row && row->gameObject().activeSelf() ? 1 : 0;
    return count;
  };
  Click(page->_toggleTalents);
  ASSERT_TRUE(page->_talentsBlock->activeSelf());
  EXPECT_FALSE(page->_missionsTab->activeSelf());
  EXPECT_EQ(page->_talentPrice->text(), std::to_string(Tamvire::Game::GameData::GSConstData().TalentCardPrice()));
  const int before = activeRows();
  EXPECT_EQ(page->_talentEmpty->activeSelf(), before == 0);

  const int material = teams->TeamData()->material();
  client.Peer().Route("Party/GainCard", peer::ScriptedAnswer::Json(200, R"({"a": "3f000000-0000-4000-8000-000000000009",
      "b": null, "c": null, "d": 64, "e": 0, "f": 1, "g": null, "h": 2, "j": 5, "k": 1})"));
  client.Peer().ClearRequests();
  Click(page->_talentButton);
  ASSERT_TRUE(client.StepUntilRequested("Party/GainCard"));
  ASSERT_TRUE(client.StepUntil([&] { return FrontPopup() != nullptr; }, 400));
  EXPECT_EQ(FrontPopup()->Type(), Tamvire::Game::PopupType::OpenedTalentsPopup);
  EXPECT_EQ(activeRows(), before + 1) << "the new excellence card joins the list";
  EXPECT_FALSE(page->_talentEmpty->activeSelf());
  const int price = Tamvire::Game::GameData::GSConstData().TalentCardPrice();
  // The stored balance is lowered by exactly one card's price. The header may follow some frames
  // later, so it gets a wait of its own.
  EXPECT_EQ(teams->TeamData()->material(), material - price);
  ASSERT_TRUE(client.StepUntil([&] { return page->_material->text() == std::to_string(material - price); }, 400));
}

TEST_F(PartyMember, TheBoostersPanelDescribesBothBoostersAndATabSwitchHidesIt) {
  Open();
  auto* controller = Tamvire::Game::GameRoot::Instance()->GetController<PartyController>();
  // The own member has the material booster on, the experience one off.
  for (auto& member : *controller->Party->Members) {
    // Set in the controller's record before the panel is opened, since the panel's texts and marks
    // are read right after the tap. The own member is found by the club's name.
    if (member.TeamName == "Ice Wolves") member.BoostUnlocked = true;
  }
  ASSERT_FALSE(page->_boosterButtons.empty());
  Click(page->_boosterButtons.front());
  ASSERT_TRUE(page->_boostersPanel->activeSelf());
  const auto& locale = ZRTools::Localization::LocaleManager::Instance();
  EXPECT_EQ(page->_boost1Text->text(), locale.GetText("party.boost", {5, 10, 3}));
  EXPECT_EQ(page->_boost2Text->text(), locale.GetText("party.boost2", {10, 2}));
  EXPECT_TRUE(page->_boost1Active->activeSelf());
  EXPECT_FALSE(page->_boost1Inactive->activeSelf());
  EXPECT_FALSE(page->_boost2Active->activeSelf());
  EXPECT_TRUE(page->_boost2Inactive->activeSelf());
  Click(page->_toggleWeek);
  EXPECT_FALSE(page->_boostersPanel->activeSelf());
}

// A week end beyond the hundred days' bound reads 0 and reloads once at
// once, then on the back-off while the answers keep it there.
TEST_F(PartyMember, AFarWeekEndReloadsOnceThenBacksOff) {
  Open();
  auto* controller = Tamvire::Game::GameRoot::Instance()->GetController<PartyController>();
  const engine::DateTime farEnd = GameTimer::ToDateTime(GameTimer::TimeStamp() + std::int64_t{200} * 86400);
  auto party = *controller->Party;
  party.EndAt = farEnd;
  // The running mission has a countdown of its own that also reloads through GetParty. It is
  // removed here and from the live record below, so the request counts belong to the week's timer
  // alone.
  party.MissionId.reset();
  party.MissionEnd.reset();
  client.Peer().Route("Party/GetParty", peer::ScriptedAnswer::Json(200, data::json::Serialize(party)));
  controller->Party->MissionId.reset();
  controller->Party->MissionEnd.reset();
  Click(page->_toggleWeek);
  client.Peer().ClearRequests();
  controller->Party->EndAt = farEnd;
  ASSERT_TRUE(client.StepUntilRequested("Party/GetParty"));
  EXPECT_EQ(page->_leadersTimer->text(), GameTimer::GetGameTimeStringLong(0));
  const std::int64_t first = GameTimer::TimeStamp();
  // The wait wants exactly two requests, so several reloads fired in one frame would run past it
  // and fail.
  ASSERT_TRUE(client.StepUntil([&] { return client.Peer().Requests("Party/GetParty").size() == 2u; }, 900));
  EXPECT_GE(GameTimer::TimeStamp() - first, 2) << "the second reload waits for the back-off";
  ASSERT_TRUE(client.StepUntil([&] { return client.Peer().Requests("Party/GetParty").size() == 3u; }, 1500));
  EXPECT_GE(GameTimer::TimeStamp() - first, 6) << "then 4 s more";
}

class PartyNotLeader : public PartyPageTest {
 protected:
  PartyNotLeader() : PartyPageTest("party-not-leader") {}
};

TEST_F(PartyNotLeader, AnotherLeaderHidesTheInvitationsButtonAndRefusesAMissionTap) {
  Open();
  ASSERT_TRUE(page->_memberBlock->activeSelf());
  EXPECT_EQ(page->_membersCount->text(), "3/3");
  EXPECT_FALSE(page->_invitesButton->gameObject().activeSelf());

  client.Peer().ClearRequests();
  // The card can be tapped by a member who isn't the leader. The refusal is an alert with nothing
  // to confirm, and no mission request goes to the server.
  Click(page->_missionCards[0]->gameObject());
  ASSERT_TRUE(client.StepUntil([&] { return FrontPopup() != nullptr; }, 100));
  EXPECT_EQ(FrontPopup()->_basePopupControls.title->text(), Text("party.errors.not_leader"));
  EXPECT_FALSE(FrontPopup()->_basePopupControls.yesButton->gameObject().activeSelf());
  client.StepFrames(20);
  EXPECT_TRUE(client.Peer().Requests("Party/SelectMission").empty()) << "nothing is sent";
}

class PartyLadder : public PartyPageTest {
 protected:
  PartyLadder() : PartyPageTest("party-ladder") {}
  // Finds the shown row for a reward id and gives null when there is none. Empty handles and
  // hidden rows are passed over, so a leftover row with the same id isn't returned.
  Tamvire::Game::Views::Renderers::RushRewardRenderer* Row(int rewardId) {
    for (const auto& row : page->_ladderRewards) {
      if (row && row->gameObject().activeSelf() && row->RewardId() == rewardId) return row.Get();
    }
    return nullptr;
  }
  void OpenLadder() {
    Open();
    client.Peer().ClearRequests();
    Click(page->_toggleWeek);
    ASSERT_TRUE(client.StepUntilRequested("Party/GetWeek"));
    // The same week tab shows the leaderboard in the party-member scenario; here the GetWeek
    // answer brings up the ladder, so the ladder's own block is awaited.
    ASSERT_TRUE(client.StepUntil([&] { return page->_weekLadder->activeSelf(); }, 400));
    client.Driver().Step(10);
  }
  // Taps a row's take button and checks the id that goes out. The log is cleared inside, so
  // front() is this reward's request even when several are taken in one test. A route for the
  // answer has to be set before the call.
  void Take(int rewardId) {
    auto* row = Row(rewardId);
    ASSERT_NE(row, nullptr) << rewardId;
    ASSERT_NE(row->takeBtn, nullptr);
    client.Peer().ClearRequests();
    Click(row->takeBtn->gameObject());
    ASSERT_TRUE(client.StepUntilRequested("Party/TakeReward"));
    EXPECT_EQ(client.Peer().Requests("Party/TakeReward").front().body, std::to_string(rewardId));
  }
};

TEST_F(PartyLadder, TheProgressIsCappedTheMarksFollowTheLevelsAndTheRowsTheIds) {
  OpenLadder();
  EXPECT_FALSE(page->_weekLeaders->activeSelf());
  // Shown is min(350, 300), so a party past the top level reads 300 of 300.
  EXPECT_EQ(page->_ladderProgress->text(), "<b>300</b>/<size=27>300</size>") << "350 points against a top of 300";
  // The bar may take some frames to fill, so its end state is awaited; 0.99 leaves room for float
  // rounding.
  ASSERT_TRUE(client.StepUntil([&] { return page->_ladderFill->fillAmount() > 0.99f; }, 200)) << "a full bar";
  std::vector<std::string> marks;
  for (const auto& mark : page->_ladderMarks) {
    if (mark.holder->gameObject().activeSelf()) marks.push_back(mark.points->text());
  }
  EXPECT_EQ(marks, (std::vector<std::string>{"100", "200", "300"})) << "fewer levels than marks hide the rest";
  EXPECT_TRUE(page->_stage2Open->activeSelf());
  EXPECT_FALSE(page->_stage3Open->activeSelf());
  std::vector<int> ids;
  for (const auto& row : page->_ladderRewards) {
    if (row->gameObject().activeSelf()) ids.push_back(row->RewardId());
  }
  EXPECT_EQ(ids, (std::vector<int>{11, 12, 21, 31}));
}

TEST_F(PartyLadder, ATakenRewardOpensTheTalentsOrThePackPopupOrFliesTheMaterial) {
  using Tamvire::Game::PopupType;
  OpenLadder();
  // Cards only: the talents reveal.
  Take(11);
  ASSERT_TRUE(client.StepUntil([&] { return FrontPopup() != nullptr; }, 400));
  EXPECT_EQ(FrontPopup()->Type(), PopupType::OpenedTalentsPopup);
  Tamvire::Game::Popups::PopupsManager::Instance()->RemovePopup(FrontPopup(), true);
  ASSERT_TRUE(client.StepUntil([&] { return FrontPopup() == nullptr; }, 200));

  // With players: the pack reveal.
  client.Peer().Route("Party/TakeReward", peer::ScriptedAnswer::Json(200, R"({"Currency": null, "Players": [],
      "Cards": [{"a": "f6000000-0000-4000-8000-000000000092", "d": 64, "e": 5, "f": 1}], "Equipments": null, "Contracts": null})"));
  // Players is an empty list in that answer, not null. The list being there is enough to choose
  // the pack popup over the talents one.
  Take(12);
  ASSERT_TRUE(client.StepUntil([&] { return FrontPopup() != nullptr; }, 400));
  EXPECT_EQ(FrontPopup()->Type(), PopupType::OpenedStaffPackPopup);
  Tamvire::Game::Popups::PopupsManager::Instance()->RemovePopup(FrontPopup(), true);
  ASSERT_TRUE(client.StepUntil([&] { return FrontPopup() == nullptr; }, 200));

  // Material: no popup; the push while the ladder shows leaves the header,
  // and the landing counts it up to the club's material.
  auto* teams = Tamvire::Game::GameRoot::Instance()->GetController<Tamvire::Game::Controllers::TeamController>();
  const std::string before = page->_material->text();
  client.Peer().Route("Party/TakeReward", peer::ScriptedAnswer::Json(200, R"({"Currency": {"Money": 40, "Gold": 3,
      "PartyMaterial": 15, "CaptainExp": null}, "Players": null, "Cards": null, "Equipments": null, "Contracts": null})"));
  // Sent before the reward is taken, so the store reaches 92 first and the header has a total to
  // count up to.
  ASSERT_TRUE(client.Peer().Hub().Push("UpdateCurrencies", R"([{"PartyMaterial": 92}])"));
  // The header can't signal the arrival while the ladder is shown, so the stored balance is
  // watched instead.
  ASSERT_TRUE(client.StepUntil([&] { return teams->TeamData()->material() == 92; }, 400));
  EXPECT_EQ(page->_material->text(), before) << "not counted on the ladder";
  Take(21);
  // The end value is the club's total of 92 from the push, not the old figure plus the reward's
  // 15.
  ASSERT_TRUE(client.StepUntil([&] { return page->_material->text() == "92"; }, 900)) << "counted up after the landing";
  EXPECT_EQ(FrontPopup(), nullptr);
  // A taken reward keeps its row in the ladder.
  EXPECT_TRUE(Row(21) != nullptr);
}

}  // namespace
}  // namespace party_test
