/*
 * Drives the league page of a signed-in client as a user would, with taps and hub pushes, and
 * checks what the page shows, what the controllers hold and which requests the scripted server
 * logs. A fixture picks the server's scenario, signs the client in and waits for the main screen;
 * a test then opens the page and alternates an action with a wait for its effect. Presses go
 * through Click, which spaces them out, and confirmations through Confirm. The request log is
 * shared state that grows until cleared, so tests clear it just before the step whose requests
 * they count. Things that must not happen are checked after a fixed number of frames, since a wait
 * has nothing to wait for.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/ScreenOpenStep.h"
#include "app/composition/ClientComposition.h"
#include "common/renderers/RatingItemRenderer.h"
#include "competitions/leagues/AcademyPage.h"
#include "competitions/leagues/AcademySkillItemRenderer.h"
#include "competitions/leagues/InviteItemRenderer.h"
#include "competitions/leagues/LeagueCallsView.h"
#include "competitions/leagues/LeaguePage.h"
#include "engine/core/GameObject.h"
#include "engine/platform/PlatformServices.h"
#include "engine/platform/fakes/FakeAnalyticsService.h"
#include "engine/ui/Input.h"
#include "engine/ui/RecyclingListView.h"
#include "engine/ui/RichText.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "game/competitions/LeagueController.h"
#include "game/team/TeamController.h"
#include "home/footer/HelpButton.h"
#include "home/main/MainScreen.h"
#include "matches/attack/AttackTeamPopup.h"
#include "matches/renderers/MatchBattleHistoryItemRenderer.h"
#include "shell/navigation/PageNavigatorManager.h"
#include "shell/popups/BasePopup.h"
#include "shell/popups/PopupsManager.h"
#include "shell/session/GameData.h"
#include "tests/harness/ShellHarness.h"
#include "tests/harness/SignedInClientTest.h"
#include "toolkit/events/EventsManager.h"
#include "toolkit/timer/GameTimer.h"

// The league page in the signed-in client against the stand-in server,
// driven by pointer events and hub pushes.
namespace competitions_test {
namespace {

using Tamvire::Game::NavigationPageTypes;
using Tamvire::Game::PopupType;
using Tamvire::Game::Controllers::LeagueController;
using Tamvire::Game::Controllers::TeamController;
using Tamvire::Game::Navigation::PageNavigatorManager;
using Tamvire::Game::Popups::BasePopup;
using Tamvire::Game::Popups::PopupsManager;
using Tamvire::Game::Views::Pages::LeaguePage;
using Tamvire::Game::Views::Renderers::InviteItemRenderer;
using State = Network::Data::Enums::UserLeagueState;

// Matches request bodies that are a bare JSON string. Nothing is escaped, so it suits ids but not
// text that may hold quotes or backslashes.
std::string Quoted(const std::string& id) { return "\"" + id + "\""; }

// The league's tests wait in real time and leave the stand-in's clock where
// its fixtures' stamps expect it, so the set-up is the page's own.
class LeaguePageTest : public hockey_test::SignedInClientTest {
 protected:
  // The scenario name must reach the base class while the fixture is being built, because SetUp
  // starts the client with it.
  explicit LeaguePageTest(std::string scenario) : SignedInClientTest(std::move(scenario)) {}
  // A fatal failure here makes gtest skip the test body, so tests can use `page` without checking
  // it. The page is looked up after the main screen reports ready, not right after the sign-in.
  void SetUp() override {
    ASSERT_TRUE(client.StartSignedIn());
    ASSERT_TRUE(client.StepUntilWithin([] { return app::ScreenOpenStep::MainReady(); }));
    page = LeaguePage::Instance();
    ASSERT_NE(page, nullptr);
  }
  static NavigationPageTypes Selected() { return PageNavigatorManager::Instance()->SelectedPage(); }
  // Opens the page in three waits: the navigator has switched, the league request is logged, and
  // the battle tab is enabled, which shows that the answer was handled. The log is not cleared
  // here, so a read logged earlier would satisfy the second wait; the third is the one that proves
  // the page is filled. A failed ASSERT in a void helper like this one leaves the helper, not the
  // calling test.
  void OpenPage() {
    PageNavigatorManager::Instance()->GotoPage(NavigationPageTypes::Leagues);
    ASSERT_TRUE(client.StepUntilWithin([] { return Selected() == NavigationPageTypes::Leagues; }));
    ASSERT_TRUE(client.StepUntilWithin([&] { return !client.Peer().Requests("League/GetLeague").empty(); }));
    ASSERT_TRUE(client.StepUntilWithin([&] { return page->_toggleBattle->interactable(); })) << "the league answered";
    client.Driver().Step(10);
  }
  // Requires the object to be shown, since a tap on a hidden one would prove nothing. The pause
  // comes before the tap and none follows it, so the caller can look at the state right after the
  // press and has to wait itself for anything that takes longer.
  void Click(const engine::GameObject& object) {
    ASSERT_TRUE(object.activeInHierarchy()) << object.name() << " is not shown";
    // Buttons take one press in a short while.
    client.Driver().Step(20);
    Tap(object);
  }
  // Checks the handle before following it, so an unset part is reported as a test failure instead
  // of ending the run with a null access.
  template <class T>
  void Click(const engine::Handle<T>& part) {
    ASSERT_TRUE(part);
    Click(part->gameObject());
  }
  // Null when there is no manager, when no popup is open, or when the front entry is not a
  // BasePopup. Callers therefore test for null inside their wait conditions before asking for the
  // type.
  BasePopup* FrontPopup() const {
    PopupsManager* popups = PopupsManager::Instance();
    return popups != nullptr && !popups->Stack().empty() ? dynamic_cast<BasePopup*>(popups->Stack().front()) : nullptr;
  }
  // Answers yes to the popup of the given type. Both the popup and its button are waited for,
  // because a popup can be on the stack before its controls are visible; the frames after the
  // press give the popup time to act on it.
  void Confirm(PopupType type) {
    // Bounded by real time: on a loaded machine the press's reply can take many quick frames.
    ASSERT_TRUE(client.StepUntilWithin([&] { return FrontPopup() != nullptr && FrontPopup()->Type() == type; }))
        << "front: " << (FrontPopup() != nullptr ? static_cast<int>(FrontPopup()->Type()) : -1) << " of "
        << PopupsManager::Instance()->Stack().size();
    // Taken once, so the button waited for and the button pressed belong to the same popup even if
    // the front of the stack changes meanwhile.
    BasePopup* confirm = FrontPopup();
    ASSERT_TRUE(client.StepUntil([&] { return confirm->_basePopupControls.yesButton->gameObject().activeInHierarchy(); },
                                 100));
    client.Driver().Step(20);
    Click(confirm->_basePopupControls.yesButton->gameObject());
    client.Driver().Step(20);
  }
  // Removes the popup through the manager without pressing any of its buttons, so no answer is
  // given. With no popup open it just runs the frames, which lets a test call it when an alert may
  // or may not have come.
  void CloseFrontPopup() {
    if (BasePopup* popup = FrontPopup()) PopupsManager::Instance()->RemovePopup(popup, true);
    client.Driver().Step(20);
  }
  // Collects the invitation rows in child order, which is the order the indexes in the tests rely
  // on. Inactive children and children without the renderer are left out, so the size is the
  // number of rows switched on. The pointers are not owned: fetch the rows again after anything
  // that adds or removes one.
  static std::vector<InviteItemRenderer*> Rows(engine::RectTransform& content) {
    std::vector<InviteItemRenderer*> rows;
    engine::GameObject& parent = content.gameObject();
    for (int i = 0; i < parent.childCount(); ++i) {
      engine::GameObject* child = parent.GetChild(i);
      // Looks at the row's own flag and not at its parents', so rows are counted even while the
      // block around them is hidden.
      if (child != nullptr && child->activeSelf()) {
        if (auto* row = child->GetComponent<InviteItemRenderer>()) rows.push_back(row);
      }
    }
    return rows;
  }
  // Gives the live controller, so what a test changes through it is what the page sees at its next
  // redraw or tick.
  LeagueController& Leagues() { return *client.Root()->GetController<LeagueController>(); }
  // The name held by the team controller, with the league's prefix in front when there is one, for
  // example "[PU] Ice Wolves" against "Ice Wolves".
  std::string ClubName() { return client.Root()->GetController<TeamController>()->TeamData()->TeamInfo().Name(); }
  // An unset handle counts as not shown. A set one is judged with its parents, so a part that is
  // itself active inside a hidden block is not shown; where a test means the part's own switch it
  // asks activeSelf instead.
  static bool Shown(const engine::Handle<engine::GameObject>& object) { return object && object->activeInHierarchy(); }
  static bool Shown(const engine::GameObject& object) { return object.activeInHierarchy(); }
  template <class T>
  static bool Shown(const engine::Handle<T>& part) {
    return part && part->gameObject().activeInHierarchy();
  }

  // Set in SetUp and not owned by the test.
  LeaguePage* page = nullptr;
};

// gtest creates a fixture through its default constructor, so a scenario cannot be passed from
// TEST_F; each scenario gets a small class of its own.
class LeaguePageNone : public LeaguePageTest {
 protected:
  LeaguePageNone() : LeaguePageTest("league-none") {}
};
// Scenario in which the club is in the league "[NS] North Stars", holds 120 league currency and
// may see the invitations and the settings.
class LeaguePageCaptain : public LeaguePageTest {
 protected:
  LeaguePageCaptain() : LeaguePageTest("league-captain") {}
};
// Scenario in which opening the page brings an alert instead of either league block.
class LeaguePagePenalty : public LeaguePageTest {
 protected:
  LeaguePagePenalty() : LeaguePageTest("league-penalty") {}
};

// Follows a club without a league from its received invitations to membership: the list changes
// with hub pushes, then one press on accept must update the page, the club name, the header and
// the user's league state together.
TEST_F(LeaguePageNone, ReceivedInvitationsFollowTheHubAndAcceptingJoinsTheLeague) {
  OpenPage();
  ASSERT_TRUE(Shown(page->_blockNotInLeague));
  EXPECT_FALSE(Shown(page->_blockInLeague));
  EXPECT_FALSE(Shown(page->_nilNoInvites));
  EXPECT_TRUE(page->_mainButtonNotifier->activeSelf()) << "the invitation mark";
  // The scenario starts with two invitations. The later counts build on this: 2, then 3 after the
  // push, then 2 again after the cancel.
  ASSERT_EQ(Rows(*page->_nilInvitesContent).size(), 2u);

  // A new invitation pushed twice adds one row; an unknown cancel changes nothing.
  ASSERT_TRUE(client.Peer().Hub().PushFixture("LeagueNewInvite"));
  // The first push must have added its row before the second is sent; otherwise the repeat would
  // not be tested against an invitation already in the list.
  ASSERT_TRUE(client.StepUntilWithin([&] { return Rows(*page->_nilInvitesContent).size() == 3u; }));
  ASSERT_TRUE(client.Peer().Hub().PushFixture("LeagueNewInvite"));
  ASSERT_TRUE(client.Peer().Hub().PushFixture("LeagueCancelInvite"));
  // Neither of the two pushes should change anything, so there is no condition to wait for; the
  // frames give a wrong fourth row or a wrong removal time to appear.
  client.Driver().Step(30);
  EXPECT_EQ(Rows(*page->_nilInvitesContent).size(), 3u);
  // Rows and model are checked separately: a duplicate dropped only when drawing would leave four
  // entries here.
  EXPECT_EQ(Leagues().UserLeague()->Invites->size(), 3u);
  // The id belongs to the invitation pushed above, so this cancel does find its entry, unlike the
  // one from the fixture.
  ASSERT_TRUE(client.Peer().Hub().Push("LeagueCancelInvite", "[\"1a2b0044-0000-4000-8000-000000000044\"]"));
  ASSERT_TRUE(client.StepUntilWithin([&] { return Rows(*page->_nilInvitesContent).size() == 2u; }));

  // Fetched after the removal, so the pointers belong to the rows that are left.
  auto rows = Rows(*page->_nilInvitesContent);
  // A received invitation offers accept and decline; cancel belongs to invitations the league
  // itself has sent, as the captain's test shows.
  EXPECT_TRUE(rows[0]->_accept->gameObject().activeSelf());
  EXPECT_TRUE(rows[0]->_decline->gameObject().activeSelf());
  EXPECT_FALSE(rows[0]->_cancel->gameObject().activeSelf());
  EXPECT_EQ(rows[0]->_name->text(), "[PU] Polar Union");
  Click(rows[0]->_accept);
  ASSERT_TRUE(client.StepUntilWithin([&] { return Shown(page->_blockInLeague); }));
  const auto accepted = client.Peer().Requests("League/AcceptInvite");
  ASSERT_EQ(accepted.size(), 1u);
  // The request carries the invitation's id, not the league's, as a plain quoted string.
  EXPECT_EQ(accepted.front().body, Quoted("4e000000-0000-4000-8000-000000000041"));
  // The club's name gains the prefix of the league joined: "PU" from "[PU] Polar Union" goes in
  // front of "Ice Wolves".
  EXPECT_EQ(ClubName(), "[PU] Ice Wolves");
  ASSERT_NE(Tamvire::Game::Views::MainScreen::Instance(), nullptr);
  EXPECT_EQ(Tamvire::Game::Views::MainScreen::Instance()->teamName->text(), "[PU] Ice Wolves") << "the header follows";
  EXPECT_EQ(page->_ilgLeagueName->text(), "[PU] Polar Union");
  EXPECT_EQ(Leagues().UserLeague()->State, State::Participant);
  EXPECT_FALSE(page->_ilgInvitesBtn->gameObject().activeSelf()) << "a participant has no invitations list";
  EXPECT_FALSE(page->_mainButtonNotifier->activeSelf());
}

// Covers the other ways out of the received list, then the creation form with a two-letter name,
// which must end in an alert before any request is made.
TEST_F(LeaguePageNone, DeclineOpenAndATooShortNameThatSendsNothing) {
  OpenPage();
  ASSERT_EQ(Rows(*page->_nilInvitesContent).size(), 2u);
  Click(Rows(*page->_nilInvitesContent)[1]->_decline);
  ASSERT_TRUE(client.StepUntilWithin([&] { return Rows(*page->_nilInvitesContent).size() == 1u; }));
  // Declining a received invitation uses the same request as cancelling a sent one; the id tells
  // the server which invitation is meant. Row 1 is the second invitation, hence the id ending in
  // 42.
  EXPECT_EQ(client.Peer().Requests("League/CancelInvite").front().body,
            Quoted("4e000000-0000-4000-8000-000000000042"));

  // A received row opens its league's information.
  Click(Rows(*page->_nilInvitesContent)[0]->_open);
  ASSERT_TRUE(client.StepUntilWithin([&] { return FrontPopup() != nullptr; }));
  EXPECT_EQ(FrontPopup()->Type(), PopupType::LeagueInfoPopup);
  // Here the body is the id of the league behind the row, not of the invitation, so a row has to
  // keep both.
  EXPECT_EQ(client.Peer().Requests("League/GetLeagueInfo").front().body,
            Quoted("4c000000-0000-4000-8000-000000000030"));
  // The popup has to go first: it would satisfy the wait for the alert below at once, and with the
  // wrong type.
  CloseFrontPopup();

  // The texts are set directly on the input fields; just the press on the create button goes
  // through the pointer.
  page->_nilNewLeagueName->text("Ab");
  page->_nilNewLeaguePrefix->text("AB");
  Click(page->_nilCreateLeague);
  ASSERT_TRUE(client.StepUntilWithin([&] { return FrontPopup() != nullptr; }));
  EXPECT_EQ(FrontPopup()->Type(), PopupType::AlertLeaguesPopup);
  // Checked once the alert is up, when the press has already been decided.
  EXPECT_TRUE(client.Peer().Requests("League/CreateLeague").empty());
}

// Walks through what a captain can do in one visit: cancel a sent invitation, open the league's
// information, replace the assistant and leave. The order matters, because leaving removes the
// league that the earlier steps work on.
TEST_F(LeaguePageCaptain, TheCaptainAssignsAnAssistantAndLeavesThroughTheConfirmation) {
  OpenPage();
  ASSERT_TRUE(Shown(page->_blockInLeague));
  EXPECT_EQ(page->_ilgLeagueName->text(), "[NS] North Stars");
  EXPECT_EQ(page->_ilgCurrency->_label->text(), "120");
  ASSERT_TRUE(page->_ilgInvitesBtn->gameObject().activeSelf());

  Click(page->_ilgInvitesBtn);
  ASSERT_TRUE(Shown(page->_blockInvites));
  const auto sent = Rows(*page->_ilgInvitesContent);
  ASSERT_EQ(sent.size(), 2u);
  // Sent rows use the same renderer as received ones with the buttons reversed: cancel is on and
  // accept is off.
  EXPECT_TRUE(sent[0]->_cancel->gameObject().activeSelf());
  EXPECT_FALSE(sent[0]->_accept->gameObject().activeSelf());
  EXPECT_EQ(sent[0]->_name->text(), "Harbour Bears");
  // Cancelling a sent invitation asks first.
  Click(sent[0]->_cancel);
  // The request is not expected until this answer; the row then goes once the cancel has been
  // carried out.
  Confirm(PopupType::LeaguesConfirmPopup);
  ASSERT_TRUE(client.StepUntilWithin([&] { return Rows(*page->_ilgInvitesContent).size() == 1u; }));
  EXPECT_EQ(client.Peer().Requests("League/CancelInvite").front().body,
            Quoted("4e000000-0000-4000-8000-000000000051"));

  // The title opens the league held, without a request.
  page->FillPage();
  // Empties the log after the redraw, so the check for no information request covers this press
  // alone.
  client.Peer().ClearRequests();
  Click(page->_ilgLeagueNameBtn);
  ASSERT_TRUE(client.StepUntilWithin([&] { return FrontPopup() != nullptr; }));
  EXPECT_EQ(FrontPopup()->Type(), PopupType::LeagueInfoPopup);
  EXPECT_TRUE(client.Peer().Requests("League/GetLeagueInfo").empty());
  CloseFrontPopup();

  Click(page->_ilgSettingsBtn);
  ASSERT_TRUE(Shown(page->_blockSettings));
  ASSERT_TRUE(Shown(page->_blockAssignAssistant));
  // Entry 0 is the choose option and the members follow from entry 1, so the names are compared
  // from the second entry on: five options, four names.
  std::vector<std::string> options;
  for (const auto& option : page->_settingsAssistDD->options()) options.push_back(option.text);
  ASSERT_EQ(options.size(), 5u);
  EXPECT_EQ(std::vector<std::string>(options.begin() + 1, options.end()),
            (std::vector<std::string>{"Bay Sharks", "Cold Foxes", "Dock Rams", "Quay Otters"}));
  // Indexes include the choose option, so 1 is "Bay Sharks".
  EXPECT_EQ(page->_settingsAssistDD->value(), 1) << "the current assistant";

  page->_settingsAssistDD->value(0);
  Click(page->_settingsAssignBtn);
  // No request is the expected result, so the test lets some frames pass and then looks at the
  // log.
  client.Driver().Step(20);
  EXPECT_TRUE(client.Peer().Requests("League/SetAssistant").empty()) << "the choose option sends nothing";
  // Index 4 is "Quay Otters", and the id in the body below is the one sent for that member. An
  // offset of one in the mapping from option to member would send another id.
  page->_settingsAssistDD->value(4);
  Click(page->_settingsAssignBtn);
  ASSERT_TRUE(client.StepUntilWithin([&] { return !client.Peer().Requests("League/SetAssistant").empty(); }));
  EXPECT_EQ(client.Peer().Requests("League/SetAssistant").front().body,
            Quoted("4d000000-0000-4000-8000-000000000021"));
  // The answer moves the assistant's mark: wait for it, not for the drop-down
  // the test itself has set.
  const auto chosen = engine::Guid::Parse("4d000000-0000-4000-8000-000000000021");
  // Stops at the chosen member and reads the state there. A list without that member gives false,
  // so the wait goes on until the answer has been taken in or the time is up.
  ASSERT_TRUE(client.StepUntilWithin([&] {
    for (const auto& team : *Leagues().League()->Teams) {
      if (team.UserId == chosen) return team.State == State::Assistant;
    }
    return false;
  })) << "the new assistant";
  EXPECT_EQ(page->_settingsAssistDD->value(), 4);
  // Counts the marks over the whole list: the new assistant alone would not show that the previous
  // one has lost the role.
  int assistants = 0;
  for (const auto& team : *Leagues().League()->Teams) assistants += team.State == State::Assistant ? 1 : 0;
  EXPECT_EQ(assistants, 1);

  // Leaving: the league answers without the user.
  ASSERT_EQ(ClubName(), "[NS] Ice Wolves");
  // Replaces the scenario's answer before the press. The league comes back with no teams, which is
  // how the client learns that the user is no longer in it.
  client.Peer().Route("League/ExcludeFromLeague",
                      peer::ScriptedAnswer::Json(200, R"({"Id":"4c000000-0000-4000-8000-000000000001","Name":"North Stars","Prefix":"NS",)"
                            R"("Invites":[],"Teams":[]})"));
  Click(page->_settingsExitBtn);
  Confirm(PopupType::LeaguesConfirmPopup);
  ASSERT_TRUE(client.StepUntilWithin([] { return Selected() == NavigationPageTypes::Home; }));
  // Leaving is an exclusion of oneself: the body is the signed-in user's own id, the same that the
  // match messages further down use for this club.
  EXPECT_EQ(client.Peer().Requests("League/ExcludeFromLeague").front().body,
            Quoted("5d6e7f80-91a2-4b3c-8d4e-5f60718293a4"));
  EXPECT_EQ(ClubName(), "Ice Wolves");
  EXPECT_EQ(Tamvire::Game::Views::MainScreen::Instance()->teamName->text(), "Ice Wolves");
  // After leaving there is no user league at all, rather than an empty one, so code that reads it
  // has to expect null.
  EXPECT_EQ(Leagues().UserLeague(), nullptr);
}

// Sends hub messages while another page is selected. The exclusion must still take effect and
// alert, while a currency message must not, so the two follow different rules about the current
// page.
TEST_F(LeaguePageCaptain, HubMessagesOnAndOffThePage) {
  // The exclusion on another page renames and alerts without moving, then the
  // controller reads the league again.
  ASSERT_NE(Selected(), NavigationPageTypes::Leagues);
  ASSERT_EQ(ClubName(), "[NS] Ice Wolves");
  const NavigationPageTypes before = Selected();
  client.Peer().ClearRequests();
  // A hub payload is the array of the message's arguments; here it is one string, the club's name
  // without the prefix.
  ASSERT_TRUE(client.Peer().Hub().Push("ExcludeFromLeague", "[\"Ice Wolves\"]"));
  ASSERT_TRUE(client.StepUntilWithin([&] { return FrontPopup() != nullptr; }));
  EXPECT_EQ(FrontPopup()->Type(), PopupType::AlertLeaguesPopup);
  EXPECT_EQ(ClubName(), "Ice Wolves");
  EXPECT_EQ(Selected(), before);
  // The log was cleared before the push, so this read is a result of the exclusion and not one
  // left from the start.
  ASSERT_TRUE(client.StepUntilWithin([&] { return !client.Peer().Requests("League/GetLeague").empty(); }));
  CloseFrontPopup();

  // A currency message off the page changes nothing.
  ASSERT_TRUE(client.Peer().Hub().Push("UpdateCurrencies", R"([{"Gold":1,"Money":1,"LeagueCurrency":300}])"));
  client.Driver().Step(30);
  // The scripted server still answers as the scenario does, so the user has a league to look at
  // here, and its balance is the original 120 and not the pushed 300.
  EXPECT_EQ(Leagues().UserLeague()->Currency(), 120);
}

// The counterpart of the test before it: with the page open the same currency message is applied.
// It then makes the league read fail, to check that the tabs, switched off during a read, are
// switched on again by a failure too.
TEST_F(LeaguePageCaptain, CurrencyCountsOnThePageAndAFailedReadGivesTheTabsBack) {
  OpenPage();
  ASSERT_TRUE(client.Peer().Hub().PushFixture("UpdateCurrencies"));  // LeagueCurrency -1
  client.Driver().Step(30);
  // A value of -1 leaves the balance alone; taking it as an amount would show here as -1 or 119.
  EXPECT_EQ(Leagues().UserLeague()->Currency(), 120);
  ASSERT_TRUE(client.Peer().Hub().Push("UpdateCurrencies", R"([{"Gold":1,"Money":1,"LeagueCurrency":300}])"));
  ASSERT_TRUE(client.StepUntilWithin([&] { return page->_ilgCurrency->_label->text() == "300"; }));
  EXPECT_EQ(Leagues().UserLeague()->Currency(), 300);

  client.Peer().Route("League/GetLeague", peer::ScriptedAnswer::BadRequest({{"", {"user_not_found"}}}));
  client.Peer().ClearRequests();
  // Asks the open page to read its league again. The next check runs with no frame in between, so
  // the tabs have to be off as soon as the call returns; after a few frames the failed answer
  // could already have restored them.
  page->GoHere();
  EXPECT_FALSE(page->_toggleChat->interactable()) << "off while the league is read";
  ASSERT_TRUE(client.StepUntilWithin([&] { return !client.Peer().Requests("League/GetLeague").empty(); }));
  ASSERT_TRUE(client.StepUntilWithin([&] { return page->_toggleChat->interactable(); }))
      << "a failed read gives the tabs back";
  EXPECT_TRUE(page->_toggleCalls->interactable());
  EXPECT_TRUE(Shown(page->_blockInLeague)) << "the page keeps what it showed";
}

using Tamvire::Game::Views::Renderers::AcademySkillItemRenderer;
using AcademySkillDto = AcademySkillItemRenderer::AcademySkillDto;
using AcademyRole = LeaguePage::Role;
using AcademySkill = LeaguePage::Skills;

// The academy's counterpart of Rows: active skill rows in child order. The pointers go stale when
// another role is chosen, so the tests call it again after each switch.
std::vector<AcademySkillItemRenderer*> AcademyRows(LeaguePage& page) {
  std::vector<AcademySkillItemRenderer*> rows;
  engine::GameObject& parent = page._academySkillsContent->gameObject();
  for (int i = 0; i < parent.childCount(); ++i) {
    engine::GameObject* child = parent.GetChild(i);
    if (child != nullptr && child->activeSelf()) {
      if (auto* row = child->GetComponent<AcademySkillItemRenderer>()) rows.push_back(row);
    }
  }
  return rows;
}

// The scenario's academy: 50 league currency per level, at most level 10.
TEST_F(LeaguePageCaptain, AcademyRowsFollowTheRoleAndAnUpgradeRedrawsItsRow) {
  // Opens the academy, switches between two roles and buys one level. The number of rows tells the
  // roles apart, 15 for the left winger and 5 for the goalkeeper, so waiting for the count is
  // waiting for the switch.
  OpenPage();
  Click(page->_toggleAcademy);
  ASSERT_TRUE(client.StepUntilWithin([&] { return AcademyRows(*page).size() == 15u; }));
  EXPECT_EQ(page->_academySubTitle->text(), "Academy skills of left winger");
  // The first and last skill are enough to notice a list that is shifted or sorted in another way,
  // given that the count is already known.
  auto rows = AcademyRows(*page);
  EXPECT_EQ(rows.front()->Model().Skill, AcademySkill::Strength);
  EXPECT_EQ(rows.back()->Model().Skill, AcademySkill::Discipline);
  EXPECT_EQ(rows.front()->_skill->text(), "Strength +0%") << "no entry: level 0";
  EXPECT_EQ(rows.front()->_level->text(), "Level 0");
  // The price is that of the next level: 50 times (0 + 1).
  EXPECT_EQ(rows.front()->_upgradeCost->text(), "50");
  EXPECT_FALSE(rows.front()->_maxLabel->activeSelf());

  Click(page->_actoGK);
  ASSERT_TRUE(client.StepUntilWithin([&] { return AcademyRows(*page).size() == 5u; }));
  EXPECT_EQ(page->AcademySelectedRole(), AcademyRole::GoalKeeper);
  EXPECT_EQ(page->_academySubTitle->text(), "Academy skills of goalkeeper");
  rows = AcademyRows(*page);
  EXPECT_EQ(rows.front()->Model().Skill, AcademySkill::StickPlay);
  EXPECT_EQ(rows.back()->Model().Skill, AcademySkill::Reliability);

  // The fixture raises the left winger's strength to level 1 (+0.5%).
  Click(page->_actoLW);
  // The left winger's 15 rows must be back before the press, because the first goalkeeper row
  // would upgrade StickPlay instead.
  ASSERT_TRUE(client.StepUntilWithin([&] { return AcademyRows(*page).size() == 15u; }));
  client.Peer().ClearRequests();
  // Past the rows' appear animation, so the button is where it is drawn.
  client.Driver().Step(40);
  Click(AcademyRows(*page).front()->_upgradeButton);
  ASSERT_TRUE(client.StepUntilWithin([&] { return AcademyRows(*page).front()->_level->text() == "Level 1"; }));
  const auto sent = client.Peer().Requests("League/UpgradeAcademySkill");
  ASSERT_EQ(sent.size(), 1u);
  // Role and skill travel as numbers: 512 for the left winger and 1 for Strength.
  EXPECT_EQ(sent.front().body, R"({"Role":512,"Skill":1})");
  EXPECT_EQ(AcademyRows(*page).front()->_skill->text(), "Strength +0.5%");
  // Level 1 is held now, so the next one costs 50 times (1 + 1).
  EXPECT_EQ(AcademyRows(*page).front()->_upgradeCost->text(), "100");
  ASSERT_NE(Leagues().UserLeague()->AcademySkills, nullptr);
  // The skill had no entry before, so the upgrade has to add one, and just one.
  EXPECT_EQ(Leagues().UserLeague()->AcademySkills->size(), 1u);
  ASSERT_TRUE(client.StepUntilWithin([&] { return !client.Peer().Requests("Club/GetPlayerDetailsByRole").empty(); }))
      << "the role's players are read again";
}

// Checks the row's texts from records set by hand, without the server, and then the time limit on
// repeated upgrade clicks.
TEST_F(LeaguePageCaptain, AcademyRowTextsAndTheUpgradeClickGuard) {
  OpenPage();
  Click(page->_toggleAcademy);
  ASSERT_TRUE(client.StepUntilWithin([&] { return AcademyRows(*page).size() == 15u; }));
  // The second row is used so that neither part touches the Strength row of the other academy
  // test; its skill is set by each record.
  AcademySkillItemRenderer& row = *AcademyRows(*page)[1];
  struct Case {
    int level;
    double bonus;
    const char* skill;
    const char* price;
    bool max;
  };
  // Prices follow 50 times (level + 1): level 3 gives 200 and level 10 gives 550. The bonus keeps
  // one decimal and drops a zero one, so 12.34 becomes 12.3 and 5 stays 5. From level 10 on the
  // maximum mark replaces the button, also for 12, which lies past the limit, while the price text
  // is still written.
  const Case cases[] = {
      {0, 0, "Stamina +0%", "50", false},
      {3, 12.34, "Stamina +12.3%", "200", false},
      {2, 5, "Stamina +5%", "150", false},
      {10, 20, "Stamina +20%", "550", true},
      {12, 20, "Stamina +20%", "650", true},
  };
  for (const Case& c : cases) {
    // Adds the level to a failure's message, since the same lines run for each record.
    SCOPED_TRACE(c.level);
    AcademySkillDto record;
    record.Role = AcademyRole::LeftAttacker;
    record.Skill = AcademySkill::Stamina;
    record.Level = c.level;
    record.TotalBonusPercent = c.bonus;
    row.SetData(record);
    EXPECT_EQ(row._skill->text(), c.skill);
    EXPECT_EQ(row._upgradeCost->text(), c.price);
    EXPECT_EQ(row._maxLabel->activeSelf(), c.max);
    EXPECT_EQ(row._upgradeButton->gameObject().activeSelf(), !c.max);
  }

  // Clicks 0.3 s apart send once; one 0.6 s after the first sends again.
  AcademySkillDto record;
  record.Role = AcademyRole::LeftAttacker;
  record.Skill = AcademySkill::Stamina;
  row.SetData(record);
  client.Peer().ClearRequests();
  // Puts a full second before the first click, so that nothing earlier can hold it back.
  client.Driver().AdvanceRealTime(1);
  // No frame runs between the clicks: only the advanced real time separates them.
  page->OnEvolveSkillClicked(&row);
  client.Driver().AdvanceRealTime(0.3);
  // At 0.3 s after the accepted click this one is dropped. It must not start the waiting time
  // anew: the third click comes only 0.3 s after this one and 0.6 s after the first, and it is
  // expected to send.
  page->OnEvolveSkillClicked(&row);
  client.Driver().AdvanceRealTime(0.3);
  page->OnEvolveSkillClicked(&row);
  ASSERT_TRUE(client.StepUntilWithin([&] { return client.Peer().Requests("League/UpgradeAcademySkill").size() >= 2u; }));
  // The wait above ends at two requests; these frames let a third one show itself before the exact
  // count is checked.
  client.Driver().Step(30);
  EXPECT_EQ(client.Peer().Requests("League/UpgradeAcademySkill").size(), 2u);
}

using Tamvire::Game::Views::Renderers::RatingItemRenderer;

// Takes the container as an argument because the battle tab has two such lists, the members and
// the leaderboard.
std::vector<RatingItemRenderer*> RatingRows(engine::RectTransform& content) {
  std::vector<RatingItemRenderer*> rows;
  engine::GameObject& parent = content.gameObject();
  for (int i = 0; i < parent.childCount(); ++i) {
    engine::GameObject* child = parent.GetChild(i);
    if (child != nullptr && child->activeSelf()) {
      if (auto* row = child->GetComponent<RatingItemRenderer>()) rows.push_back(row);
    }
  }
  return rows;
}

// Builds a moment on the game's own time stamp, to the second. A negative number gives a moment
// already past, which the tests use to make an end or a token wait run out at the next tick.
engine::DateTime SecondsFromNow(std::int64_t seconds) {
  return engine::DateTime::FromUnixTimeSeconds(::GameTimer::TimeStamp() + seconds);
}

// The league-captain battle: bot 5, 60 of 100 goals, 3 of 5 tokens; the
// attack wins 3:2 in a shoot-out and beats the bot.
class LeagueBattleTest : public LeaguePageCaptain {
 protected:
  // Waits for the results of two separate reads, since the bot and the leaderboard arrive on their
  // own: first the bot's name, then the eight leaderboard rows.
  void OpenBattle() {
    OpenPage();
    ASSERT_TRUE(client.StepUntilWithin([&] { return page->_botName && page->_botName->text() == "Battle 5"; }));
    ASSERT_TRUE(client.StepUntilWithin([&] { return RatingRows(*page->_battleLeaguesTop).size() == 8u; }));
    // Past the one-second rule of the first reads.
    client.Driver().AdvanceRealTime(1.1);
  }
};

// Compares the freshly opened battle tab with the scenario's numbers, without changing anything.
TEST_F(LeagueBattleTest, TheTabShowsTheBotTheMembersAndTheLeaderboard) {
  OpenBattle();
  EXPECT_TRUE(Shown(page->_blockIlgBattle));
  EXPECT_TRUE(Shown(page->_botBlock));
  EXPECT_FALSE(Shown(page->_battleIsOver));
  EXPECT_EQ(page->_botProgressText->text(), "60/100");
  // The bar is the fraction behind the text: 60 of 100 goals fill 0.6 of it.
  EXPECT_FLOAT_EQ(page->_botProgress->fillAmount(), 0.6f);
  EXPECT_EQ(page->_botReward->text(), "150");
  EXPECT_EQ(page->_botPower->text(), "2400");
  EXPECT_EQ(page->_battleTokensCount->text(), "3/5");
  EXPECT_TRUE(Shown(page->_battleTokensTimerHolder)) << "a next token is due";
  const auto members = RatingRows(*page->_battleTeamsScroll);
  ASSERT_EQ(members.size(), 5u);
  EXPECT_EQ(members[0]->_teamName->text(), "Ice Wolves") << "most goals first";
  // In this list the power field of the shared rating row shows the member's goals.
  EXPECT_EQ(members[0]->_fpower->text(), "21");
  EXPECT_EQ(members[1]->_teamName->text(), "Bay Sharks");
  EXPECT_EQ(members[4]->_fpower->text(), "0") << "a member without goals this week";
  EXPECT_FALSE(Shown(page->_leaderboardIsEmpty));
}

// Goes from redraws of a battle edited in place to hub messages for bots and tokens. The steps
// build on each other: the last one needs the bot that a reread in the middle brings back.
TEST_F(LeagueBattleTest, FillTableProgressBotsAndTokens) {
  OpenBattle();
  // Refers to the battle held now. The steps after the table fetch it again through the
  // controller, because messages and reads may put another one in its place.
  auto& battle = *Leagues().Battle();
  struct Case {
    int goals;
    const char* text;
    float fill;
  };
  // Progress is kept between 0 and the target in both text and bar: 130 of 100 shows 100/100 and
  // -5 shows 0/100. The last record returns to the scenario's 60.
  for (const Case& c : {Case{130, "100/100", 1.0f}, Case{-5, "0/100", 0.0f}, Case{60, "60/100", 0.6f}}) {
    battle.GoalsCurrent = c.goals;
    page->FillBattle(true);
    EXPECT_EQ(page->_botProgressText->text(), c.text) << c.goals;
    EXPECT_FLOAT_EQ(page->_botProgress->fillAmount(), c.fill) << c.goals;
  }

  // A new bot 7 moves the chain on and reads the leaderboard again.
  client.Peer().ClearRequests();
  ASSERT_TRUE(client.Peer().Hub().Push("LeagueBattleNewBot", R"([{"Id": 7, "GoalsTarget": 140}])"));
  ASSERT_TRUE(client.StepUntilWithin([&] { return page->_botName->text() == "Battle 7"; }));
  // The bots are met in order, so facing bot 7 means that 6 have been passed.
  EXPECT_EQ(Leagues().Battle()->LastBotPassed, 6);
  ASSERT_TRUE(client.StepUntilWithin([&] { return Sent("League/GetBattleLeaderboard") == 1u; }));
  // The end of the chain keeps the count and shows the battle-over mark.
  ASSERT_TRUE(client.Peer().Hub().Push("LeagueBattleNewBot", R"([{"Id": -1}])"));
  ASSERT_TRUE(client.StepUntilWithin([&] { return Shown(page->_battleIsOver); }));
  EXPECT_FALSE(Shown(page->_botBlock));
  // An id of -1 is not counted as a bot; the same step of minus one would have given -2 here.
  EXPECT_EQ(Leagues().Battle()->LastBotPassed, 6);

  // Tokens: one below the cap reads the battle again, any other count redraws.
  client.Driver().AdvanceRealTime(1.1);
  // Cleared once the time has moved on, so the zero below belongs to the token message.
  client.Peer().ClearRequests();
  ASSERT_TRUE(client.Peer().Hub().Push("UpdateLeagueTokensCount", "[2]"));
  ASSERT_TRUE(client.StepUntilWithin([&] { return page->_battleTokensCount->text() == "2/5"; }));
  client.Driver().Step(20);
  // The cap is 5, so 2 is not one below it: the text changes and no read follows.
  EXPECT_EQ(Sent("League/GetBattle"), 0u);
  ASSERT_TRUE(client.Peer().Hub().Push("UpdateLeagueTokensCount", "[4]"));
  // 4 is one below the cap and does cause a read, exactly one.
  ASSERT_TRUE(client.StepUntilWithin([&] { return Sent("League/GetBattle") == 1u; }));
  EXPECT_EQ(page->_battleTokensCount->text(), "4/5");

  // Without tokens the attack opens the shortage popup and sends nothing.
  ASSERT_TRUE(client.Peer().Hub().Push("UpdateLeagueTokensCount", "[0]"));
  ASSERT_TRUE(client.StepUntilWithin([&] { return page->_battleTokensCount->text() == "0/5"; }));
  // The bot block was hidden by the end of the chain. The read caused by the count of 4 restores
  // it, and Click needs the attack button inside it to be shown.
  ASSERT_TRUE(client.StepUntilWithin([&] { return Shown(page->_botBlock); })) << "the reread battle has its bot";
  client.Driver().Step(30);
  Click(page->_play);
  ASSERT_TRUE(client.StepUntil(
      [&] { return FrontPopup() != nullptr && FrontPopup()->Type() == PopupType::NotEnoughTokensLeaguePopup; }, 100));
  client.Driver().Step(20);
  EXPECT_EQ(Sent("League/AttackBot"), 0u);
}

// Follows a won attack from the press to the result. The screen is locked while the bar runs and
// has to be released afterwards, or the user could not leave the page.
TEST_F(LeagueBattleTest, AnAttackRunsTheBarLocksTheScreenAndShowsTheResult) {
  OpenBattle();
  client.Peer().ClearRequests();
  Click(page->_play);
  // These checks come right after the press, so the button, the bar and the lock must switch at
  // once and not when the answer arrives.
  EXPECT_TRUE(Shown(page->_animButton._animGo)) << "the bar runs";
  EXPECT_FALSE(Shown(page->_animButton._playButtonGo));
  EXPECT_TRUE(PageNavigatorManager::Instance()->IsLocked());
  ASSERT_TRUE(client.StepUntil(
      [&] { return FrontPopup() != nullptr && FrontPopup()->Type() == PopupType::MatchWinLooseLeaguePopup; }, 400));
  EXPECT_EQ(Sent("League/AttackBot"), 1u);
  // The own goals come first, and the letter after the score marks a win in a shoot-out; it is
  // written as its UTF-8 bytes.
  EXPECT_EQ(FrontPopup()->_basePopupControls.winTextField->text(), "3 : 2\xD0\x91");
  EXPECT_TRUE(client.StepUntilWithin([] { return !PageNavigatorManager::Instance()->IsLocked(); })) << "unlocked";
  EXPECT_TRUE(Shown(page->_animButton._playButtonGo));
  EXPECT_EQ(page->_botName->text(), "Battle 6");
  // The next bot starts from nothing with a target of its own, so neither the old 60 nor the old
  // 100 may remain.
  EXPECT_EQ(page->_botProgressText->text(), "0/120");
  ASSERT_TRUE(client.StepUntilWithin([&] { return Sent("League/GetBattleLeaderboard") == 1u; }))
      << "a beaten bot reads the leaderboard";
}

// Looks a holder up by its object's name and skips unset handles. An unknown name is reported as a
// failure, because the false returned would otherwise let an EXPECT_FALSE on a misspelt name pass.
bool HolderShown(BasePopup& popup, const std::string& name) {
  for (const auto& holder : popup._basePopupControls.holders) {
    if (holder && holder->gameObject().name() == name) return holder->gameObject().activeSelf();
  }
  ADD_FAILURE() << "no holder " << name;
  return false;
}

// Covers three changes to a running battle: goals scored by others, the end of the week, and an
// attack that is lost and so must not move the chain on.
TEST_F(LeagueBattleTest, GoalMessagesTheWeeksEndAndALostAttack) {
  OpenBattle();
  // A member's goals and the league's progress from the hub.
  ASSERT_TRUE(client.Peer().Hub().Push("UpdateLeagueBattleGoalsCount",
                                       R"([{"UserId": "4d000000-0000-4000-8000-000000000024", "Goals": 30,
                                            "GoalsCurrent": 72}])"));
  ASSERT_TRUE(client.StepUntilWithin([&] { return page->_botProgressText->text() == "72/100"; }));
  const auto members = RatingRows(*page->_battleTeamsScroll);
  ASSERT_EQ(members.size(), 5u);
  // 30 goals put this member above the "Ice Wolves" with 21, so the list is sorted again and not
  // just rewritten in place.
  EXPECT_EQ(members[0]->_teamName->text(), "Cold Foxes") << "now the most goals";
  EXPECT_EQ(members[0]->_fpower->text(), "30");

  // The week's end reads the battle and the leaderboard again.
  client.Peer().ClearRequests();
  ASSERT_TRUE(client.Peer().Hub().Push("LeagueBattleCompletedMessage", "[2]"));
  // Both counts must be exactly one at the same moment, so a message that reads either of them
  // twice does not pass.
  ASSERT_TRUE(client.StepUntil(
      [&] { return Sent("League/GetBattle") == 1u && Sent("League/GetBattleLeaderboard") == 1u; }, 200));

  // A lost attack: the loss text and holders, no shoot-out letter.
  client.Peer().Route("League/AttackBot", peer::ScriptedAnswer::Json(200, R"({"IsWin": false, "Goals": 1,
    "GoalsPassed": 4, "LastBotPassed": 4, "TotalGoalsSelf": 22, "TotalGoalsCurrentSelf": 61,
    "BotDto": {"Id": 5, "GoalsTarget": 100}})"));
  client.Driver().AdvanceRealTime(1.1);
  // Time and frames pass before the log is cleared, so that reads still under way from the week's
  // end are not counted against the attack.
  client.Driver().Step(30);
  client.Peer().ClearRequests();
  Click(page->_play);
  ASSERT_TRUE(client.StepUntil(
      [&] { return FrontPopup() != nullptr && FrontPopup()->Type() == PopupType::MatchWinLooseLeaguePopup; }, 400));
  BasePopup& result = *FrontPopup();
  EXPECT_EQ(result._basePopupControls.loseTextField->text(), "1 : 4");
  EXPECT_TRUE(HolderShown(result, "PenaltyBox"));
  EXPECT_TRUE(HolderShown(result, "FullBackLoose"));
  EXPECT_FALSE(HolderShown(result, "FullBackWin"));
  EXPECT_FALSE(HolderShown(result, "Rating2"));
  // The figure is the answer's own total and replaces what was shown; the 72 pushed earlier plays
  // no part in it.
  EXPECT_EQ(page->_botProgressText->text(), "61/100");
  client.Driver().Step(30);
  EXPECT_EQ(Sent("League/GetBattleLeaderboard"), 0u) << "no bot fell";
}

// First lets the week end under the open page, then makes an attack fail. In both parts the point
// is that a reload is still possible afterwards.
TEST_F(LeagueBattleTest, TheWeekEndReloadsUntilANewWeekAndAFailedAttackFreesTheReloads) {
  OpenBattle();
  // The end lies ten seconds back, so this answer still describes the finished week and the page
  // has to ask once more.
  const std::string past = R"({"LastBotPassed": 4, "GoalsCurrent": 60, "EndOfBattle": "@utc-10",
    "Bot": {"Id": 5, "GoalsTarget": 100}})";
  const std::string next = R"({"LastBotPassed": 0, "GoalsCurrent": 0, "EndOfBattle": "@utc+600",
    "Bot": {"Id": 1, "GoalsTarget": 50}})";
  // The answers are given in order: the first read gets the old week, the second the new one.
  client.Peer().Script("League/GetBattle", {peer::ScriptedAnswer::Json(200, past), peer::ScriptedAnswer::Json(200, next)});
  client.Peer().ClearRequests();
  // Changes the battle held by the client, so the page finds the week over by itself, with no
  // message from the hub.
  Leagues().Battle()->EndOfBattle = SecondsFromNow(-2);
  ASSERT_TRUE(client.StepUntilWithin([&] { return Shown(page->_resultsWait); })) << "the next tick sees the end";
  // Each read waits 3 to 7 s; the first answer's end has passed too.
  ASSERT_TRUE(client.StepUntil([&] { return Sent("League/GetBattle") == 2u; }, 45 * 16));
  ASSERT_TRUE(client.StepUntilWithin([&] { return page->_botName->text() == "Battle 1"; }));
  // The waiting mark stays through the first, outdated answer and goes with the new week.
  EXPECT_FALSE(Shown(page->_resultsWait));

  // A failed attack: the bar runs out, the play button returns and the token
  // reload can start afterwards.
  client.Peer().Route("League/AttackBot", peer::ScriptedAnswer::BadRequest({{"", {"not_enough_tokens"}}}));
  client.Peer().ClearRequests();
  client.Driver().Step(30);
  Click(page->_play);
  // The failing answer is due from here on; the play button is allowed 8 s more to return, as the
  // bar runs to its end first.
  ASSERT_TRUE(client.StepUntilWithin([&] { return Sent("League/AttackBot") == 1u; }));
  ASSERT_TRUE(client.StepUntil([&] { return Shown(page->_animButton._playButtonGo); }, 45 * 8));
  EXPECT_TRUE(client.StepUntilWithin([] { return !PageNavigatorManager::Instance()->IsLocked(); })) << "unlocked";
  // Clears whatever popup the failure may have opened, so that it does not stay over the page for
  // the last step.
  CloseFrontPopup();
  // Makes the next token due at once. The read of the user's data shows that the attack no longer
  // holds such reloads back.
  Leagues().UserLeague()->NextTokenTime = SecondsFromNow(-2);
  ASSERT_TRUE(client.StepUntilWithin([&] { return Sent("League/GetUserInfo") == 1u; }));
}

// Crowds out the page's delayed reads with others, to show that a dropped read leads to a new
// attempt and does not leave the page waiting for good.
TEST_F(LeagueBattleTest, AWeekEndReloadDroppedByTheOneSecondRuleTriesAgain) {
  OpenBattle();
  const std::string next = R"({"LastBotPassed": 0, "EndOfBattle": "@utc+600", "Bot": {"Id": 1, "GoalsTarget": 50}})";
  // Routed rather than scripted, as the same new week must be the answer to any number of reads.
  client.Peer().Route("League/GetBattle", peer::ScriptedAnswer::Json(200, next));
  Leagues().Battle()->EndOfBattle = SecondsFromNow(-2);
  ASSERT_TRUE(client.StepUntilWithin([&] { return Shown(page->_resultsWait); }));
  // Reads of their own every frame for 10 s keep each of the page's delayed
  // reads within a second of an accepted one, so the page's are dropped.
  for (int i = 0; i < 45 * 10; ++i) {
    Leagues().GetBattle({});
    client.Driver().Step(1);
  }
  EXPECT_TRUE(Shown(page->_resultsWait));
  // The reads made by the loop are answered with bot 1, yet the page keeps the old name: it
  // redraws for its own read, not for someone else's.
  EXPECT_EQ(page->_botName->text(), "Battle 5") << "no read of the page's has answered";
  // Nine seconds cover the longest delay of 7 s and the answer.
  ASSERT_TRUE(client.StepUntil([&] { return page->_botName->text() == "Battle 1"; }, 45 * 9))
      << "the reload tries again after a new delay";
  EXPECT_FALSE(Shown(page->_resultsWait));
}

// The separate academy page only holds its subscriptions: its events and
// page changes change nothing, and once it is destroyed neither reaches it.
TEST_F(LeaguePageCaptain, TheAcademyPageHoldsItsSubscriptionsUntilDestroyed) {
  using Tamvire::Game::Views::Pages::AcademyPage;
  // The events go through the shared manager, so an object created here by hand receives them like
  // one that belongs to the client.
  auto& events = ZRTools::EventsSystem::EventsManager::Instance();
  engine::GameObject* holder = engine::GameObject::Create("AcademyPage");
  holder->AddComponent<AcademyPage>();
  // Cleared before the first event, so the zero at the end covers the time both before and after
  // the destruction.
  client.Peer().ClearRequests();
  events.Call(AcademyPage::UpdateTeamsEvt);
  events.Call(AcademyPage::UpdateCardsEvt);
  OpenPage();
  engine::Destroy(holder);
  // Gives the destruction two frames to take effect before the events are raised again.
  client.Driver().Step(2);
  // A subscription left behind would now call into a component that is gone. The page change that
  // follows does the same for the navigator's notice.
  events.Call(AcademyPage::UpdateTeamsEvt);
  PageNavigatorManager::Instance()->GotoPage(NavigationPageTypes::Home);
  ASSERT_TRUE(client.StepUntilWithin([] { return Selected() == NavigationPageTypes::Home; }));
  EXPECT_EQ(client.Peer().Requests("League/UpgradeAcademySkill").size(), 0u);
}

using Tamvire::Game::Views::Pages::LeagueCallsView;

class LeagueCallsTest : public LeaguePageTest {
 protected:
  // The scenario has a default so that most tests use the class directly, while a derived fixture
  // can still name another one.
  explicit LeagueCallsTest(std::string scenario = "league-captain") : LeaguePageTest(std::move(scenario)) {}
  // Opens the calls tab and returns once its first load has finished. EXPECT stands here in place
  // of ASSERT, because ASSERT returns without a value and cannot be used in a function that
  // returns one.
  LeagueCallsView& OpenCalls() {
    OpenPage();
    view = page->_blockIlgCalls->GetComponent<LeagueCallsView>();
    EXPECT_NE(view, nullptr);
    // Cleared between opening the page and pressing the tab, so the tab's own load is call number
    // 1 and the tests count on from there.
    client.Peer().ClearRequests();
    Click(page->_toggleCalls);
    EXPECT_TRUE(client.StepUntilWithin([&] { return Calls() == 1u && !Shown(view->_spinner); }));
    return *view;
  }
  // Reads of the call since the log was last cleared, so an unchanged number means that nothing
  // was loaded again.
  std::size_t Calls() { return client.Peer().Requests("League/GetCall").size(); }
  // Belongs to the page's calls block and is set by OpenCalls.
  LeagueCallsView* view = nullptr;
};

// The scenario's call: section 2 of 4, ending in an hour, the user in it
// with 2 of 5 tokens and the next one in a minute.
TEST_F(LeagueCallsTest, TheHeaderFollowsTheCallTheTokenMessagesAndTheEndOncePerLoad) {
  // The counter of loads runs through the whole test: 1 for the tab, 2 after the full token count,
  // still 2 after the end passes on the clock, and 3 after the hub's message.
  LeagueCallsView& calls = OpenCalls();
  EXPECT_TRUE(Shown(calls._blockHeader));
  EXPECT_FALSE(Shown(calls._blockHeaderEmpty));
  EXPECT_EQ(calls._tokens->text(), "2/5");
  EXPECT_EQ(calls._section->text(), "Section 2/4");
  EXPECT_TRUE(Shown(calls._blockFullHeader));
  EXPECT_TRUE(Shown(calls._timerTokenLine));
  EXPECT_FALSE(Shown(calls._blockNoWar));

  // A count below the cap only rewrites the text; the full count reloads.
  ASSERT_TRUE(client.Peer().Hub().Push("UpdateLeagueCallTokensCount", "[3]"));
  ASSERT_TRUE(client.StepUntilWithin([&] { return calls._tokens->text() == "3/5"; }));
  client.Driver().Step(20);
  EXPECT_EQ(Calls(), 1u);
  ASSERT_TRUE(client.Peer().Hub().Push("UpdateLeagueCallTokensCount", "[5]"));
  ASSERT_TRUE(client.StepUntilWithin([&] { return Calls() == 2u; }));
  // The load has to be over before the end is changed below, since its answer brings an end of its
  // own.
  ASSERT_TRUE(client.StepUntilWithin([&] { return !Shown(calls._spinner); }));

  // The end passes while shown: the no-call block once, and the token wait
  // that passes later in the same load sends nothing (one flag serves both).
  Leagues().LeagueCall()->EndAt = SecondsFromNow(-1);
  ASSERT_TRUE(client.StepUntilWithin([&] { return Shown(calls._blockNoWar); }));
  EXPECT_FALSE(Shown(calls._blockFullHeader));
  calls.MyUserLeague()->CallNextTokenTime = SecondsFromNow(-1);
  // More than two seconds of frames, enough for the header's clock to notice the token time that
  // has passed.
  client.Driver().Step(100);
  EXPECT_EQ(Calls(), 2u);

  // The call's end from the hub loads again.
  ASSERT_TRUE(client.Peer().Hub().Push("LeagueCallCompletedMessage", "[1]"));
  ASSERT_TRUE(client.StepUntilWithin([&] { return Calls() == 3u; }));
}

TEST_F(LeagueCallsTest, AClubOutsideTheCallSeesTheEmptyHeaderAndItsTokenMessagesChangeNothing) {
  // Routed before the tab is opened, so the first load already gets it. Its one team has another
  // user's id, which is what places the club outside the call.
  client.Peer().Route("League/GetCall", peer::ScriptedAnswer::Json(200, R"({"CurrentSection": 1, "TotalSections": 3,
    "EndAt": "@utc+3600", "Leagues": [{"Name": "Polar Lights", "Prefix": "PL", "Rating": 5,
    "Teams": [{"UserId": "4d000000-0000-4000-8000-000000000031", "UserName": "Fjord Wolves"}]}]})"));
  LeagueCallsView& calls = OpenCalls();
  EXPECT_FALSE(Shown(calls._blockHeader));
  EXPECT_TRUE(Shown(calls._blockHeaderEmpty));
  EXPECT_FALSE(Shown(calls._timerTokenLine));
  // Without a league of the user's in the call there is no entry to update, so the token message
  // has to cope with null.
  EXPECT_EQ(calls.MyUserLeague(), nullptr);
  // Remembered before the push and compared after it, so the test does not depend on the
  // scenario's number.
  const int held = Leagues().UserLeague()->CallTokens;
  ASSERT_TRUE(client.Peer().Hub().Push("UpdateLeagueCallTokensCount", "[5]"));
  client.Driver().Step(30);
  EXPECT_EQ(Leagues().UserLeague()->CallTokens, held);
  EXPECT_EQ(Calls(), 1u);
}

// The rating rows the recycling list `list` shows, top to bottom.
std::vector<Tamvire::Game::Views::Renderers::RatingItemRenderer*> ListRows(engine::RecyclingListView& list) {
  std::vector<Tamvire::Game::Views::Renderers::RatingItemRenderer*> rows;
  for (int i = 0; i < list.RowCount(); ++i) {
    engine::GameObject* row = list.RowAt(i);
    // The list may have fewer row objects than rows of data; the first gap ends the walk, so the
    // result can be shorter than RowCount().
    if (row == nullptr) break;
    rows.push_back(row->GetComponent<Tamvire::Game::Views::Renderers::RatingItemRenderer>());
  }
  return rows;
}

// A row without its renderer or label becomes "?" and keeps its place, so a comparison with the
// expected names fails at the right position.
std::vector<std::string> Names(engine::RecyclingListView& list) {
  std::vector<std::string> names;
  for (auto* row : ListRows(list)) names.push_back(row != nullptr && row->_teamName ? row->_teamName->text() : "?");
  return names;
}

// Goes through the tab's views in turn: clubs, leagues, the points table and the match history.
// One list object serves both top lists, so its contents are checked again after each switch.
TEST_F(LeagueCallsTest, TheListsTheTableAndTheHistory) {
  LeagueCallsView& calls = OpenCalls();
  ASSERT_TRUE(client.StepUntilWithin([&] { return Names(*calls._topList).size() == 4u; }));
  EXPECT_EQ(Names(*calls._topList),
            (std::vector<std::string>{"Fjord Wolves", "Ice Wolves", "Bay Sharks", "Quay Ravens"}))
      << "the teams by call rating";
  EXPECT_TRUE(Shown(calls._topLeaders));
  EXPECT_FALSE(calls._toggleToMatch->gameObject().activeSelf()) << "no running match";

  Click(calls._toggleToClubs);
  ASSERT_TRUE(client.StepUntilWithin([&] { return Shown(calls._topClubs); }));
  // The block is already visible here; the extra frames let the list fill its rows for the new
  // data.
  client.Driver().Step(3);
  EXPECT_FALSE(Shown(calls._topLeaders));
  EXPECT_EQ(Names(*calls._topList),
            (std::vector<std::string>{"[PL] Polar Lights", "[NS] North Stars", "[HG] Harbour Guild"}))
      << "the leagues by rating";

  // The table: leagues by points first, equal points would stay in rating order.
  Click(calls._openTable);
  ASSERT_TRUE(client.StepUntilWithin([&] { return Shown(calls._tableGo); }));
  client.Driver().Step(3);
  EXPECT_TRUE(Shown(calls._tableHeaderLeague));
  // By points the order is the reverse of the rating order above, so a table that kept the rating
  // order would be noticed.
  EXPECT_EQ(Names(*calls._tableList),
            (std::vector<std::string>{"[HG] Harbour Guild", "[NS] North Stars", "[PL] Polar Lights"}));
  EXPECT_EQ(ListRows(*calls._tableList).front()->_fpower->text(), "15") << "the points replace the rating";
  Click(calls._tableTabTeam);
  client.Driver().Step(3);
  EXPECT_TRUE(Shown(calls._tableHeaderTeam));
  EXPECT_EQ(Names(*calls._tableList),
            (std::vector<std::string>{"Quay Ravens", "Ice Wolves", "Bay Sharks", "Fjord Wolves"}));
  Click(calls._tableClose);
  EXPECT_FALSE(Shown(calls._tableGo));

  // The history: the scenario's three matches, then a failed read shows the empty mark.
  Click(calls._toggleToHistory);
  ASSERT_TRUE(client.StepUntilRequested("League/GetMatchesHistory"));
  // Counts the children themselves, active or not, so the empty history at the end means that the
  // rows are gone and not just hidden.
  ASSERT_TRUE(client.StepUntilWithin([&] { return calls._historyContainer->gameObject().childCount() == 3; }));
  EXPECT_FALSE(Shown(calls._historyEmpty));
  EXPECT_FALSE(Shown(calls._blockScrollTop));
  auto* second = calls._historyContainer->gameObject().GetChild(1)->GetComponent<
      Tamvire::Game::Views::Renderers::MatchBattleHistoryItemRenderer>();
  ASSERT_NE(second, nullptr);
  // The name contains markup; escaped, it is shown as typed instead of turning part of the label
  // bold.
  EXPECT_EQ(second->_teamName->text(), engine::EscapeRichText("Quay <b>Ravens</b>")) << "the rival's name is escaped";
  // Leaving the tab and coming back makes the history read again, this time with a failing answer.
  // The three rows from the first read must not stay under the empty mark.
  Click(calls._toggleToLeaders);
  client.Peer().Route("League/GetMatchesHistory", peer::ScriptedAnswer::Json(500, ""));
  Click(calls._toggleToHistory);
  ASSERT_TRUE(client.StepUntilWithin([&] { return Shown(calls._historyEmpty); }));
  client.Driver().Step(2);
  EXPECT_EQ(calls._historyContainer->gameObject().childCount(), 0);
}

// Buys tokens twice through the same popup, first without gold and then with enough, and tells the
// two outcomes apart by the page reached and by the request log.
TEST_F(LeagueCallsTest, BuyingTokensShortOfGoldGoesToTheShopAndOtherwiseBuys) {
  LeagueCallsView& calls = OpenCalls();
  auto* team = client.Root()->GetController<TeamController>()->TeamData();
  // Changes the gold held by the client; the choice between the shop and the purchase is made from
  // this amount, before any request.
  team->gold(0);
  Click(calls._buyTokens);
  ASSERT_TRUE(client.StepUntilWithin([&] { return FrontPopup() != nullptr && FrontPopup()->Type() == PopupType::OlympPayTokentsPopup; }));
  BasePopup* popup = FrontPopup();
  // The popup's holders include icons for several kinds of token. Those for call tokens must be on
  // and the listed others off; holders with other names are not judged.
  for (const auto& holder : popup->_basePopupControls.holders) {
    const std::string& name = holder->gameObject().name();
    const bool call = name == "Token LCall" || name == "Token LCall s";
    const bool other = name == "TokensGreen" || name == "Token G" || name == "TokensGray" || name == "Token BW";
    if (call) { EXPECT_TRUE(holder->gameObject().activeSelf()) << name; }
    if (other) { EXPECT_FALSE(holder->gameObject().activeSelf()) << name; }
  }
  Confirm(PopupType::OlympPayTokentsPopup);
  ASSERT_TRUE(client.StepUntilWithin([] { return Selected() == NavigationPageTypes::Shop; }));
  // Agreeing without the gold leads to the shop and must not reach the server.
  EXPECT_TRUE(client.Peer().Requests("League/BuyCallTokens").empty());

  PageNavigatorManager::Instance()->GotoPage(NavigationPageTypes::Leagues);
  ASSERT_TRUE(client.StepUntilWithin([] { return Selected() == NavigationPageTypes::Leagues; }));
  ASSERT_TRUE(client.StepUntilWithin([&] { return page->_toggleBattle->interactable(); }));
  // The page has been left and opened again, so the calls tab is chosen anew before its button is
  // used.
  Click(page->_toggleCalls);
  // Waits for the button and for the end of the load, so the purchase starts from a settled
  // header.
  ASSERT_TRUE(client.StepUntilWithin([&] { return Shown(calls._buyTokens->gameObject()) && !Shown(calls._spinner); }));
  team->gold(1000);
  Click(calls._buyTokens);
  Confirm(PopupType::OlympPayTokentsPopup);
  ASSERT_TRUE(client.StepUntilRequested("League/BuyCallTokens"));
  EXPECT_EQ(client.Peer().Requests("League/BuyCallTokens").front().body, "1") << "one more than held";
  // The text takes the count from the answer as it is; adding the one token ordered to the count
  // held would not give 5.
  ASSERT_TRUE(client.StepUntilWithin([&] { return calls._tokens->text() == "5/5"; })) << "the answer's count";
}

// The attack from the card of a top-list club, the pushed match on the live
// page and its result.
TEST_F(LeagueCallsTest, AnAttackFromTheTopListPlaysThePushedMatchAndShowsItsResult) {
  // Plays a whole match from the card to the return to the page. The last part checks that the
  // page's own league read, which follows its being shown again, does not throw the user back to
  // the battle tab.
  LeagueCallsView& calls = OpenCalls();
  // Installed before the attack, so the event reported with the result is recorded. The pointer is
  // shared so that the test can read the list afterwards.
  auto analytics = std::make_shared<engine::FakeAnalyticsService>();
  engine::PlatformServices::Analytics(analytics);
  ASSERT_TRUE(client.StepUntilWithin([&] { return ListRows(*calls._topList).size() == 4u; }));
  client.Driver().Step(30);
  Click(ListRows(*calls._topList).front()->gameObject());
  using Tamvire::Game::Popups::AttackTeamPopup;
  AttackTeamPopup* card = nullptr;
  // The front popup is examined afresh at each step: the cast gives null until the card is in
  // front, and its attack button may appear later than the card.
  ASSERT_TRUE(client.StepUntil([&] {
    card = dynamic_cast<AttackTeamPopup*>(FrontPopup());
    return card != nullptr && Shown(card->_callAttack);
  }, 600));
  Click(card->_callAttack);
  ASSERT_TRUE(client.StepUntilRequested("League/AttackTeamOnCall"));
  // The first club in the list is "Fjord Wolves", and the body is that club's user id.
  EXPECT_EQ(client.Peer().Requests("League/AttackTeamOnCall").front().body, "\"4d000000-0000-4000-8000-000000000031\"");
  ASSERT_TRUE(client.StepUntilWithin([] { return Selected() == NavigationPageTypes::Match; })) << "the attacker watches";
  ASSERT_NE(calls.RunningMatch(), nullptr);
  EXPECT_TRUE(calls._toggleToMatch->gameObject().activeSelf());

  // The live page closes itself at the match's end and shows the league
  // page again, whose own read follows.
  const std::size_t leagueReads = client.Peer().Requests("League/GetLeague").size();
  // Moves the server's clock 200 seconds on, past the match's end, so that the test need not sit
  // through it.
  client.Peer().Clock().Set(client.Peer().Clock().Now() + 200);
  ASSERT_TRUE(client.StepUntilWithin([&] { return FrontPopup() != nullptr && FrontPopup()->Type() == PopupType::MatchWinLoosePopup; }));
  BasePopup* result = FrontPopup();
  EXPECT_EQ(result->_basePopupControls.winTextField->text(), "3 : 2\xD0\x91");
  ASSERT_FALSE(result->_basePopupControls.controls.empty());
  // The new rating with the change in brackets: 1462 after a gain of 12.
  EXPECT_EQ(result->_basePopupControls.controls.front()->_label->text(), "1462 (+12)");
  EXPECT_EQ(calls.RunningMatch(), nullptr);
  EXPECT_FALSE(calls._toggleToMatch->gameObject().activeSelf());
  client.Driver().Step(40);
  // The result marks the team data and the match history as out of date; they are read when next
  // needed and not at once.
  EXPECT_TRUE(client.Root()->GetController<TeamController>()->NeedUpdateTeamInfo());
  EXPECT_TRUE(Leagues().NeedUpdateMatchHistory);
  bool reported = false;
  // Other events may be recorded as well, so the loop picks out this name and compares its
  // parameters. The flag catches the case where the event never came, which the loop alone would
  // let pass.
  for (const auto& [name, parameters] : analytics->events) {
    if (name != "Call-Match") continue;
    reported = true;
    EXPECT_EQ(parameters, (engine::AnalyticsParameters{{"IsWin", "1"}, {"IsBullites", "1"}}));
  }
  EXPECT_TRUE(reported);
  Confirm(PopupType::MatchWinLoosePopup);
  ASSERT_TRUE(client.StepUntilWithin([] { return Selected() == NavigationPageTypes::Leagues; }));
  ASSERT_TRUE(client.StepUntilWithin([&] { return page->_toggleCalls->isOn() && Shown(calls._topLeaders); }))
      << "calls on " << page->_toggleCalls->isOn() << ", calls block " << Shown(page->_blockIlgCalls)
      << ", top list " << Shown(calls._topLeaders) << ", battle block " << Shown(page->_blockIlgBattle);
  // The page's own read on being shown again keeps the calls tab.
  ASSERT_TRUE(client.StepUntilWithin([&] { return client.Peer().Requests("League/GetLeague").size() > leagueReads; }));
  // The tabs are off during a read, so an enabled tab means the answer has been dealt with, and
  // the checks below see the page as it stays.
  ASSERT_TRUE(client.StepUntilWithin([&] { return page->_toggleBattle->interactable(); }));
  client.Driver().Step(5);
  EXPECT_TRUE(Shown(page->_blockIlgCalls));
  EXPECT_FALSE(Shown(page->_blockIlgBattle));
}

// A defender keeps its tab, and a lost result without ratings leaves the
// rating text empty.
TEST_F(LeagueCallsTest, TheDefenderStaysAndALossWithoutRatingsShowsNoRating) {
  LeagueCallsView& calls = OpenCalls();
  // The user's id is the second of the two players, which makes the club the defender.
  ASSERT_TRUE(client.Peer().Hub().Push("BeginCallMatchMessage", R"([{"Id": "3c1d0003-0000-4000-8000-0000000000c2",
    "State": 1, "Players": [{"UserId": "4d000000-0000-4000-8000-000000000031"},
    {"UserId": "5d6e7f80-91a2-4b3c-8d4e-5f60718293a4"}]}])"));
  ASSERT_TRUE(client.StepUntilWithin([&] { return calls.RunningMatch() != nullptr; }));
  EXPECT_TRUE(Shown(calls._toggleToMatch->gameObject()));
  // Waits for a request that the new match causes, so the page has had its chance to switch before
  // the test says that it did not.
  ASSERT_TRUE(client.StepUntilRequested("Account/current-time"));
  EXPECT_EQ(Selected(), NavigationPageTypes::Leagues);
  // The user is the second player, so the score is turned round for the popup: 4 and 1 for the
  // players become "1 : 4". The message has no rating fields.
  ASSERT_TRUE(client.Peer().Hub().Push("CompleteCallMatchMessage", R"([{"FirstPlayerId": "4d000000-0000-4000-8000-000000000031",
    "SecondPlayerId": "5d6e7f80-91a2-4b3c-8d4e-5f60718293a4", "IsFirstPlayerWin": true, "IsSecondPlayerWIn": false,
    "FirstPlayerGoals": 4, "SecondPlayerGoals": 1, "IsBullites": false}])"));
  ASSERT_TRUE(client.StepUntilWithin([&] { return FrontPopup() != nullptr && FrontPopup()->Type() == PopupType::MatchWinLoosePopup; }));
  BasePopup* result = FrontPopup();
  EXPECT_EQ(result->_basePopupControls.loseTextField->text(), "1 : 4");
  ASSERT_FALSE(result->_basePopupControls.controls.empty());
  // The label is there but empty, not showing a zero or a change of nothing.
  EXPECT_EQ(result->_basePopupControls.controls.front()->_label->text(), "");
  EXPECT_FALSE(Shown(calls._toggleToMatch->gameObject()));
}

// The help text has places for two values, and the button must hand over the same two that the
// page computes.
TEST_F(LeaguePageCaptain, TheBattleHelpButtonGetsTheRestoreMinutesAndTheTokenCap) {
  OpenPage();
  auto* help = page->_helpButton->GetComponent<Tamvire::Game::Views::HelpButton>();
  ASSERT_NE(help, nullptr);
  EXPECT_EQ(help->_title, LeaguePage::BattleHelpTitleKey);
  EXPECT_EQ(help->FormatArgs(), LeaguePage::BattleHelpArgs());
  EXPECT_EQ(help->FormatArgs().size(), 2u);
}

// Reuses the calls helpers with a call that is already over when it is first loaded.
class LeagueCallOver : public LeagueCallsTest {
 protected:
  LeagueCallOver() : LeagueCallsTest("league-call-over") {}
};

// Differs from the end that passes while the tab is shown: here the first answer alone has to lead
// to the no-call block.
TEST_F(LeagueCallOver, AnEndedCallShowsTheNoCallBlock) {
  LeagueCallsView& calls = OpenCalls();
  EXPECT_TRUE(Shown(calls._blockNoWar));
  EXPECT_FALSE(Shown(calls._blockFullHeader));
  EXPECT_FALSE(Shown(calls._blockContent));
  EXPECT_TRUE(Shown(calls._blockHeader)) << "the user's tokens still show";
}

// Goes to the page by hand, because OpenPage also waits for the battle tab to be enabled, which
// this test does not count on. Both blocks must stay hidden behind the alert.
TEST_F(LeaguePagePenalty, ThePenaltyAlertLeavesThePageCleared) {
  PageNavigatorManager::Instance()->GotoPage(NavigationPageTypes::Leagues);
  ASSERT_TRUE(client.StepUntilWithin([&] { return FrontPopup() != nullptr; }));
  EXPECT_EQ(FrontPopup()->Type(), PopupType::AlertLeaguesPopup);
  EXPECT_FALSE(Shown(page->_blockNotInLeague));
  EXPECT_FALSE(Shown(page->_blockInLeague));
}

}  // namespace
}  // namespace competitions_test
