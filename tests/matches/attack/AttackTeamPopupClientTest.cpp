/*
 * Plays the enemy club's card in a signed-in client, checking both what the player sees and what
 * the server is asked. A test opens the card, taps its buttons by position, steps frames until the
 * view or the request log changes, and compares request bodies with the club's id. The scenario
 * given to the fixture's constructor decides the league and party relations the card starts with.
 * The request log adds up, so tests clear it or allow for earlier entries, and routes can be told
 * to refuse or to hold an answer back. Waits have a frame limit, so a missing answer fails the
 * test instead of hanging it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/ScreenOpenStep.h"
#include "app/composition/ClientComposition.h"
#include "game/competitions/LeagueController.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "matches/attack/AttackLeagueBlock.h"
#include "matches/attack/AttackTeamPopup.h"
#include "matches/pages/MatchStyle.h"
#include "matches/pages/PvpMatchPage.h"
#include "game/party/PartyController.h"
#include "shell/navigation/NavigationPageTypes.h"
#include "shell/popups/PopupsManager.h"
#include "shell/root/GameRoot.h"
#include "shell/scenes/OpenScreenRegistry.h"
#include "tests/harness/ShellHarness.h"
#include "toolkit/extensions/ExtensionMethods.h"
#include "toolkit/locale/LocaleManager.h"
#include "toolkit/timer/GameTimer.h"
#include "tests/team/NumberIcon.h"

namespace matches_test {
namespace {

using Tamvire::Game::NavigationPageTypes;
using Tamvire::Game::PopupType;
using Tamvire::Game::ScreenName;
using Tamvire::Game::Controllers::LeagueController;
using Tamvire::Game::Controllers::PartyController;
using Tamvire::Game::Popups::AttackLeagueBlock;
using Tamvire::Game::Popups::AttackTeamPopup;
using Tamvire::Game::Popups::BasePopup;
using Tamvire::Game::Popups::PopupsManager;
using Tamvire::Game::Views::Pages::PvpMatchPage;
using State = AttackLeagueBlock::State;

// The same id is needed as text, because the requests carry it as a JSON string, quotes included.
constexpr const char* kClubId = "7a1b2c3d-4e5f-4a6b-8c7d-9e0f1a2b3c4d";
const engine::Guid kClub = engine::Guid::Parse(kClubId);

std::string Text(std::string_view key) { return ZRTools::Localization::LocaleManager::Instance().GetText(key); }

// The signed-in client against the stand-in, with the club of the enemy
// fixture (or of a scenario) on the card.
class AttackCardClient : public ::testing::Test {
 protected:
  // The harness takes its options when it is constructed, so a derived fixture has to hand its
  // scenario up through this constructor; SetUp would be too late.
  explicit AttackCardClient(std::string scenario = {}) : client(Options(std::move(scenario))) {
    engine::UiSystem::Install();
    app::ClientComposition::RegisterTemplates();
  }
  // Static because it runs while the client member is still being constructed.
  static hockey_test::HarnessOptions Options(std::string scenario) {
    hockey_test::HarnessOptions options;
    options.composition = std::make_shared<app::ClientComposition>();
    options.scenario = std::move(scenario);
    return options;
  }

  // Gives null for an empty stack and also when a popup of another type is in front. Tests use
  // this both ways: null means the card has closed, and a result other than the card can mean that
  // an alert has come before it.
  AttackTeamPopup* Front() const {
    PopupsManager* popups = PopupsManager::Instance();
    return popups != nullptr && !popups->Stack().empty() ? dynamic_cast<AttackTeamPopup*>(popups->Stack().front())
                                                         : nullptr;
  }
  // Opens the card as --open does: the fixture's club through the main screen.
  AttackTeamPopup* Open() {
    // Null tells the caller that the sign-in failed, so callers assert on the result before they
    // use the card.
    if (!client.StartSignedIn()) return nullptr;
    app::ScreenOpenStep step(ScreenName::Popup(PopupType::AttackTeamPopup));
    // The step is not driven by the client here, so the loop calls AfterFrame itself. Not pending
    // only means that it has finished, which is why the state is compared with Shown afterwards.
    EXPECT_TRUE(client.StepUntil([&step] {
      step.AfterFrame();
      return !step.Pending();
    }, 400));
    EXPECT_EQ(step.state(), app::ScreenOpenStep::State::Shown) << step.Error();
    client.Driver().Step(5);
    return Front();
  }
  // A hidden object is reported by name instead of being tapped blindly. The assertion leaves only
  // this helper, not the test that called it. Press and release fall in different frames, as they
  // do with a real finger.
  void Click(const engine::GameObject& object) {
    ASSERT_TRUE(object.activeInHierarchy()) << object.name() << " is not shown";
    const engine::Vector2 at = engine::RectTransform::Of(&object)->WorldRect().center();
    engine::Input::FeedPointerDown(at);
    client.Driver().Step(1);
    engine::Input::FeedPointerUp(at);
    client.Driver().Step(2);
  }
  template <class T>
  void Click(const engine::Handle<T>& part) {
    ASSERT_TRUE(part);
    Click(part->gameObject());
  }
  // Taps the yes button of the confirmation in front of the card.
  void Confirm(PopupType type) {
    auto* confirm = dynamic_cast<BasePopup*>(PopupsManager::Instance()->Stack().front());
    ASSERT_NE(confirm, nullptr);
    ASSERT_EQ(confirm->Type(), type);
    ASSERT_TRUE(client.StepUntil([&] { return confirm->_basePopupControls.yesButton->gameObject().activeInHierarchy(); }, 100));
    client.Driver().Step(20);
    Click(confirm->_basePopupControls.yesButton->gameObject());
    client.Driver().Step(20);
  }
  template <class T>
  T& Controller() {
    T* controller = Tamvire::Game::GameRoot::Instance()->GetController<T>();
    EXPECT_NE(controller, nullptr);
    return *controller;
  }
  // Looks at the whole chain of parents: a part that is active itself but lies in a hidden block
  // counts as not shown. A null object counts as not shown too.
  static bool Shown(const engine::GameObject* object) { return object != nullptr && object->activeInHierarchy(); }
  template <class T>
  static bool Shown(const engine::Handle<T>& part) {
    // A handle may hold a game object or a component. The first is asked directly and the second
    // through its game object, with the branch chosen at compile time.
    if constexpr (std::is_same_v<T, engine::GameObject>) {
      return Shown(part.Get());
    } else {
      return part && Shown(&part->gameObject());
    }
  }

  hockey_test::ShellHarness client;
};

// Goes the player's way, from the match page to the rival's card, instead of opening the popup
// directly. This also proves that the page passes on the rival's id.
TEST_F(AttackCardClient, TheRivalOnTheLivePageOpensItsCardWithTheFixturesTexts) {
  ASSERT_TRUE(client.StartSignedIn());
  client.Peer().Clock().Set(GameTimer::TimeStamp() - 10);
  app::ScreenOpenStep step(ScreenName::Page(NavigationPageTypes::Match));
  ASSERT_TRUE(client.StepUntil([&step] {
    step.AfterFrame();
    return !step.Pending();
  }, 400));
  auto* page = engine::GameObject::FindObjectOfType<PvpMatchPage>(true);
  ASSERT_NE(page, nullptr);
  // Sign-in and the page have already made requests; from here on the log holds what the tap
  // causes, so exactly one details request can be expected.
  client.Peer().ClearRequests();
  Click(page->_openTeamInfoRight->gameObject());
  ASSERT_TRUE(client.StepUntil([&] { return Front() != nullptr; }, 400));
  AttackTeamPopup* card = Front();
  const auto asked = client.Peer().Requests("Club/GetEnemyTeamDetails");
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].body, std::string("\"") + kClubId + "\"") << "the rival of the match fixture";

  EXPECT_EQ(card->_name->text(), "Harbour Bears");
  EXPECT_TRUE(Shown(card->_nickHolder));
  EXPECT_EQ(card->_nick->text(), "bears");
  EXPECT_EQ(card->_mediaPower->text(), "1810%");
  // The expected text comes from the shared formatter, so this checks that the card uses it, not
  // how it writes a number.
  EXPECT_EQ(card->_power->text(), ExtensionMethods::FormatPower(12940.0));
  EXPECT_EQ(card->_vip->text(), "4");
  EXPECT_EQ(card->_courage->text(), "47.2") << "47.25 rounds half to even";
  EXPECT_EQ(card->_statistics[0]->text(),
            "<b>95</b> <size=37>(<color=#57D254>51</color>/<color=#FFCA42>44</color>)</size>");
  EXPECT_EQ(card->_statistics[6]->text(),
            "<b>7</b> <size=37>(<color=#57D254>2</color>/<color=#FFCA42>5</color>)</size>");
  EXPECT_EQ(card->_captainLevel->text(), "60");
  EXPECT_EQ(card->_rating3x3->text(), "1450");
  EXPECT_EQ(card->_power3x3->text(), "9120");
  EXPECT_EQ(card->_courage3x3->text(), "12.5");
  // Each number has the icon of what it counts.
  const std::pair<const engine::Label*, const char*> numbers[] = {
      {card->_mediaPower.Get(), "media power"}, {card->_power.Get(), "power"},
      {card->_vip.Get(), "vip"},                {card->_courage.Get(), "courage"},
      {card->_captainLevel.Get(), "captain level"}, {card->_captainPower.Get(), "captain power"},
      {card->_rating3x3.Get(), "3x3 rating"},   {card->_power3x3.Get(), "3x3 power"},
      {card->_courage3x3.Get(), "3x3 courage"}};
  for (const auto& [label, what] : numbers) number_icon_test::ExpectIconBeside(label, what);
  EXPECT_TRUE(Shown(card->_partyInvite));
  EXPECT_TRUE(Shown(card->_capExclude));
  // The default scenario has no league relation, so the league blocks must be hidden while the
  // party buttons show.
  EXPECT_FALSE(Shown(card->_callBlock)) << "the club is in no league";
  EXPECT_FALSE(Shown(card->_leagueInvite)) << "the user is no league staff";
}

// The shade closes the card on a tap beside the panel; a tap on the panel's
// own blank edge leaves it open.
TEST_F(AttackCardClient, ATapBesideThePanelClosesTheCardAndOneOnThePanelDoesNot) {
  AttackTeamPopup* card = Open();
  ASSERT_NE(card, nullptr);
  ASSERT_TRUE(card->_container);
  const engine::Rect panel = card->_container->WorldRect();
  // Click always aims at the middle of an object; these taps need chosen points just inside and
  // just outside the panel.
  const auto tap = [&](engine::Vector2 at) {
    engine::Input::FeedPointerDown(at);
    client.Driver().Step(1);
    engine::Input::FeedPointerUp(at);
    client.Driver().Step(2);
  };
  // Two units in from the left edge at half height, which is still on the panel.
  tap({panel.xMin() + 2, panel.center().y});
  // Gives a wrongly started closing the time to show before the card is expected to be still in
  // front.
  client.Driver().Step(10);
  EXPECT_EQ(Front(), card) << "a tap on the panel closed the card";
  // Ten units above the panel's top edge and so on the shade. Closing may take some frames, hence
  // the wait.
  tap({panel.center().x, panel.yMax() + 10});
  EXPECT_TRUE(client.StepUntil([&] { return Front() == nullptr; }, 400)) << "a tap beside the panel left the card open";
}

// The attack button is hidden at first and takes the place of the waiting view when the countdown
// has run out. Only then can the tap send the attack, and the card closes once the match has
// started.
TEST_F(AttackCardClient, TheThreeByThreeAttackWaitsForItsCountdownThenAsksTheSeasonAndTheClock) {
  AttackTeamPopup* card = Open();
  ASSERT_NE(card, nullptr);
  EXPECT_FALSE(Shown(card->_attack3x3)) << "the fixture's club asks for the countdown first";
  ASSERT_TRUE(client.StepUntil([&] { return Shown(card->_attack3x3); }, 400));
  EXPECT_FALSE(Shown(card->_waiting3x3));

  // Cleared after the countdown, so the single attack request below can only come from the tap.
  client.Peer().ClearRequests();
  Click(card->_attack3x3);
  ASSERT_TRUE(client.StepUntil([&] { return Front() == nullptr; }, 1500)) << "a started match closes the card";
  const auto attack = client.Peer().Requests("Season/AttackTeam");
  ASSERT_EQ(attack.size(), 1u);
  EXPECT_EQ(attack[0].body, std::string("\"") + kClubId + "\"");
  // The clock's request runs beside the attack's, so it may arrive later.
  EXPECT_TRUE(client.StepUntilRequested("Account/current-time"));
}

// The line-up is fetched on the first opening and kept. The second opening therefore shows it
// right after the tap without waiting, and the request count stays at one.
TEST_F(AttackCardClient, TheLineUpLoadsOnceAndDrawsPlayersBySlotAndTheStaffByRole) {
  AttackTeamPopup* card = Open();
  ASSERT_NE(card, nullptr);
  client.Driver().Step(5);
  client.Peer().ClearRequests();
  Click(card->_showTeam);
  ASSERT_TRUE(client.StepUntil([&] { return Shown(card->_teamView); }, 400));
  EXPECT_FALSE(Shown(card->_baseView));
  EXPECT_EQ(client.Peer().Requests("Club/GetEnemyTeamDetailsPlayers").size(), 1u);
  const auto& lines = *card->_lines;
  // Players are compared by slot index, while each staff member must stand in the renderer of his
  // own role; a mix-up of two roles would show as a wrong id.
  EXPECT_EQ(lines._playerRenderers[0]->PlayerId(), engine::Guid::Parse("e0000000-0000-4000-8000-000000000001"));
  EXPECT_EQ(lines._playerRenderers[1]->PlayerId(), engine::Guid::Parse("e0000000-0000-4000-8000-000000000002"));
  EXPECT_EQ(lines._secondTrainerRenderer->PlayerId(), engine::Guid::Parse("e1000000-0000-4000-8000-000000000001"));
  EXPECT_EQ(lines._doctorRenderer->PlayerId(), engine::Guid::Parse("e1000000-0000-4000-8000-000000000002"));
  EXPECT_EQ(lines._mainTrainerRenderer->PlayerId(), engine::Guid::Parse("e2000000-0000-4000-8000-000000000001"));
  EXPECT_EQ(lines._gkTrainerRenderer->PlayerId(), engine::Guid::Parse("e2000000-0000-4000-8000-000000000002"));

  client.Driver().Step(20);
  Click(card->_closeTeam);
  EXPECT_TRUE(Shown(card->_baseView));
  client.Driver().Step(20);
  Click(card->_showTeam);
  EXPECT_TRUE(Shown(card->_teamView));
  // The log was not cleared between the two openings, so a second fetch would make this 2.
  EXPECT_EQ(client.Peer().Requests("Club/GetEnemyTeamDetailsPlayers").size(), 1u) << "the line-up is held now";
}

// The user is captain of a league; the club is free.
class AttackCardFreeClub : public AttackCardClient {
 protected:
  AttackCardFreeClub() : AttackCardClient("enemy-league-available") {}
};

// Sends both kinds of invitation and checks that the card follows the answers, not the taps. The
// league invite must also change the league that the controller holds, because the league is read
// again after it.
TEST_F(AttackCardFreeClub, LeagueAndPartyInvitesReachTheirControllersAndMarkTheCardOnSuccess) {
  AttackTeamPopup* card = Open();
  ASSERT_NE(card, nullptr);
  ASSERT_TRUE(Shown(card->_leagueInvite));
  EXPECT_EQ(card->_leagueInviteText->text(), Text(AttackLeagueBlock::InviteKey));
  EXPECT_TRUE(card->_leagueInvite->interactable());

  Click(card->_leagueInvite);
  ASSERT_TRUE(client.StepUntil([&] { return !client.Peer().Requests("League/GetLeague").empty(); }, 400))
      << "a sent invite reads the league again";
  const auto invites = client.Peer().Requests("League/InviteUser");
  ASSERT_EQ(invites.size(), 1u);
  EXPECT_EQ(invites.front().body, std::string("\"") + kClubId + "\"");
  // The label changes when the client has taken in the new league, which may be later than the
  // request seen above, so it needs its own wait.
  ASSERT_TRUE(client.StepUntil([&] { return card->_leagueInviteText->text() == Text(AttackLeagueBlock::InviteSentKey); },
                               400));
  EXPECT_FALSE(card->_leagueInvite->interactable());
  EXPECT_EQ(Controller<LeagueController>().League()->Invites->size(), 1u) << "the answered league is held";

  client.Driver().Step(20);
  // The party invitation waits for the stand-in's answer before marking the card.
  auto held = peer::ScriptedAnswer::Json(200, R"({"Id": "3e000000-0000-4000-8000-000000000001", "UserId": ")" +
                                                   std::string(kClubId) + R"("})");
  // A held answer stays at the server until Release is called with the same name. This gives the
  // test a moment when the request has arrived but the client knows no result.
  held.hold = "invite";
  client.Peer().Route("Party/Invite", held);
  Click(card->_partyInvite);
  ASSERT_TRUE(client.StepUntilRequested("Party/Invite"));
  const auto party = client.Peer().Requests("Party/Invite");
  ASSERT_EQ(party.size(), 1u);
  EXPECT_EQ(party.front().body, std::string("\"") + kClubId + "\"");
  EXPECT_TRUE(Shown(card->_partyInvite)) << "nothing changes before the answer";
  client.Peer().Release("invite");
  // After the release the sent mark replaces the invite button.
  ASSERT_TRUE(client.StepUntil([&] { return Shown(card->_partySent); }, 400));
  EXPECT_FALSE(Shown(card->_partyInvite));
}

// The user is a league assistant; the club is a participant of that league
// in a league call with a countdown, and a member of the captain party.
class AttackCardParticipant : public AttackCardClient {
 protected:
  AttackCardParticipant() : AttackCardClient("enemy-league-participant") {}
};

// Excludes the club from the league twice, first refused and then accepted, and then from the
// captain party. The refusal comes first because it must leave both the record and the buttons
// exactly as they were for the second try.
TEST_F(AttackCardParticipant, ExclusionsChangeTheCardOnlyWhenTheControllersAnswerSuccess) {
  AttackTeamPopup* card = Open();
  ASSERT_NE(card, nullptr);
  EXPECT_EQ(card->_leagueInviteText->text(), Text(AttackLeagueBlock::ParticipantKey));
  EXPECT_FALSE(card->_leagueInvite->interactable());
  ASSERT_TRUE(Shown(card->_leagueExclude));

  // A refused exclusion changes nothing but opens the controller's alert.
  client.Peer().Route("League/ExcludeFromLeague", peer::ScriptedAnswer::BadRequest({{"", {"you_not_staff"}}}));
  client.Driver().Step(20);
  Click(card->_leagueExclude);
  Confirm(PopupType::LeaguesConfirmPopup);
  // The alert is not an AttackTeamPopup, so Front gives null as soon as it covers the card.
  ASSERT_TRUE(client.StepUntil([&] { return Front() != card; }, 400));
  EXPECT_EQ(PopupsManager::Instance()->Stack().front()->Type(), PopupType::AlertLeaguesPopup);
  EXPECT_EQ(card->Data()->UserLeague->State, State::Participant);
  EXPECT_TRUE(Shown(card->_leagueExclude));
  // The alert has to go before the next step, since the exclude button is tapped again on the
  // card.
  PopupsManager::Instance()->RemovePopup(PopupsManager::Instance()->Stack().front(), true);
  ASSERT_TRUE(client.StepUntil([&] { return Front() == card; }, 100));

  // From here on the route no longer refuses, and the second exclusion goes through. The request
  // log is kept, so the count below is two: the refused request and the accepted one.
  client.Peer().Script("League/ExcludeFromLeague", {});
  client.Driver().Step(20);
  Click(card->_leagueExclude);
  Confirm(PopupType::LeaguesConfirmPopup);
  // The client changes its own copy of the club's record after the success, without the card being
  // opened again.
  ASSERT_TRUE(client.StepUntil([&] { return card->Data()->UserLeague->State == State::ExitPenalty; }, 400));
  const auto excluded = client.Peer().Requests("League/ExcludeFromLeague");
  ASSERT_EQ(excluded.size(), 2u);
  EXPECT_EQ(excluded.back().body, std::string("\"") + kClubId + "\"");
  EXPECT_TRUE(card->Data()->UserLeague->ExitPenaltyEnd.has_value());
  EXPECT_FALSE(Shown(card->_leagueExclude));
  // A club in ExitPenalty counts as free for AttackLeagueBlock, so a user on the league's staff
  // gets the invite button back in place of the exclude button.
  EXPECT_TRUE(Shown(card->_leagueInvite));
  EXPECT_EQ(card->_leagueInviteText->text(), Text(AttackLeagueBlock::InviteKey)) << "the staff may invite again";

  // The information popups of both party kinds wait behind the card.
  PopupsManager::Instance()->AddPopup(PopupType::PartyInfoPopup);
  // Both popups are queued while the card stays in front, which the next check makes sure of;
  // otherwise the tap on the card would miss.
  PopupsManager::Instance()->AddPopup(PopupType::CaptainPartyInfoPopup);
  ASSERT_EQ(Front(), card);
  client.Driver().Step(20);
  Click(card->_capExclude);
  // The party asks through a plain AlertPopup, unlike the league with its own confirmation type.
  Confirm(PopupType::AlertPopup);
  ASSERT_TRUE(client.StepUntilRequested("CaptainParty/Exclude"));
  const auto captain = client.Peer().Requests("CaptainParty/Exclude");
  ASSERT_EQ(captain.size(), 1u);
  EXPECT_EQ(captain[0].body, std::string("\"") + kClubId + "\"");
  ASSERT_TRUE(client.StepUntil([&] { return !Shown(card->_capExclude); }, 400)) << "the server's true excludes";
  EXPECT_TRUE(Shown(card->_capInvite));
  // Removing the waiting popups may take frames, so some pass before the stack is searched.
  // Neither kind may be left after the exclusion, whichever party it was about.
  client.Driver().Step(60);
  for (auto* popup : PopupsManager::Instance()->Stack()) {
    EXPECT_NE(popup->Type(), PopupType::PartyInfoPopup);
    EXPECT_NE(popup->Type(), PopupType::CaptainPartyInfoPopup);
  }
}

// A refusal with "is_busy" is treated as news about the club: the attack button gives way to the
// busy mark, and the player also gets an alert.
TEST_F(AttackCardParticipant, ABusyAnswerToTheLeagueCallAttackShowsTheBusyMark) {
  AttackTeamPopup* card = Open();
  ASSERT_NE(card, nullptr);
  ASSERT_TRUE(Shown(card->_callBlock));
  EXPECT_EQ(card->_callRating->text(), "320");
  // The call has a countdown of its own, so the attack button is waited for before the log is
  // cleared and the refusal is set up.
  ASSERT_TRUE(client.StepUntil([&] { return Shown(card->_callAttack); }, 400));
  client.Peer().ClearRequests();
  client.Peer().Route("League/AttackTeamOnCall", peer::ScriptedAnswer::BadRequest({{"", {"is_busy"}}}));
  Click(card->_callAttack);
  ASSERT_TRUE(client.StepUntil([&] { return Shown(card->_callBusy); }, 400));
  EXPECT_FALSE(Shown(card->_callAttack));
  const auto attacks = client.Peer().Requests("League/AttackTeamOnCall");
  ASSERT_EQ(attacks.size(), 1u);
  EXPECT_EQ(attacks.front().body, std::string("\"") + kClubId + "\"");
  EXPECT_TRUE(client.StepUntilRequested("Account/current-time")) << "the busy mark reads the server's time";
  // The alert may open some frames after the mark, so the test waits until the card is no longer
  // in front before it checks the type.
  ASSERT_TRUE(client.StepUntil([&] { return Front() != card; }, 100));
  EXPECT_EQ(PopupsManager::Instance()->Stack().front()->Type(), PopupType::AlertLeaguesPopup)
      << "the busy alert goes in front of the card";
}

}  // namespace
}  // namespace matches_test
