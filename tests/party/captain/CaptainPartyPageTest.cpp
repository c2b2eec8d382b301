/*
 * Runs the whole client headless and checks the captain party page from three sides: what it
 * shows, what it sends and how it takes answers and pushes. A fixture signs in, opens the page and
 * waits for its load; small derived fixtures only choose the server's scenario. A test then
 * clicks, steps frames until the expected request or state appears, and reads the page's widgets.
 * Requests are recorded by the peer, so tests clear that record just before the action they want
 * to observe. Two tests call rules or row renderers directly with built data.
 */
#include <gtest/gtest.h>


#include <memory>
#include <string>
#include <vector>

#include "app/ScreenOpenStep.h"
#include "app/composition/ClientComposition.h"
#include "common/renderers/RatingItemRenderer.h"
#include "competitions/leagues/InviteItemRenderer.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"
#include "engine/ui/UiSystem.h"
#include "game/party/CaptainPartyController.h"
#include "game/team/TeamController.h"
#include "party/captain/CaptainPartyPage.h"
#include "party/page/PartyPage.h"
#include "party/captain/CaptainPartyRows.h"
#include "engine/core/Resources.h"
#include "data/json/Json.h"
#include "engine/text/TextCase.h"
#include "shell/navigation/PageNavigatorManager.h"
#include "shell/popups/BasePopup.h"
#include "shell/popups/PopupsManager.h"
#include "shell/root/GameRoot.h"
#include "shell/settings/UISettings.h"
#include "shell/scenes/OpenScreenRegistry.h"
#include "tests/harness/ShellHarness.h"
#include "toolkit/events/EventsManager.h"
#include "toolkit/locale/LocaleManager.h"
#include "toolkit/timer/GameTimer.h"

// The captain party page in the signed-in client against the stand-in
// server, opened as --open does and driven by pointer events.
namespace captain_party_test {
namespace {

using Tamvire::Game::NavigationPageTypes;
using Tamvire::Game::ScreenName;
using Tamvire::Game::Controllers::CaptainPartyController;
using Tamvire::Game::Navigation::PageNavigatorManager;
using Tamvire::Game::Popups::BasePopup;
using Tamvire::Game::Popups::PopupsManager;
using Tamvire::Game::Views::Pages::CaptainPartyPage;
using Tamvire::Game::Views::Renderers::InviteItemRenderer;
using Tamvire::Game::Views::Renderers::RatingItemRenderer;

// Expected wording comes from the same locale tables the page reads, so a changed translation does
// not break a test.
std::string Text(std::string_view key) { return ZRTools::Localization::LocaleManager::Instance().GetText(key); }

// Holds the client and the helpers for one scenario. The page pointer is borrowed from the page's
// own Instance() and stays null until Open() or the test sets it, so helpers that read it, such as
// TeamTabShown(), may only be used after that.
class CaptainPartyPageTest : public ::testing::Test {
 protected:
  explicit CaptainPartyPageTest(std::string scenario) : client(Options(std::move(scenario))) {
    engine::UiSystem::Install();
    app::ClientComposition::RegisterTemplates();
  }
  // Static because it runs in the constructor's initializer list, where the client member is built
  // from its result before the fixture itself is complete.
  static hockey_test::HarnessOptions Options(std::string scenario) {
    hockey_test::HarnessOptions options;
    options.composition = std::make_shared<app::ClientComposition>();
    options.scenario = std::move(scenario);
    return options;
  }
  // Signs in and opens the page, then waits for the page's own load.
  void Open() {
    ASSERT_TRUE(client.StartSignedIn());
    ASSERT_TRUE(client.StepUntil([] { return app::ScreenOpenStep::MainReady(); }, 600));
    // Drops what the sign-in sent, so the wait for GetParty further down can only be met by a
    // request made while the page opens.
    client.Peer().ClearRequests();
    app::ScreenOpenStep step(ScreenName::Page(NavigationPageTypes::PartyCaptains));
    ASSERT_TRUE(client.StepUntil([&step] {
      step.AfterFrame();
      return !step.Pending();
    }, 400));
    // A step that is no longer pending has ended, but not necessarily with the page on screen. The
    // state is checked on its own so that a failed opening reports the step's error.
    ASSERT_EQ(step.state(), app::ScreenOpenStep::State::Shown) << step.Error();
    page = CaptainPartyPage::Instance();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(client.StepUntilRequested("CaptainParty/GetParty"));
    // The flag is static and held while the page loads. Seeing the request is not enough: the
    // answer has been handled only when the flag drops, and the widgets are read after that.
    ASSERT_TRUE(client.StepUntil([] { return !CaptainPartyPage::LoopLockIsLoading; }, 400)) << "the load answered";
    client.Driver().Step(5);
  }
  // Clicks as a user would, by pressing and releasing at a point on the screen rather than by
  // calling the object's handler. The centre is read after twenty frames, so an object still
  // moving into place is not missed, and a frame runs between press and release so that the two
  // are seen as separate events.
  void Click(const engine::GameObject& object) {
    ASSERT_TRUE(object.activeInHierarchy()) << object.name() << " is not shown";
    client.Driver().Step(20);
    const engine::Vector2 at = engine::RectTransform::Of(&object)->WorldRect().center();
    engine::Input::FeedPointerDown(at);
    client.Driver().Step(1);
    engine::Input::FeedPointerUp(at);
    client.Driver().Step(2);
  }
  // Takes the page's component handles. An unset handle fails the test here instead of being
  // dereferenced, and the rest is left to the overload above.
  template <class T>
  void Click(const engine::Handle<T>& part) {
    ASSERT_TRUE(part);
    Click(part->gameObject());
  }
  // A popup can be on the stack before its buttons are active, hence two waits: first for the
  // popup, then for its yes button. Clicking after the first alone could fail Click's check that
  // the object is shown.
  void ConfirmYes() {
    ASSERT_TRUE(client.StepUntil([&] { return FrontPopup() != nullptr; }, 100));
    ASSERT_TRUE(client.StepUntil(
        [&] { return FrontPopup()->_basePopupControls.yesButton->gameObject().activeInHierarchy(); }, 100));
    Click(FrontPopup()->_basePopupControls.yesButton->gameObject());
  }
  // Collects the visible invitation rows in child order, so an index in the result is a position
  // on screen. Inactive children and children without the renderer are skipped, which keeps hidden
  // rows out of the count. The pointers belong to the list and are good only while its rows live.
  static std::vector<InviteItemRenderer*> Rows(engine::RectTransform& list) {
    std::vector<InviteItemRenderer*> rows;
    for (int i = 0; i < list.gameObject().childCount(); ++i) {
      engine::GameObject* child = list.gameObject().GetChild(i);
      if (child == nullptr || !child->activeSelf()) continue;
      if (auto* row = child->GetComponent<InviteItemRenderer>()) rows.push_back(row);
    }
    return rows;
  }
  // Null when there is no manager, when the stack is empty or when the front entry is no
  // BasePopup, so it can be polled from a wait condition. It looks the popup up on each call
  // because the front changes as popups open and close.
  BasePopup* FrontPopup() const {
    PopupsManager* popups = PopupsManager::Instance();
    return popups != nullptr && !popups->Stack().empty() ? dynamic_cast<BasePopup*>(popups->Stack().front()) : nullptr;
  }
  static NavigationPageTypes Selected() { return PageNavigatorManager::Instance()->SelectedPage(); }
  // Dereferences the root and the controller unchecked, so it may only be called once the client
  // is signed in.
  static CaptainPartyController& Controller() {
    return *Tamvire::Game::GameRoot::Instance()->GetController<CaptainPartyController>();
  }
  // Checks the toggle together with the blocks, since a toggle that is on does not prove that the
  // content behind it was switched too.
  bool TeamTabShown() const {
    return page->_toggleTeam->isOn() && page->_blockInpTeam->activeSelf() && !page->_blockInpMission->activeSelf();
  }

  hockey_test::ShellHarness client;
  CaptainPartyPage* page = nullptr;
};

class CapPartyNone : public CaptainPartyPageTest {
 protected:
  CapPartyNone() : CaptainPartyPageTest("cap-party-none") {}
};

TEST_F(CapPartyNone, TheInvitationsShowAndAnAcceptedOneLandsOnTheTeamTab) {
  Open();
  EXPECT_EQ(Selected(), NavigationPageTypes::PartyCaptains);
  ASSERT_TRUE(page->_blockNotInParty->activeSelf());
  EXPECT_FALSE(page->_blockInParty->activeSelf());
  auto rows = Rows(*page->_nipInvitesContent);
  ASSERT_EQ(rows.size(), 2u);
  // The name was chosen by another player and contains markup. It must appear with its tags as
  // plain characters, not as bold text, so the widget has to hold the escaped form.
  EXPECT_EQ(rows[1]->_name->text(), engine::EscapeRichText("Polar <b>Lights</b>")) << "another party's name";
  EXPECT_FALSE(page->_nipNoInvites->activeSelf());
  EXPECT_TRUE(page->_mainButtonNotifierTab->activeSelf()) << "invitations wait";

  client.Peer().ClearRequests();
  Click(rows[0]->_accept);
  ASSERT_TRUE(client.StepUntilRequested("CaptainParty/AcceptInvite"));
  // The body is a bare JSON string, quotes included, and not an object with a field.
  EXPECT_EQ(client.Peer().Requests("CaptainParty/AcceptInvite").front().body,
            "\"c3000000-0000-4000-8000-000000000011\"");
  ASSERT_TRUE(client.StepUntil([&] { return page->_blockInParty->activeSelf(); }, 400));
  EXPECT_FALSE(page->_blockNotInParty->activeSelf());
  EXPECT_TRUE(TeamTabShown());
  EXPECT_EQ(page->_inpPartyName->text(), "Ice Captains");
  // The accepted party has one member and six seats. That member sits on card 0, which is why card
  // 0 is checked as full and card 1 as empty.
  EXPECT_EQ(page->_inpPartyCount->text(), "1/6");
  EXPECT_FALSE(page->_mainButtonNotifierTab->activeSelf()) << "accepting clears the invitation marks";
  EXPECT_TRUE(page->_players[0]->_blockFull->activeSelf()) << "the team is drawn";
  EXPECT_EQ(page->_players[0]->_teamName->text(), "Ice Wolves");
  EXPECT_TRUE(page->_players[1]->_blockEmpty->activeSelf());
}

TEST_F(CapPartyNone, ATypedNameCreatesTheParty) {
  Open();
  // The quotes in the name show how often it is escaped. One pass gives a backslash before each
  // inner quote; no pass would give broken JSON, and two would send the backslashes as part of the
  // name.
  page->_nipNewPartyName->text("Crew \"One\"");
  client.Peer().ClearRequests();
  Click(page->_nipCreateParty);
  ASSERT_TRUE(client.StepUntilRequested("CaptainParty/CreateParty"));
  EXPECT_EQ(client.Peer().Requests("CaptainParty/CreateParty").front().body, R"("Crew \"One\"")")
      << "sent as typed, encoded by the request";
  ASSERT_TRUE(client.StepUntil([&] { return page->_blockInParty->activeSelf(); }, 400));
  EXPECT_TRUE(TeamTabShown());
}

class CapPartyMission : public CaptainPartyPageTest {
 protected:
  CapPartyMission() : CaptainPartyPageTest("cap-party-mission") {}
};

TEST_F(CapPartyMission, TheHeaderTheInvitationsCountsAndTheMaterialPush) {
  Open();
  ASSERT_TRUE(page->_blockInParty->activeSelf());
  EXPECT_EQ(page->_inpPartyName->text(), "Ice Captains");
  EXPECT_EQ(page->_inpPartyCount->text(), "6/6");
  EXPECT_EQ(page->_inpCurrency->_label->text(), "12");
  EXPECT_TRUE(page->_mainButtonNotifierActive->activeSelf()) << "a mission runs";
  EXPECT_EQ(page->_tournamentLoc->text(), Text(CaptainPartyPage::LocTabMissions));
  EXPECT_TRUE(TeamTabShown());
  for (const auto& card : page->_players) {
    EXPECT_FALSE(card->_btnSwap->gameObject().activeSelf()) << "no swap while a mission runs";
  }

  // The counter read 12 after the load, so 77 can only come from this push. The page shows it
  // without a request, and the team's own record must take the same value or other screens would
  // disagree with this one.
  ASSERT_TRUE(client.Peer().Hub().PushFixture("UpdateCurrencies"));
  ASSERT_TRUE(client.StepUntil([&] { return page->_inpCurrency->_label->text() == "77"; }, 400));
  auto* teams = Tamvire::Game::GameRoot::Instance()->GetController<Tamvire::Game::Controllers::TeamController>();
  EXPECT_EQ(teams->TeamData()->material(), 77) << "written to the team too";

  ASSERT_TRUE(page->_inpInvitesBtn->gameObject().activeSelf()) << "the user leads";
  Click(page->_inpInvitesBtn);
  ASSERT_TRUE(page->_blockInvites->activeSelf());
  auto& locale = ZRTools::Localization::LocaleManager::Instance();
  // The party is full, so six of six take part and the free count is 6 - 6 = 0. The texts are
  // built from the same locale keys with these numbers filled in.
  EXPECT_EQ(page->_inpInvitesParticipantsCount->text(), locale.GetText("party.invites.participantsCount", {6, 6}));
  EXPECT_EQ(page->_inpInvitesFree->text(), locale.GetText("leagues.invites.freeCount", {0}));
  EXPECT_TRUE(page->_inpNoInvites->activeSelf());
  Click(page->_invitesBack);
  EXPECT_TRUE(page->_blockInParty->activeSelf());
  EXPECT_TRUE(TeamTabShown()) << "back keeps the open tab";
}

TEST_F(CapPartyMission, TheWeekTabMarksTheOwnPartyAndSettingsExitGoesHome) {
  Open();
  client.Peer().ClearRequests();
  Click(page->_toggleLeaders);
  ASSERT_TRUE(client.StepUntilRequested("CaptainParty/GetLeaderboardV2"));
  ASSERT_TRUE(client.StepUntil([&] { return page->_weekLeadersTable->RowCount() == 10; }, 400));
  EXPECT_TRUE(page->_blockInpWeek->activeSelf());
  EXPECT_FALSE(page->_blockInpTeam->activeSelf());
  EXPECT_EQ(page->_weekLeadersCaptainsTable->RowCount(), 10);
  EXPECT_FALSE(page->_weekLeadersCaptainsEmpty->activeSelf());
  EXPECT_EQ(page->_weekLocal->text(), Text(CaptainPartyPage::LocWeekLeaders));
  // Gives the table a few frames to build its row objects, since RowAt may return null and the
  // rows are read directly below.
  client.Driver().Step(5);
  // Index 3 is the fourth place, where the user's own party stands. Row 0 belongs to another party
  // and serves as the counter-check: marking each row would pass the first test and fail the
  // second.
  engine::GameObject* own = page->_weekLeadersTable->RowAt(3);
  ASSERT_NE(own, nullptr);
  auto* row = own->GetComponent<RatingItemRenderer>();
  ASSERT_TRUE(row->CaptainsParty().has_value());
  EXPECT_EQ(row->CaptainsParty()->Name, "Ice Captains");
  EXPECT_TRUE(row->_selection->enabled()) << "the own party is marked";
  auto* other = page->_weekLeadersTable->RowAt(0)->GetComponent<RatingItemRenderer>();
  EXPECT_FALSE(other->_selection->enabled());

  // An empty captains' list shows its note.
  client.Peer().Route("CaptainParty/GetLeaderboardV2",
                      peer::ScriptedAnswer::Json(200, R"({"Parties": [], "Captains": []})"));
  // Leaving the tab and coming back makes the page ask again, and only that new request meets the
  // empty answer set above.
  Click(page->_toggleTeam);
  Click(page->_toggleLeaders);
  ASSERT_TRUE(client.StepUntil([&] { return page->_weekLeadersCaptainsEmpty->activeSelf(); }, 400));

  Click(page->_inpSettingsBtn);
  ASSERT_TRUE(page->_blockSettings->activeSelf());
  Click(page->_settingsExit);
  ConfirmYes();
  ASSERT_TRUE(client.StepUntilRequested("CaptainParty/Exit"));
  ASSERT_TRUE(client.StepUntil([] { return Selected() == NavigationPageTypes::Home; }, 400));
  // Going home is not enough: the controller must have let go of the record too, or the page would
  // still find a party at the next visit.
  EXPECT_EQ(Controller().CaptainParty, nullptr);
}

// Goes through the opening by hand instead of calling Open(), because the failing route has to be
// set after the sign-in and before the page's first load.
TEST_F(CapPartyMission, AFailedEntryLoadGivesTheTabsBack) {
  ASSERT_TRUE(client.StartSignedIn());
  ASSERT_TRUE(client.StepUntil([] { return app::ScreenOpenStep::MainReady(); }, 600));
  client.Peer().Route("CaptainParty/GetParty", peer::ScriptedAnswer::BadRequest({{"", {"whatever"}}}));
  PageNavigatorManager::Instance()->GotoPage(NavigationPageTypes::PartyCaptains);
  page = CaptainPartyPage::Instance();
  ASSERT_NE(page, nullptr);
  page->GoHere();
  // No frame has run since GoHere(), so this shows that the lock is taken and the tabs are
  // disabled within the call itself. If that waited for a frame, a quick tap could still switch
  // tabs during the load.
  EXPECT_TRUE(CaptainPartyPage::LoopLockIsLoading);
  EXPECT_FALSE(page->_toggleMission->interactable());
  ASSERT_TRUE(client.StepUntilRequested("CaptainParty/GetParty"));
  ASSERT_TRUE(client.StepUntil([] { return !CaptainPartyPage::LoopLockIsLoading; }, 400));
  EXPECT_TRUE(page->_toggleMission->interactable());
  EXPECT_TRUE(page->_blockInParty->activeSelf()) << "the sign-in's record stays on show";
}

// The user went on to the plain party page, which is loading: the captain
// page's answer leaves its tabs locked and does not pull the user back.
TEST_F(CapPartyMission, AnAnswerAfterMovingToTheLoadingPartyPageLeavesTheTabsLocked) {
  Open();
  // The held answer is the party as the client already knows it, so its release changes nothing
  // but the timing. Whatever the page does afterwards comes from the answer's arrival and not from
  // new data.
  peer::ScriptedAnswer held = peer::ScriptedAnswer::Json(
      200, data::json::Serialize(*Controller().CaptainParty));
  held.hold = "party";
  // Only the next request gets the held answer. The second GoHere() below loads to the end without
  // another release.
  client.Peer().Script("CaptainParty/GetParty", {held});
  client.Peer().ClearRequests();
  page->GoHere();
  ASSERT_TRUE(client.StepUntilRequested("CaptainParty/GetParty"));
  PageNavigatorManager::Instance()->GotoPage(NavigationPageTypes::Party);
  // Set by hand to keep the other page in its loading state for as long as the answer is being
  // handled.
  Tamvire::Game::Views::Pages::PartyPage::LoopLockIsLoading = true;
  client.Peer().Release("party");
  ASSERT_TRUE(client.StepUntil([] { return !CaptainPartyPage::LoopLockIsLoading; }, 400));
  // Extra frames, so that a navigation started by the answer would have taken effect before the
  // selected page is read.
  client.Driver().Step(5);
  // The flag is static and would outlive this test, so it is put back before the expectations run.
  Tamvire::Game::Views::Pages::PartyPage::LoopLockIsLoading = false;
  EXPECT_EQ(Selected(), NavigationPageTypes::Party);
  EXPECT_FALSE(page->_toggleTeam->interactable());
  // The next entry gives them back and opens the team tab.
  page->GoHere();
  ASSERT_TRUE(client.StepUntil([&] { return page->_toggleTeam->interactable() && !CaptainPartyPage::LoopLockIsLoading; }, 400));
  EXPECT_EQ(Selected(), NavigationPageTypes::PartyCaptains);
  EXPECT_TRUE(TeamTabShown());
}

class CapPartyList : public CaptainPartyPageTest {
 protected:
  CapPartyList() : CaptainPartyPageTest("cap-party-list") {}
};

TEST_F(CapPartyList, TheLeaderSwapsCardZeroWithCardThree) {
  Open();
  ASSERT_TRUE(TeamTabShown());
  // A reference to the page's own cards, so the checks after the swap see the redrawn state and
  // not a copy taken before it.
  auto& cards = page->_players;
  ASSERT_EQ(cards.size(), 6u);
  EXPECT_EQ(cards[0]->_slotRole->text(), Text("jqw.players.state.GoalKeeper"));
  EXPECT_EQ(page->_avgLvlForm->text(), "20");
  ASSERT_TRUE(cards[0]->_btnSwap->gameObject().activeSelf());

  client.Peer().ClearRequests();
  // The first pick turns card 0 into the cancel card and puts the others in swap mode. Their
  // buttons go away, and the whole card becomes the target, which is why the second click lands on
  // card 3 itself.
  Click(cards[0]->_btnSwap);
  EXPECT_TRUE(cards[0]->_cancelCastlingButton->gameObject().activeSelf());
  EXPECT_FALSE(cards[3]->_btnSwap->gameObject().activeSelf());
  EXPECT_TRUE(cards[3]->IsSwapMode());
  EXPECT_EQ(page->SwapSlotA(), 0);
  Click(cards[3]->gameObject());
  ASSERT_TRUE(client.StepUntilRequested("CaptainParty/Swap"));
  const auto swaps = client.Peer().Requests("CaptainParty/Swap");
  ASSERT_EQ(swaps.size(), 1u);
  // The order of the picks is kept: slotA is the first card clicked and slotB the second. Exactly
  // one request may go out for the pair.
  EXPECT_EQ(swaps.front().body, R"({"slotA":0,"slotB":3})");
  // The selection stays until the answer has been handled, so its clearing tells that the field
  // has been redrawn. Card 0's member then stands on card 3 and seat 0 is empty.
  ASSERT_TRUE(client.StepUntil([&] { return !page->SwapSlotA().has_value(); }, 400));
  EXPECT_TRUE(cards[0]->_blockEmpty->activeSelf()) << "the answer left seat 0 empty";
  EXPECT_EQ(cards[3]->_teamName->text(), "Ice Wolves");
  EXPECT_FALSE(cards[3]->IsSwapMode());
  EXPECT_TRUE(cards[3]->_btnSwap->gameObject().activeSelf()) << "every card is back to normal";
}

TEST_F(CapPartyList, CancelAndAThirdPickClearTheSwap) {
  Open();
  auto& bus = ZRTools::EventsSystem::EventsManager::Instance();
  Click(page->_players[1]->_btnSwap);
  ASSERT_EQ(page->SwapSlotA(), 1);
  ASSERT_TRUE(page->_players[1]->_cancelCastlingButton->gameObject().activeInHierarchy());
  Click(page->_players[1]->_cancelCastlingButton);
  EXPECT_FALSE(page->SwapSlotA().has_value());
  EXPECT_FALSE(page->_players[2]->IsSwapMode());
  EXPECT_TRUE(page->_players[1]->_btnSwap->gameObject().activeSelf());

  // A pick while the request is under way drops the selection at once.
  client.Peer().ClearRequests();
  // The picks go over the event bus in one go, with no frame between them, so the request cannot
  // be answered before the third. Pick 1 fills slot A, pick 2 fills slot B and starts the request,
  // and pick 4 clears both.
  bus.Call<int>(CaptainPartyPage::EvtStartSwap, 1);
  bus.Call<int>(CaptainPartyPage::EvtStartSwap, 2);
  EXPECT_EQ(page->SwapSlotB(), 2);
  bus.Call<int>(CaptainPartyPage::EvtStartSwap, 4);
  EXPECT_FALSE(page->SwapSlotA().has_value());
  EXPECT_FALSE(page->SwapSlotB().has_value());
  ASSERT_TRUE(client.StepUntilRequested("CaptainParty/Swap"));
  // The third pick neither adds a request nor takes back the one under way: the count stays at one
  // for the pair 1 and 2.
  EXPECT_EQ(client.Peer().Requests("CaptainParty/Swap").size(), 1u);
}

TEST_F(CapPartyList, AFailedSwapStillRedrawsTheField) {
  Open();
  client.Peer().Route("CaptainParty/Swap", peer::ScriptedAnswer::BadRequest({{"", {"mission_is_run_swap"}}}));
  Click(page->_players[0]->_btnSwap);
  Click(page->_players[3]->gameObject());
  ASSERT_TRUE(client.StepUntilRequested("CaptainParty/Swap"));
  // The selection and the swap mode have to end on a refusal just as on success. Clean-up tied to
  // success alone would leave the cards without their swap buttons.
  ASSERT_TRUE(client.StepUntil([&] { return !page->SwapSlotA().has_value(); }, 400));
  EXPECT_FALSE(page->_players[3]->IsSwapMode());
  EXPECT_EQ(page->_players[0]->_teamName->text(), "Ice Wolves") << "the members stand as they were";
}

TEST_F(CapPartyList, TheLeaderTakesAMissionAfterConfirming) {
  Open();
  Click(page->_toggleMission);
  ASSERT_TRUE(page->_blockNotSelected->activeSelf());
  // The two cards cover both sides of the level rule: the party's average of 20 fits the first
  // mission and lies below the 40 that the second one starts at.
  ASSERT_EQ(page->_notselMissionsCache.size(), 2u);
  EXPECT_FALSE(page->_notselMissionsCache[0]->Locked());
  EXPECT_TRUE(page->_notselMissionsCache[1]->Locked()) << "levels 40-60 against the party's 20";
  EXPECT_TRUE(page->_notselMissionsCache[1]->_goLock->activeSelf());
  EXPECT_EQ(page->_notselMissionsCache[0]->_timer->text(), "02:00:00");
  EXPECT_EQ(page->_notselMissionsCache[0]->_powers->text(), "1200-1800");
  EXPECT_TRUE(page->_weekTimerBlock->activeSelf());

  client.Peer().ClearRequests();
  // The locked card is tapped on purpose: the lock is only a mark, and the tap still leads to the
  // confirmation and the request. The body is 3, while the card's index is 1, so the mission's own
  // number is sent and not its place in the list.
  Click(page->_notselMissionsCache[1]->gameObject());
  ASSERT_TRUE(client.StepUntil([&] { return FrontPopup() != nullptr; }, 100));
  EXPECT_EQ(FrontPopup()->_basePopupControls.title->text(), Text("captain.party.confirm.takeMission"));
  ConfirmYes();
  ASSERT_TRUE(client.StepUntilRequested("CaptainParty/SelectMission"));
  EXPECT_EQ(client.Peer().Requests("CaptainParty/SelectMission").front().body, "3");
  ASSERT_TRUE(client.StepUntil([&] { return page->_blockSelected->activeSelf(); }, 400));
  EXPECT_FALSE(page->_blockNotSelected->activeSelf());
  EXPECT_TRUE(page->_mainButtonNotifierActive->activeSelf());
}

TEST_F(CapPartyList, TheChatTabThePartyCardAndTheHubsMessages) {
  Open();
  client.Peer().ClearRequests();
  Click(page->_toggleChat);
  ASSERT_TRUE(client.StepUntilRequested("Chat/GetCapPartyChatHistory"));
  EXPECT_TRUE(page->_blockInpChat->activeSelf());
  EXPECT_FALSE(page->_weekTimerBlock->activeSelf());

  // A party row's card: the other party's record in popup 165.
  ZRTools::EventsSystem::EventsManager::Instance().Call<engine::Guid>(
      CaptainPartyPage::EvtShowPartyPopup, engine::Guid::Parse("c2000000-0000-4000-8000-000000000002"));
  ASSERT_TRUE(client.StepUntilRequested("CaptainParty/GetOtherParty"));
  EXPECT_EQ(client.Peer().Requests("CaptainParty/GetOtherParty").front().body, "\"c2000000-0000-4000-8000-000000000002\"");
  ASSERT_TRUE(client.StepUntil([&] { return FrontPopup() != nullptr; }, 400));
  EXPECT_EQ(FrontPopup()->Type(), Tamvire::Game::PopupType::CaptainPartyInfoPopup);
  // Taken off the stack at once, so that it does not cover the tabs and cards clicked below.
  PopupsManager::Instance()->RemovePopup(Tamvire::Game::PopupType::CaptainPartyInfoPopup, true);

  // The party changed on the server: the page reloads it.
  client.Peer().ClearRequests();
  ASSERT_TRUE(client.Peer().Hub().PushFixture("CaptainPartyUpdate"));
  ASSERT_TRUE(client.StepUntilRequested("CaptainParty/GetParty"));

  // A cup registration while the team tab is open cancels a half-built swap.
  Click(page->_toggleTeam);
  Click(page->_players[0]->_btnSwap);
  ASSERT_EQ(page->SwapSlotA(), 0);
  ASSERT_TRUE(client.Peer().Hub().PushFixture("NewRegularCupCapParticipant"));
  ASSERT_TRUE(client.StepUntil([&] { return !page->SwapSlotA().has_value(); }, 400));
  // The button gets a wait of its own because the card may be redrawn some frames after the
  // selection is cleared.
  ASSERT_TRUE(client.StepUntil([&] { return page->_players[0]->_btnSwap->gameObject().activeSelf(); }, 100));
  EXPECT_FALSE(page->_players[0]->_cancelCastlingButton->gameObject().activeSelf());
}

TEST_F(CapPartyList, SwapPermissionAndCupMarkTables) {
  Open();
  using CupState = Network::Data::ResultModels::Dtos::RegularCupState;
  using Week = Network::Data::DataModels::Party::CaptainPartyCupWeekDto;
  using Cup = Network::Data::DataModels::Party::CaptainPartyCupDto;
  using Participant = Network::Data::DataModels::Party::CaptainPartyCupParticipant;
  // A copy of the party's fields, but its member list is a shared pointer and still points at the
  // controller's own list.
  const auto base = *Controller().CaptainParty;
  // Today's cup lists Club 2, a member of the party; yesterday's lists nobody of it.
  Week week;
  // A cup is today's when its Day equals CurrentDay, so the cup with day 2 counts and the one with
  // day 1 does not. Only the former gets a participant, taken from the party's third member.
  week.CurrentDay = 2;
  week.Cups = std::make_shared<std::vector<Cup>>(2);
  (*week.Cups)[0].Day = 2;
  (*week.Cups)[1].Day = 1;
  Participant listed;
  listed.MemberUsers = std::make_shared<std::vector<Participant::Member>>(1);
  (*listed.MemberUsers)[0].UserId = *(*base.Members)[2].UserId;
  (*week.Cups)[0].Participants = std::make_shared<std::vector<Participant>>(1, listed);
  struct Case {
    const char* name;
    bool leader;
    bool mission;
    std::optional<CupState> state;
    bool withWeek;
    bool canSwap;
  };
  // The first three cases have no cup state, so leadership and a running mission decide alone. A
  // member listed today blocks the swap during registration and while cups run, but no longer once
  // they are finished. Without a week there is no list to find anyone in, so registration alone
  // does not block.
  for (const Case& c : {Case{"leader", true, false, std::nullopt, true, true},
                        Case{"not the leader", false, false, std::nullopt, true, false},
                        Case{"mission running", true, true, std::nullopt, true, false},
                        Case{"registration, a member in today's cup", true, false, CupState::Registration, true, false},
                        Case{"cups running, a member in today's cup", true, false, CupState::CupsRunning, true, false},
                        Case{"registration, no week held", true, false, CupState::Registration, false, true},
                        Case{"finished", true, false, CupState::Finished, true, true}}) {
    auto party = base;
    // A fresh list for each case. Writing IsLeader through the shared one would change the
    // controller's party and carry over into the cases that follow.
    party.Members = std::make_shared<std::vector<CaptainPartyPage::CaptainPartyMemberDto>>(*base.Members);
    (*party.Members)[0].IsLeader = c.leader;
    if (c.mission) party.MissionId = 2;
    party.RegularState = c.state;
    EXPECT_EQ(CaptainPartyPage::CanSwap(party, c.withWeek ? &week : nullptr), c.canSwap) << c.name;
  }

  struct Mark {
    std::optional<CupState> state;
    bool named;
    bool on;
  };
  // The name matters only during registration: an unnamed party gets no mark then, but does get
  // one while cups run. Waiting, finished and no state at all give none, even with a name.
  for (const Mark& m : {Mark{std::nullopt, true, false}, Mark{CupState::WaitRegistration, true, false},
                        Mark{CupState::Registration, true, true}, Mark{CupState::Registration, false, false},
                        Mark{CupState::CupsRunning, false, true}, Mark{CupState::Finished, true, false}}) {
    auto party = base;
    party.RegularState = m.state;
    if (!m.named) party.Name.clear();
    EXPECT_EQ(CaptainPartyPage::CupMarksOn(&party), m.on)
        << (m.state ? static_cast<int>(*m.state) : 0) << " named " << m.named;
  }
  // No party at all is a valid input and means no mark.
  EXPECT_FALSE(CaptainPartyPage::CupMarksOn(nullptr));
}

class CapPartyMember : public CaptainPartyPageTest {
 protected:
  CapPartyMember() : CaptainPartyPageTest("cap-party-member") {}
};

TEST_F(CapPartyMember, AMissionTapByAMemberIsRefusedWithoutARequest) {
  Open();
  EXPECT_FALSE(page->_inpInvitesBtn->gameObject().activeSelf());
  EXPECT_FALSE(page->_players[0]->_btnSwap->gameObject().activeSelf()) << "only the leader swaps";
  Click(page->_toggleMission);
  client.Peer().ClearRequests();
  Click(page->_notselMissionsCache[0]->gameObject());
  ASSERT_TRUE(client.StepUntil([&] { return FrontPopup() != nullptr; }, 100));
  EXPECT_EQ(FrontPopup()->_basePopupControls.title->text(), Text("party.errors.not_leader"));
  // A missing request can only be shown by waiting: thirty frames give a wrongly sent one time to
  // reach the record before it is found empty.
  client.Driver().Step(30);
  EXPECT_TRUE(client.Peer().Requests("CaptainParty/SelectMission").empty());
}

TEST_F(CapPartyMission, TheSelectedMissionOrdersTheMembersAndPlaysAnOwnBot) {
  Open();
  Click(page->_toggleMission);
  ASSERT_TRUE(page->_blockSelected->activeSelf());
  ASSERT_GE(page->_missionMembers.size(), 6u);
  std::vector<std::string> names;
  for (std::size_t i = 0; i < 6; ++i) names.push_back(page->_missionMembers[i]->_name->text());
  EXPECT_EQ(names, (std::vector<std::string>{"Ice Wolves", "Club 1", "Club 2", "Club 3", "Club 4", "Club 5"}))
      << "by goals (5, 4, 1, 0, 0, 0), then by name";
  auto& locale = ZRTools::Localization::LocaleManager::Instance();
  // The total is the sum over the members: 5 + 4 + 1 = 10.
  EXPECT_EQ(page->_selTotalGoals->text(), locale.GetText("captain.party.totalGoals", {10}));
  EXPECT_EQ(page->_selRewardsBonus->text(), locale.GetText("captain.party.bonusRwd", {10.0}));
  EXPECT_EQ(page->_missionMembers[0]->_matches->text(), locale.GetText("captain.party.memberMatches", {2, 15}));
  EXPECT_TRUE(page->_missionMembers[0]->_goPlay->activeSelf());
  EXPECT_TRUE(page->_missionMembers[1]->_goDetails->activeSelf());

  // Another member's bots: results and "-", no play.
  Click(page->_missionMembers[2]->_btnDetails);
  ASSERT_TRUE(page->_matchPopup->activeSelf());
  ASSERT_EQ(page->_matchEnemies.size(), 3u);
  // A bot that has not been played shows a dash. The play button stays hidden although the match
  // is open, because it belongs to another member.
  EXPECT_EQ(page->_matchEnemies[0]->_score->text(), "-");
  EXPECT_FALSE(page->_matchEnemies[0]->_goPlay->activeSelf());
  EXPECT_EQ(page->_matchEnemies[2]->_score->text(), "1:3");
  Click(page->_matchClose);
  ASSERT_FALSE(page->_matchPopup->activeSelf());

  // The member's own play button opens the same popup as the details button did for the other
  // member, now with the user's own results and a playable third bot.
  Click(page->_missionMembers[0]->_btnPlay);
  ASSERT_TRUE(page->_matchPopup->activeSelf());
  EXPECT_EQ(page->_matchName->text(), ZRTools::Localization::LocaleManager::Instance().GetText("captain.party.matches.title", {std::string("Ice Wolves")}));
  EXPECT_EQ(page->_matchEnemies[0]->_score->text(), "3:1");
  EXPECT_EQ(page->_matchEnemies[1]->_score->text(), "2:2Б");
  ASSERT_TRUE(page->_matchEnemies[2]->_goPlay->activeSelf());
  client.Peer().ClearRequests();
  Click(page->_matchEnemies[2]->_play);
  ASSERT_TRUE(client.StepUntilRequested("CaptainParty/PlayMatch"));
  // Bots are numbered from zero in the request, so the third row sends 2.
  EXPECT_EQ(client.Peer().Requests("CaptainParty/PlayMatch").front().body, "2");
  EXPECT_TRUE(page->MatchPlaying());
  EXPECT_TRUE(PageNavigatorManager::Instance()->IsLocked()) << "navigation waits for the match";
  EXPECT_TRUE(page->_matchEnemies[2]->_animButton._animGo->activeSelf());
  // A second tap during the match sends nothing more.
  page->PlayMatch(0, &page->_matchEnemies[0]->_animButton);
  ASSERT_TRUE(client.StepUntil([&] {
    return FrontPopup() != nullptr && FrontPopup()->Type() == Tamvire::Game::PopupType::MatchWinLoosePopup;
  }, 600));
  EXPECT_EQ(client.Peer().Requests("CaptainParty/PlayMatch").size(), 1u);
  EXPECT_EQ(FrontPopup()->_basePopupControls.title->text(),
            engine::TextCase::ToUpper(Text("game.main.matchcompletepopup.wintitle")));
  EXPECT_FALSE(page->MatchPlaying());
  // The navigation lock may be released a few frames after the match has ended, so it is waited
  // for instead of read at once.
  EXPECT_TRUE(client.StepUntil([] { return !PageNavigatorManager::Instance()->IsLocked(); }, 20));
  EXPECT_EQ(page->_matchEnemies[2]->_score->text(), "3:1") << "the popup reopened with the new result";
}

TEST_F(CapPartyMission, AShootOutLossAFailureAndALateAnswer) {
  Open();
  Click(page->_toggleMission);
  Click(page->_missionMembers[0]->_btnPlay);
  ASSERT_TRUE(page->_matchEnemies[2]->_goPlay->activeSelf());
  auto& bot = *page->_matchEnemies[2];
  const auto popupShown = [&] {
    return FrontPopup() != nullptr && FrontPopup()->Type() == Tamvire::Game::PopupType::MatchWinLoosePopup;
  };

  // A refused match: the controller's alert, and the button back once the bar ran out.
  client.Peer().Script("CaptainParty/PlayMatch", {peer::ScriptedAnswer::BadRequest({{"", {"whatever"}}})});
  Click(bot._play);
  ASSERT_TRUE(client.StepUntilRequested("CaptainParty/PlayMatch"));
  ASSERT_TRUE(page->MatchPlaying());
  // The wait is long because the refusal does not end the match by itself: the page counts as
  // playing until the progress bar has run out. Only then may the play button return.
  ASSERT_TRUE(client.StepUntil([&] { return !page->MatchPlaying(); }, 900));
  EXPECT_TRUE(bot._animButton._playButtonGo->activeSelf());
  EXPECT_TRUE(client.StepUntil([] { return !PageNavigatorManager::Instance()->IsLocked(); }, 20));
  EXPECT_FALSE(popupShown());
  // Removes the alert so that the next click reaches the bot's button beneath it.
  PopupsManager::Instance()->RemovePopup(Tamvire::Game::PopupType::AlertPopup, true);

  // An answer after the bar ran out still shows its popup: a shoot-out loss.
  peer::ScriptedAnswer late = peer::ScriptedAnswer::Json(
      200, R"({"IsWin": false, "Goals": 2, "GoalsPassed": 3, "IsBullites": true, "Exp": null})");
  late.hold = "late";
  client.Peer().Script("CaptainParty/PlayMatch", {late});
  client.Peer().ClearRequests();
  Click(bot._play);
  ASSERT_TRUE(client.StepUntilRequested("CaptainParty/PlayMatch"));
  // The answer is still held, so the match can only end here through the bar. This fixes the order
  // the test needs: bar first, answer second.
  ASSERT_TRUE(client.StepUntil([&] { return !page->MatchPlaying(); }, 900)) << "the bar runs out first";
  client.Peer().Release("late");
  ASSERT_TRUE(client.StepUntil(popupShown, 600));
  EXPECT_EQ(FrontPopup()->_basePopupControls.title->text(),
            engine::TextCase::ToUpper(Text("game.main.matchcompletepopup.loosetitle")));
  // Goals scored come first and goals conceded second, and the letter is added because IsBullites
  // is set: 2, 3 and true read as below.
  EXPECT_EQ(bot._score->text(), "2:3Б");
}

// A week end far beyond the countdown's bound reads 0 and reloads once at
// once, then on the back-off while the answers keep it there.
TEST_F(CapPartyMission, AFarWeekEndReloadsOnceThenBacksOff) {
  Open();
  const engine::DateTime farEnd = engine::DateTime::FromUnixTimeSeconds(4102444800);  // 2100-01-01
  auto party = *Controller().CaptainParty;
  party.EndAt = farEnd;
  const std::string far = data::json::Serialize(party);
  // A lasting route and not a single scripted answer, because the test needs at least two reloads
  // that both bring the far date back.
  client.Peer().Route("CaptainParty/GetParty", peer::ScriptedAnswer::Json(200, far));
  Click(page->_toggleMission);
  client.Peer().ClearRequests();
  // The held record has to change as well as the answers. This starts the first reload, and the
  // answers keep the date out of bounds so that a second one follows; a normal date from the
  // server would end it after one.
  Controller().CaptainParty->EndAt = farEnd;
  ASSERT_TRUE(client.StepUntilRequested("CaptainParty/GetParty"));
  EXPECT_EQ(page->_weekTimer->text(), GameTimer::GetGameTimeStringLong(0));
  const std::int64_t first = GameTimer::TimeStamp();
  ASSERT_TRUE(client.StepUntil([&] { return client.Peer().Requests("CaptainParty/GetParty").size() == 2u; }, 900));
  // The time is taken when the first reload is seen and again at the second. A page that reloaded
  // on each frame would show a gap of almost nothing.
  EXPECT_GE(GameTimer::TimeStamp() - first, 2) << "the second reload waits for the back-off";
}

// The rows on their own, from their templates.
class CaptainRows : public CaptainPartyPageTest {
 protected:
  // The scenario has no part in the checks: Open() is not called and the page stays null. The
  // fixture is used for the installed UI and the registered templates, from which the rows are
  // made.
  CaptainRows() : CaptainPartyPageTest("cap-party-mission") {}
};

TEST_F(CaptainRows, LocksDurationsAndScores) {
  using Mission = Tamvire::Game::Views::Renderers::CaptainMissionRenderer;
  using Enemy = Tamvire::Game::Views::Renderers::CapPartyEnemyRenderer;
  auto card = engine::Resources::Instantiate<Mission>(CaptainPartyPage::MissionTemplate);
  ASSERT_TRUE(card);
  Mission::CaptainPartyMissionDto mission;
  mission.AvgCapLevelMin = 6;
  mission.AvgCapLevelMax = 10;
  mission.DurationMinutes = 1440;
  struct Case {
    int level;
    bool locked;
  };
  // Both ends of the range belong to it: with 6 to 10, the levels 6 and 10 are open while 5 and 11
  // are locked. The same card is reused, so each call must also undo the lock and colour of the
  // one before.
  for (const Case& c : {Case{5, true}, Case{6, false}, Case{10, false}, Case{11, true}}) {
    card->SetDataList(mission, c.level);
    EXPECT_EQ(card->Locked(), c.locked) << c.level;
    EXPECT_EQ(card->_colorLevels->color(), c.locked ? Mission::ColorUnavailable : Mission::ColorAvailable) << c.level;
  }
  // 1440 minutes are exactly one day, so a day part appears in front of the hours. Shorter
  // missions have none, as with the two-hour card that reads 02:00:00.
  EXPECT_EQ(card->_timer->text(), "1.00:00:00");
  EXPECT_EQ(card->_powers->text(), "-") << "no bots: no range";

  auto row = engine::Resources::Instantiate<Enemy>(CaptainPartyPage::EnemyTemplate);
  ASSERT_TRUE(row);
  // A draw without a shoot-out: 2 to 2 gets no letter and takes the colour used for results that
  // are not a win.
  Enemy::CaptainPartyResult draw{0, 2, 2, false};
  row->SetData(1000, 1, &draw, nullptr, true);
  EXPECT_EQ(row->_score->text(), "2:2");
  EXPECT_EQ(row->_score->color(), Tamvire::Game::UISettings::redBonusColot.ToColor()) << "a draw is no win";
  Enemy::CaptainPartyResult shootout{1, 3, 2, true};
  row->SetData(1000, 2, &shootout, nullptr, true);
  EXPECT_EQ(row->_score->text(), "3:2Б");
  EXPECT_EQ(row->_score->color(), Tamvire::Game::UISettings::GreenTextColor.ToColor());
  // With no result the score is a dash either way, and the last argument alone decides whether the
  // row can be played.
  row->SetData(1000, 3, nullptr, nullptr, false);
  EXPECT_EQ(row->_score->text(), "-");
  EXPECT_FALSE(row->_goPlay->activeSelf());
  row->SetData(1000, 3, nullptr, nullptr, true);
  EXPECT_TRUE(row->_goPlay->activeSelf());
  // The row was given position 3, counted from one, and answers with bot id 2, counted from zero.
  // That id is what a play request carries.
  EXPECT_EQ(row->BotId(), 2);
}

}  // namespace
}  // namespace captain_party_test
