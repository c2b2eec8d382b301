/*
 * Puts the client together from its features: creates the controllers, registers the screen
 * templates and links features to each other through static hooks. Install gives the shell a
 * composition object, whose CreateControllers supplies the root's controllers and whose
 * ControllersInitialized sets the hooks and components that depend on a root. RegisterTemplates is
 * static and works without a composition object; it sets the hooks between views as well. Hooks
 * that need a controller, view or popup manager store no pointer to it: they look it up at each
 * call and do nothing, or return a failure value, when it is absent.
 */
#include "app/composition/ClientComposition.h"

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/composition/ClientAccountServices.h"
#include "app/composition/ClientHubHost.h"
#include "city/olymp/OlympTemplates.h"
#include "city/views/CityTemplates.h"
#include "party/captain/CaptainPartyTemplates.h"
#include "team/renderers/TeamRendererTemplates.h"
#include "team/popups/ChangePointsPlayersPopupTemplate.h"
#include "team/views/EPSPageTemplate.h"
#include "team/cards/CardTemplates.h"
#include "team/captain/CaptainTemplates.h"
#include "net/realtime/hub/WSChat.h"

#include "game/account/SettingsNewsController.h"
#include "game/account/AccountSettings.h"
#include "game/admin/GSAdminController.h"
#include "game/admin/RatingController.h"
#include "game/city/CareerController.h"
#include "game/city/CityController.h"
#include "game/city/NewOlympController.h"
#include "game/city/OlympController.h"
#include "game/competitions/LeagueController.h"
#include "game/competitions/RegularCupsController.h"
#include "competitions/regular/RegularTemplates.h"
#include "competitions/older/CreateCupPage.h"
#include "competitions/older/TournamentRulesPage.h"
#include "competitions/older/TournamentsPageTemplate.h"
#include "game/competitions/TournamentBattleController.h"
#include "game/competitions/TourneyController.h"
#include "game/development/ExcellenceUpgradesController.h"
#include "game/development/TrainingsController.h"
#include "competitions/cups/renderers/CupRowsTemplate.h"
#include "competitions/cups/pages/CupsPagesTemplate.h"
#include "competitions/leagues/LeaguePage.h"
#include "competitions/leagues/LeagueTemplates.h"
#include "competitions/cups/renderers/CupTeamItemRenderer.h"
#include "development/pages/TrainingsTemplates.h"
#include "development/popups/DevelopmentTemplates.h"
#include "game/matches/MatchBattleController.h"
#include "game/matches/SeasonController.h"
#include "matches/attack/AttackTeamPopupTemplate.h"
#include "matches/coach/CoachPopupTemplates.h"
#include "matches/older/BotBattlePageTemplate.h"
#include "matches/older/AreaPageTemplate.h"
#include "matches/older/PvPPageTemplate.h"
#include "matches/pages/PvpMatchPage.h"
#include "matches/pages/PvpMatchPageTemplate.h"
#include "matches/pages/PvpRoomPageTemplate.h"
#include "matches/season/SeasonTemplates.h"
#include "matches/season3x3/Page3X3Template.h"
#include "game/party/CaptainPartyController.h"
#include "game/party/FindUnionController.h"
#include "game/party/PartyController.h"
#include "game/progression/CampaignController.h"
#include "game/progression/DailyTasksController.h"
#include "game/progression/FussController.h"
#include "game/progression/QuestsController.h"
#include "game/progression/RewardsAchievementsController.h"
#include "game/progression/RushController.h"
#include "game/progression/ShopController.h"
#include "progression/pages/RewardsPage.h"
#include "progression/pages/TutorialTasksPage.h"
#include "account/pages/SettingsPage.h"
#include "progression/renderers/TutorialTaskItemRenderer.h"
#include "progression/popups/ProgressionPopupTemplates.h"
#include "home/footer/FooterTemplate.h"
#include "home/footer/HelpButton.h"
#include "home/page/HomePageTemplate.h"
#include "shell/analytics/RewardedVideoAd.h"
#include "shell/captcha/CapchaPopup.h"
#include "shell/captcha/CapchaTemplate.h"
#include "home/main/MainScreen.h"
#include "shell/push/PushTokenSend.h"
#include "home/main/MainScreenTemplate.h"
#include "home/start/ChangeTeamNamePopup.h"
#include "home/start/ChangeTeamNamePopupTemplate.h"
#include "home/start/StartScreenTemplate.h"
#include "shell/root/GameRoot.h"
#include "shell/session/GameData.h"
#include "common/VisualEffectsManager.h"
#include "common/renderers/RatingItemRenderer.h"
#include "party/findunion/FindUnionTemplates.h"
#include "party/page/PartyPageTemplate.h"
#include "party/captain/CaptainPartyPageTemplate.h"
#include "social/SocialTemplates.h"
#include "social/chat/ChatMessageMenu.h"
#include "social/private/PrivateMessagesPage.h"
#include "admin/AdminTemplates.h"
#include "admin/elections/ModeratorRatingItemRenderer.h"
#include "account/popups/SmsPopup.h"
#include "shell/popups/PopupsManager.h"
#include "game/social/AgentController.h"
#include "game/social/ChatController.h"
#include "game/social/PrivateMessagesController.h"
#include "game/team/AnalyticsController.h"
#include "game/team/EPSController.h"
#include "game/team/TeamController.h"
#include "team/equipment/EquipmentTemplates.h"
#include "team/pages/TeamInfoPage.h"
#include "team/pages/TeamInfoPageTemplate.h"
#include "toolkit/widgets/ShellFacts.h"

namespace app {

using namespace Tamvire::Game::Controllers;

namespace {

// Builds one controller for each listed type, in the order of the list: the comma fold runs its
// push_back calls from left to right, so Make<A, B>() puts A at index 0 and B at index 1. The
// caller owns the results. A listed type must be default-constructible and derive from
// IGameController.
template <class... T>
std::vector<std::unique_ptr<IGameController>> Make() {
  std::vector<std::unique_ptr<IGameController>> controllers;
  // The number of types is known at compile time, so one allocation is enough for all the pushes.
  controllers.reserve(sizeof...(T));
  (controllers.push_back(std::make_unique<T>()), ...);
  return controllers;
}

// The captcha asks the team controller for its reset, credits its reward to
// the club and aims the flight at the counter of that currency; all three are
// looked up when they are needed.
void InstallCaptchaHooks() {
  using Tamvire::Game::Popups::CapchaPopup;
  using Tamvire::Game::Views::VisualEffectsManager;
  // None of these hooks captures anything, so none can hold on to a root, controller or panel that
  // a reload has replaced.
  CapchaPopup::Hooks hooks;
  hooks.reset = [](CapchaPopup::ResetDone done) {
    IGameRoot* root = Tamvire::Game::GameRoot::Instance();
    auto* team = root != nullptr ? root->GetController<TeamController>() : nullptr;
    // The captcha gets its answer through done and not through a return value, so a missing
    // controller has to be reported there too: false, an empty second value and 0. Returning
    // without that call would leave the captcha with no answer.
    if (team == nullptr) {
      done(false, {}, 0);
      return;
    }
    team->CapchaReset(std::move(done));
  };
  // An amount of zero is skipped, so credit(50, 0) calls AddCoins alone, while credit(10, 2) calls
  // AddCoins and then AddGold. With no team controller nothing is added.
  hooks.credit = [](int coins, int gold) {
    IGameRoot* root = Tamvire::Game::GameRoot::Instance();
    auto* team = root != nullptr ? root->GetController<TeamController>() : nullptr;
    if (team == nullptr) return;
    if (coins != 0) team->AddCoins(coins, 0, true);
    if (gold != 0) team->AddGold(gold, 0, true);
  };
  // Currencies other than CurrencyGold are aimed at the coins panel. The result is null when there
  // is no effects manager or the chosen panel does not exist, so the caller must be ready to have
  // no target.
  hooks.target = [](CapchaPopup::Currency currency) -> engine::GameObject* {
    auto* effects = VisualEffectsManager::Instance();
    if (effects == nullptr) return nullptr;
    auto* panel = currency == CapchaPopup::Currency::CurrencyGold ? effects->GoldPanel() : effects->CoinsPanel();
    return panel != nullptr ? &panel->gameObject() : nullptr;
  };
  CapchaPopup::SetHooks(std::move(hooks));
}

// The push registration and the rewarded advert live on the root, so a
// reload starts them afresh with the new root's sign-in.
void AddRootServices() {
  // The cast reaches the component side of the root, which is needed to get at its game object. It
  // gives null both when there is no root, since dynamic_cast passes null through, and when the
  // root is not a component; in either case no service is added.
  auto* root = dynamic_cast<engine::Component*>(Tamvire::Game::GameRoot::Instance());
  if (root == nullptr) return;
  engine::GameObject& object = root->gameObject();
  // Each service is added only if the object lacks it, so calling this twice on the same root does
  // not start a second one.
  if (object.GetComponent<Tamvire::Game::PushTokenSend>() == nullptr) {
    object.AddComponent<Tamvire::Game::PushTokenSend>();
  }
  if (object.GetComponent<Tamvire::Game::Analytics::RewardedVideoAd>() == nullptr) {
    auto* ad = object.AddComponent<Tamvire::Game::Analytics::RewardedVideoAd>();
    // Only a newly added advert gets its unit id here; one that is already on the object keeps the
    // id it has.
    ad->unitId = Tamvire::Game::Account::AccountSettings::Current().advertUnitId;
  }
}

}  // namespace

// The order of the types is the order of the returned list, from TeamController to FussController,
// so moving an entry changes the order in which the root receives them. The lookups in this code
// ask for a controller by type and not by position, and they handle a null result.
std::vector<std::unique_ptr<IGameController>> ClientComposition::CreateControllers() {
  return Make<TeamController, RewardsAchievementsController, EPSController, TrainingsController,
              TournamentBattleController, MatchBattleController, ChatController, ShopController,
              SettingsNewsController, GSAdminController, TourneyController, QuestsController,
              PrivateMessagesController, LeagueController, AgentController, RatingController,
              AnalyticsController, DailyTasksController, CampaignController, OlympController,
              NewOlympController, RegularCupsController, RushController, SeasonController, CityController,
              PartyController, CaptainPartyController, FindUnionController, CareerController,
              ExcellenceUpgradesController, FussController>();
}

// Returns the address of the record the settings controller refers to, not a copy, so a change
// made through the pointer changes that record. The result is null when the root has no settings
// controller. Ask again after a reload, because the controllers are replaced along with the root.
Tamvire::Game::GameSettingsData* ClientComposition::SettingsData(IGameRoot& root) {
  auto* settings = root.GetController<SettingsNewsController>();
  return settings != nullptr ? &settings->GameSettingsData() : nullptr;
}

// Has to bear being run again for the new root after a reload. The shell facts and captcha hooks
// are simply set again to the same functions, while the hub host and the root's components are
// created only when missing. The root argument is unused because the hooks must find whichever
// root is current when they run.
void ClientComposition::ControllersInitialized(IGameRoot&) {
  // Looked up at each call: a reload replaces the root and its registry.
  Tamvire::Game::UI::ShellFacts::SetMatchTimerManualUpdate([](std::string_view mode) {
    IGameRoot* root = Tamvire::Game::GameRoot::Instance();
    if (auto* match = root != nullptr ? root->GetController<MatchBattleController>() : nullptr) {
      match->MatchTimerManualUpdate(mode);
    }
  });
  Tamvire::Game::UI::ShellFacts::SetIsTutorialPassed(
      [] { return Tamvire::Game::GameData::IsTutorialPassed(); });
  // One host for the process: a reload keeps it, with its one scene-loaded
  // listener and the ban or maintenance alert it still owes.
  if (dynamic_cast<ClientHubHost*>(WSChat::Host()) == nullptr) WSChat::Host(std::make_shared<ClientHubHost>());
  InstallCaptchaHooks();
  // Needs GameRoot::Instance() to return the new root already: AddRootServices finds the object
  // through it, and adds nothing when it gets null.
  AddRootServices();
}


// The shell receives shared ownership of the composition. The two hand-off objects are members of
// it and are given out by reference and pointer, so they are valid only as long as the composition
// lives.
void ClientComposition::Install() {
  Tamvire::Game::GameComposition::Install(std::make_shared<ClientComposition>());
}

// Hooks set here are stored now and run later, when a view calls them. The main screen, settings
// page and popup manager therefore need not exist at registration; each hook that uses one of them
// checks for it at the time of the call.
void ClientComposition::RegisterTemplates() {
  Tamvire::Game::Views::MainScreenTemplate::Register();
  Tamvire::Game::Popups::CapchaTemplate::Register();
  Tamvire::Game::Start::StartScreenTemplate::Register();
  Tamvire::Game::Popups::ChangeTeamNamePopupTemplate::Register();
  Tamvire::Game::Views::Pages::PvpMatchPageTemplate::Register();
  Tamvire::Game::Popups::CoachPopupTemplates::Register();
  Tamvire::Game::Popups::AttackTeamPopupTemplate::Register();
  // The result tells the popup whether the request was passed on: false without a main screen,
  // true once the main screen has been asked for the player's card.
  Tamvire::Game::Popups::AttackTeamPopupTemplate::SetShowEnemy([](const engine::Guid& userId) {
    auto* main = Tamvire::Game::Views::MainScreen::Instance();
    if (main == nullptr) return false;
    main->ShowEnemyPlayerInfo(userId);
    return true;
  });
  Tamvire::Game::Views::Pages::PvpRoomPageTemplate::Register();
  Tamvire::Game::Views::Renderers::CupRowsTemplate::Register();
  Tamvire::Game::Views::Pages::CupsPagesTemplate::Register();
  Tamvire::Game::Views::RegularTemplates::Register();
  Tamvire::Game::Views::Popups::CaptainPartyTemplates::Register();
  Tamvire::Game::Views::Pages::TournamentRulesPage::Register();
  Tamvire::Game::Views::Pages::CreateCupPage::Register();
  Tamvire::Game::Views::Pages::TournamentsPageTemplate::Register();
  Tamvire::Game::Popups::LeagueTemplates::Register();
  // The main screen has its own team name to update, so a change reported by the league page is
  // passed on to it. With no main screen there is nothing to update.
  Tamvire::Game::Views::Pages::LeaguePage::SetTeamNameChanged([] {
    if (auto* main = Tamvire::Game::Views::MainScreen::Instance()) main->UpdateTeamName();
  });
  // The battle tab's help button is the footer's help button component.
  Tamvire::Game::Views::Pages::LeaguePage::SetHelpButton(
      [](engine::GameObject& button, std::string_view title, std::string_view text, std::vector<std::string> args) {
        // Reuses the help component that the button already has, so a second call for the same
        // button replaces its texts and does not stack another component on it.
        auto* help = button.GetComponent<Tamvire::Game::Views::HelpButton>();
        if (help == nullptr) help = button.AddComponent<Tamvire::Game::Views::HelpButton>();
        // Title and text are copied into strings because a string_view does not keep its
        // characters alive after the call.
        help->_title = std::string(title);
        help->_text = std::string(text);
        help->FormatArgs(std::move(args));
      });
  // This hook returns nothing, so a missing main screen makes the call a silent no-op; the attack
  // popup's hook reports that case with false.
  Tamvire::Game::Views::Renderers::CupTeamItemRenderer::SetShowEnemy([](const engine::Guid& userId) {
    if (auto* main = Tamvire::Game::Views::MainScreen::Instance()) main->ShowEnemyPlayerInfo(userId);
  });
  Tamvire::Game::Views::Pages::AreaPageTemplate::Register();
  Tamvire::Game::Views::Pages::PvPPageTemplate::Register();
  Tamvire::Game::Views::Pages::BotBattlePageTemplate::Register();
  Tamvire::Game::Views::Pages::Page3X3Template::Register();
  Tamvire::Game::Views::Pages::PvpMatchPage::SetShowRival([](const engine::Guid& userId) {
    if (auto* main = Tamvire::Game::Views::MainScreen::Instance()) main->ShowEnemyPlayerInfo(userId);
  });
  Tamvire::Game::Views::Renderers::TeamRendererTemplates::Register();
  Tamvire::Game::Popups::ChangePointsPlayersPopupTemplate::Register();
  Tamvire::Game::Views::Pages::TeamInfoPageTemplate::Register();
  // The team information page chooses the rename popup's menu before opening it.
  Tamvire::Game::Views::Pages::TeamInfoPage::SetChangeModeHook([](Tamvire::Game::Views::Pages::TeamInfoPage::ChangeMode mode) {
    using Popup = Tamvire::Game::Popups::ChangeTeamNamePopup;
    // The choice is left in a static member, so no popup has to exist yet, and it stays there
    // until something overwrites it. ChangeMode::Logo gives TypeChange::Logo; every other mode
    // gives TypeChange::Name.
    Popup::nextType = mode == Tamvire::Game::Views::Pages::TeamInfoPage::ChangeMode::Logo ? Popup::TypeChange::Logo
                                                                                          : Popup::TypeChange::Name;
  });
  Tamvire::Game::Views::Renderers::EquipmentTemplates::Register();
  Tamvire::Game::Views::EPSPageTemplate::Register();
  Tamvire::Game::Views::CardTemplates::Register();
  Tamvire::Game::Captain::CaptainTemplates::Register();
  Tamvire::Game::Popups::ProgressionPopupTemplates::Register();
  Tamvire::Game::Views::Pages::RewardsPage::Register();
  Tamvire::Game::Views::Pages::TutorialTasksPage::Register();
  // The checklist's e-mail and community tasks lead to the settings page's own actions.
  Tamvire::Game::Views::Renderers::TutorialTaskItemRenderer::SetGotoHook(
      [](Network::Data::ResultModels::Dtos::TutorialStepType type) {
        using Type = Network::Data::ResultModels::Dtos::TutorialStepType;
        // Both actions belong to the settings page's instance, so without one the hook returns
        // false even for the two tasks it knows.
        auto* settings = Tamvire::Game::Views::Pages::SettingsPage::Instance();
        if (settings == nullptr) return false;
        if (type == Type::LinkEmail) settings->ShowSmsPopup();
        if (type == Type::CommunityGroup) settings->GotoCommunityChannel();
        // Tells the caller whether the task was handled. LinkEmail opens the e-mail popup and
        // gives true, CommunityGroup goes to the channel and gives true, and another type does
        // neither and gives false. A further task needs both its own action above and its type in
        // this expression.
        return type == Type::LinkEmail || type == Type::CommunityGroup;
      });
  Tamvire::Game::Views::SeasonTemplates::Register();
  Tamvire::Game::Views::Pages::OlympTemplates::Register();
  Tamvire::Game::Views::Pages::CityTemplates::Register();
  Tamvire::Game::Views::Pages::SocialTemplates::Register();
  Tamvire::Game::Views::Pages::FindUnionTemplates::Register();
  Tamvire::Game::Views::Pages::PartyPageTemplate::Register();
  Tamvire::Game::Views::Pages::CaptainPartyPageTemplate::Register();
  Tamvire::Game::Views::AdminTemplates::Register();
  // The chat message menu opens the sender's card through the main screen.
  Tamvire::Game::Views::Chat::ChatMessageMenu::SetShowEnemyCard([](const engine::Guid& userId) {
    if (auto* main = Tamvire::Game::Views::MainScreen::Instance()) main->ShowEnemyPlayerInfo(userId);
  });
  // Closing a chat opened from the other-team card reopens that card.
  Tamvire::Game::Views::Private::PrivateMessagesPage::SetShowEnemyCard([](const engine::Guid& userId) {
    if (auto* main = Tamvire::Game::Views::MainScreen::Instance()) main->ShowEnemyPlayerInfo(userId);
  });
  // Every rating row opens the other-team card through the main screen.
  Tamvire::Game::Views::Renderers::RatingItemRenderer::SetShowEnemyCard([](const engine::Guid& userId) {
    if (auto* main = Tamvire::Game::Views::MainScreen::Instance()) main->ShowEnemyPlayerInfo(userId);
  });
  // A like of a moderator without a confirmed e-mail address opens the e-mail popup.
  Tamvire::Game::Views::Elections::ModeratorRatingItemRenderer::SetOpenEmailPopup(
      [](Tamvire::Game::Account::SmsPopupMode mode) {
        auto* manager = Tamvire::Game::Popups::PopupsManager::Instance();
        // The single null check below covers three cases: no popup manager, no popup added, and a
        // popup of another class, for which dynamic_cast gives null.
        auto* popup = manager != nullptr ? dynamic_cast<Tamvire::Game::Account::SmsPopup*>(
                                               manager->AddPopup(Tamvire::Game::PopupType::SmsPopup, true, true, false))
                                         : nullptr;
        if (popup == nullptr) return;
        Tamvire::Game::Controllers::IGameRoot* root = Tamvire::Game::GameRoot::Instance();
        auto* team = root != nullptr ? root->GetController<TeamController>() : nullptr;
        // A missing team controller does not stop the popup: it still receives the mode, with an
        // empty optional in place of the e-mail model.
        popup->SetData(mode, team != nullptr ? std::optional(team->EmailModel()) : std::nullopt);
      });
  Tamvire::Game::Views::TrainingsTemplates::Register();
  Tamvire::Game::Views::DevelopmentTemplates::Register();
  Tamvire::Game::Views::HomePageTemplate::Register();
  // Installs the services of the e-mail popup to which the checklist and moderator hooks above
  // lead, so it must have run before either hook is called.
  ClientAccountServices::Install();
  Tamvire::Game::Views::FooterTemplate::Register();
}

}  // namespace app
