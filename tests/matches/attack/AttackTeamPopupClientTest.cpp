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
#include "game/party/CaptainPartyController.h"
#include "game/party/PartyController.h"
#include "shell/navigation/NavigationPageTypes.h"
#include "shell/popups/PopupsManager.h"
#include "shell/root/GameRoot.h"
#include "shell/scenes/OpenScreenRegistry.h"
#include "tests/harness/ShellHarness.h"
#include "toolkit/extensions/ExtensionMethods.h"
#include "toolkit/locale/LocaleManager.h"
#include "toolkit/timer/GameTimer.h"

namespace matches_test {
namespace {

using Tamvire::Game::NavigationPageTypes;
using Tamvire::Game::PopupType;
using Tamvire::Game::ScreenName;
using Tamvire::Game::Controllers::CaptainPartyController;
using Tamvire::Game::Controllers::ControllerStandIn;
using Tamvire::Game::Controllers::LeagueController;
using Tamvire::Game::Controllers::PartyController;
using Tamvire::Game::Popups::AttackLeagueBlock;
using Tamvire::Game::Popups::AttackTeamPopup;
using Tamvire::Game::Popups::BasePopup;
using Tamvire::Game::Popups::PopupsManager;
using Tamvire::Game::Views::Pages::PvpMatchPage;
using State = AttackLeagueBlock::State;

constexpr const char* kClubId = "7a1b2c3d-4e5f-4a6b-8c7d-9e0f1a2b3c4d";
const engine::Guid kClub = engine::Guid::Parse(kClubId);

std::string Text(std::string_view key) { return ZRTools::Localization::LocaleManager::Instance().GetText(key); }

// The signed-in client against the stand-in, with the club of the enemy
// fixture (or of a scenario) on the card.
class AttackCardClient : public ::testing::Test {
 protected:
  explicit AttackCardClient(std::string scenario = {}) : client(Options(std::move(scenario))) {
    engine::UiSystem::Install();
    app::ClientComposition::RegisterTemplates();
  }
  static hockey_test::HarnessOptions Options(std::string scenario) {
    hockey_test::HarnessOptions options;
    options.composition = std::make_shared<app::ClientComposition>();
    options.scenario = std::move(scenario);
    return options;
  }

  AttackTeamPopup* Front() const {
    PopupsManager* popups = PopupsManager::Instance();
    return popups != nullptr && !popups->Stack().empty() ? dynamic_cast<AttackTeamPopup*>(popups->Stack().front())
                                                         : nullptr;
  }
  // Opens the card as --open does: the fixture's club through the main screen.
  AttackTeamPopup* Open() {
    if (!client.StartSignedIn()) return nullptr;
    app::ScreenOpenStep step(ScreenName::Popup(PopupType::AttackTeamPopup));
    EXPECT_TRUE(client.StepUntil([&step] {
      step.AfterFrame();
      return !step.Pending();
    }, 400));
    EXPECT_EQ(step.state(), app::ScreenOpenStep::State::Shown) << step.Error();
    client.Driver().Step(5);
    return Front();
  }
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
  static const ControllerStandIn::RecordedCall* Last(const ControllerStandIn& standIn, std::string_view operation) {
    const auto& calls = standIn.Calls();
    for (auto it = calls.rbegin(); it != calls.rend(); ++it) {
      if (it->operation == operation) return &*it;
    }
    return nullptr;
  }
  static bool Shown(const engine::GameObject* object) { return object != nullptr && object->activeInHierarchy(); }
  template <class T>
  static bool Shown(const engine::Handle<T>& part) {
    if constexpr (std::is_same_v<T, engine::GameObject>) {
      return Shown(part.Get());
    } else {
      return part && Shown(&part->gameObject());
    }
  }

  hockey_test::ShellHarness client;
};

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
  EXPECT_TRUE(Shown(card->_partyInvite));
  EXPECT_TRUE(Shown(card->_capExclude));
  EXPECT_FALSE(Shown(card->_callBlock)) << "the club is in no league";
  EXPECT_FALSE(Shown(card->_leagueInvite)) << "the user is no league staff";
}

TEST_F(AttackCardClient, TheThreeByThreeAttackWaitsForItsCountdownThenAsksTheSeasonAndTheClock) {
  AttackTeamPopup* card = Open();
  ASSERT_NE(card, nullptr);
  EXPECT_FALSE(Shown(card->_attack3x3)) << "the fixture's club asks for the countdown first";
  ASSERT_TRUE(client.StepUntil([&] { return Shown(card->_attack3x3); }, 400));
  EXPECT_FALSE(Shown(card->_waiting3x3));

  client.Peer().ClearRequests();
  Click(card->_attack3x3);
  ASSERT_TRUE(client.StepUntil([&] { return Front() == nullptr; }, 1500)) << "a started match closes the card";
  const auto attack = client.Peer().Requests("Season/AttackTeam");
  ASSERT_EQ(attack.size(), 1u);
  EXPECT_EQ(attack[0].body, std::string("\"") + kClubId + "\"");
  // The clock's request runs beside the attack's, so it may arrive later.
  EXPECT_TRUE(client.StepUntilRequested("Account/current-time"));
}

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
  EXPECT_EQ(client.Peer().Requests("Club/GetEnemyTeamDetailsPlayers").size(), 1u) << "the line-up is held now";
}

// The user is captain of a league; the club is free.
class AttackCardFreeClub : public AttackCardClient {
 protected:
  AttackCardFreeClub() : AttackCardClient("enemy-league-available") {}
};

TEST_F(AttackCardFreeClub, LeagueAndPartyInvitesReachTheirControllersAndMarkTheCardOnSuccess) {
  AttackTeamPopup* card = Open();
  ASSERT_NE(card, nullptr);
  ASSERT_TRUE(Shown(card->_leagueInvite));
  EXPECT_EQ(card->_leagueInviteText->text(), Text(AttackLeagueBlock::InviteKey));
  EXPECT_TRUE(card->_leagueInvite->interactable());

  Click(card->_leagueInvite);
  auto& leagues = Controller<LeagueController>();
  const auto* invite = Last(leagues, "InviteUser");
  ASSERT_NE(invite, nullptr);
  EXPECT_EQ(invite->id, kClub);
  invite->answer(true);
  const auto* reread = Last(leagues, "GetLeague");
  ASSERT_NE(reread, nullptr) << "a sent invite reads the league again";
  auto league = std::make_shared<Network::Data::DataModels::LeagueDto>();
  league->Invites = std::make_shared<std::vector<Network::Data::DataModels::LeagueInviteDto>>(1);
  league->Invites->front().UserId = kClub;
  league->Invites->front().LeagueId = *leagues.UserLeague()->LeagueId;
  leagues.League(league);
  reread->answer(true);
  EXPECT_EQ(card->_leagueInviteText->text(), Text(AttackLeagueBlock::InviteSentKey));
  EXPECT_FALSE(card->_leagueInvite->interactable());

  client.Driver().Step(20);
  Click(card->_partyInvite);
  const auto* party = Last(Controller<PartyController>(), "Invite");
  ASSERT_NE(party, nullptr);
  EXPECT_EQ(party->id, kClub);
  EXPECT_TRUE(Shown(card->_partyInvite)) << "nothing changes before the answer";
  party->answer(true);
  EXPECT_FALSE(Shown(card->_partyInvite));
  EXPECT_TRUE(Shown(card->_partySent));
}

// The user is a league assistant; the club is a participant of that league
// in a league call with a countdown, and a member of the captain party.
class AttackCardParticipant : public AttackCardClient {
 protected:
  AttackCardParticipant() : AttackCardClient("enemy-league-participant") {}
};

TEST_F(AttackCardParticipant, ExclusionsChangeTheCardOnlyWhenTheControllersAnswerSuccess) {
  AttackTeamPopup* card = Open();
  ASSERT_NE(card, nullptr);
  EXPECT_EQ(card->_leagueInviteText->text(), Text(AttackLeagueBlock::ParticipantKey));
  EXPECT_FALSE(card->_leagueInvite->interactable());
  ASSERT_TRUE(Shown(card->_leagueExclude));

  client.Driver().Step(20);
  Click(card->_leagueExclude);
  Confirm(PopupType::LeaguesConfirmPopup);
  auto& leagues = Controller<LeagueController>();
  const auto* exclude = Last(leagues, "ExcludeFromLeague");
  ASSERT_NE(exclude, nullptr);
  EXPECT_EQ(exclude->id, kClub);
  EXPECT_EQ(card->Data()->UserLeague->State, State::Participant) << "a refused exclusion would change nothing";
  EXPECT_TRUE(Shown(card->_leagueExclude));
  exclude->answer(true);
  EXPECT_EQ(card->Data()->UserLeague->State, State::ExitPenalty);
  EXPECT_TRUE(card->Data()->UserLeague->ExitPenaltyEnd.has_value());
  EXPECT_FALSE(Shown(card->_leagueExclude));
  EXPECT_TRUE(Shown(card->_leagueInvite));
  EXPECT_EQ(card->_leagueInviteText->text(), Text(AttackLeagueBlock::InviteKey)) << "an assistant may invite again";

  client.Driver().Step(20);
  Click(card->_capExclude);
  Confirm(PopupType::AlertPopup);
  const auto* captain = Last(Controller<CaptainPartyController>(), "ExcludeMember");
  ASSERT_NE(captain, nullptr);
  EXPECT_EQ(captain->id, kClub);
  EXPECT_TRUE(Shown(card->_capExclude));
  captain->answer(true);
  EXPECT_FALSE(Shown(card->_capExclude));
  EXPECT_TRUE(Shown(card->_capInvite));
}

TEST_F(AttackCardParticipant, ABusyAnswerToTheLeagueCallAttackShowsTheBusyMark) {
  AttackTeamPopup* card = Open();
  ASSERT_NE(card, nullptr);
  ASSERT_TRUE(Shown(card->_callBlock));
  EXPECT_EQ(card->_callRating->text(), "320");
  ASSERT_TRUE(client.StepUntil([&] { return Shown(card->_callAttack); }, 400));
  client.Peer().ClearRequests();
  Click(card->_callAttack);
  const auto* attack = Last(Controller<LeagueController>(), "Attack");
  ASSERT_NE(attack, nullptr);
  EXPECT_EQ(attack->id, kClub);
  ASSERT_TRUE(client.StepUntilRequested("Account/current-time"));
  attack->answer(false);
  EXPECT_FALSE(Shown(card->_callAttack));
  EXPECT_TRUE(Shown(card->_callBusy));
  EXPECT_EQ(Front(), card);
}

}  // namespace
}  // namespace matches_test
