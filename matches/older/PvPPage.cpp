/*
 * Runs the older player-against-player match page: it listens to match events on the global bus,
 * asks the controller for match info when shown, and turns the outcomes into popups, tab changes
 * and page jumps. Most paths end in ChangeBattleState, which resets the content and reveals it
 * only while a matches page is selected. Subscriptions are made in Awake and undone in OnDestroy,
 * so popups for match events can open while another page is showing. Much of the work finishes in
 * later callbacks, and those that need the page hold a handle and check it first.
 */
#include "matches/older/PvPPage.h"

#include <string>
#include <utility>

#include "data/enums/DataEnums.h"
#include "engine/core/GameObject.h"
#include "engine/events/Delegate.h"
#include "engine/log/Log.h"
#include "game/matches/MatchBattleController.h"
#include "matches/views/MatchResultPopup.h"
#include "engine/core/Timers.h"
#include "progression/tutorial/TutorialManagers.h"
#include "shell/popups/PopupsManager.h"
#include "shell/session/GameData.h"
#include "toolkit/sound/SoundManager.h"
#include "shell/navigation/BasePage.h"
#include "shell/navigation/PageNavigatorManager.h"
#include "shell/popups/IPopup.h"
#include "shell/root/GameRoot.h"
#include "shell/settings/GameSettings.h"
#include "game/team/TeamController.h"
#include "toolkit/effects/HSVShaderTuner.h"
#include "toolkit/effects/LogoImage.h"
#include "toolkit/events/EventsManager.h"

namespace Tamvire::Game::Views::Pages {

namespace {

using Controllers::MatchBattleController;
using Controllers::MatchBattleStates;
using ZRTools::EventsSystem::EventsManager;

// Has to list the same four states that NavigateToMatchesAndRivals sends to Matches, or the button
// and this page would disagree about a running match.
bool InOlderMatch(MatchBattleStates state) {
  return state == MatchBattleStates::Attacked || state == MatchBattleStates::Attack ||
         state == MatchBattleStates::Battle || state == MatchBattleStates::Bullites;
}

const char* StateName(MatchBattleStates state) {
  switch (state) {
    case MatchBattleStates::Selection: return "Selection";
    case MatchBattleStates::Attacked: return "Attacked";
    case MatchBattleStates::Attack: return "Attack";
    case MatchBattleStates::Battle: return "Battle";
    case MatchBattleStates::Empty: return "Empty";
    case MatchBattleStates::Bullites: return "Bullites";
  }
  return "Unknown";
}

// One tutorial shared by all pages. It starts with empty functions, which is how CurrentTutorial
// knows that none was installed.
PvPPage::Tutorial& InstalledTutorial() {
  static PvPPage::Tutorial tutorial;
  return tutorial;
}

// The four functions are given by position: load the step, save the step, ask whether the tutorial
// is passed, mark it passed.
PvPPage::Tutorial ClientTutorial() {
  return {[](std::function<void(int)> callback) { ::Tamvire::Game::Tutorial::TutorialManagerV2::LoadStep(callback); },
          [](int step) { ::Tamvire::Game::Tutorial::TutorialManagerV2::SaveStep(step); }, [] { return GameData::IsTutorialPassed(); },
          [] { GameData::IsTutorialPassed(true); }};
}

const PvPPage::Tutorial& CurrentTutorial() {
  static const PvPPage::Tutorial client = ClientTutorial();
  const PvPPage::Tutorial& installed = InstalledTutorial();
  // The choice is all or nothing and rests on loadStep alone. An installed tutorial that lacks
  // another function is not completed from the client's, which is why callers test each function
  // before calling it.
  return installed.loadStep ? installed : client;
}

void GoTo(NavigationPageTypes page) {
  if (Navigation::IPageNavigator* navigator = Navigation::PageNavigatorManager::Instance()) navigator->GotoPage(page);
}

// Returns null when there is no manager or it gives no popup, so each caller that uses the result
// checks it.
Popups::IPopup* Open(PopupType type) {
  auto* popups = Popups::PopupsManager::Instance();
  return popups != nullptr ? popups->AddPopup(type) : nullptr;
}

// Without a navigator the answer is None, which makes OnMatchesPages false.
NavigationPageTypes Selected() {
  Navigation::IPageNavigator* navigator = Navigation::PageNavigatorManager::Instance();
  return navigator != nullptr ? navigator->SelectedPage() : NavigationPageTypes::None;
}

}  // namespace

void PvPPage::Awake() {
  // The content stays hidden until ChangeBattleState finds a matches page selected.
  if (_contentRoot) _contentRoot->SetActive(false);
  Controllers::IGameRoot* root = GameRoot::Instance();
  _battleController = root != nullptr ? root->GetController<MatchBattleController>() : nullptr;
  // Showing and hiding are reported by the BasePage on the same object; without one, these two
  // handlers are not attached.
  if (auto* page = gameObject().GetComponent<Navigation::BasePage>()) {
    page->OnShow.Add(engine::MakeDelegate(this, &PvPPage::OnShow));
    page->OnHide.Add(engine::MakeDelegate(this, &PvPPage::OnHide));
  }
  auto& bus = EventsManager::Instance();
  // Each subscription here has its counterpart in OnDestroy with the same event and method. A new
  // one must be added in both places, or the bus would keep calling a destroyed page.
  bus.Add(MatchBattleController::MatchYouWinnerEvent, this, &PvPPage::OnMatchWinHandler);
  bus.Add(MatchBattleController::MatchYouLooseEvent, this, &PvPPage::OnMatchLooseHandler);
  bus.Add(ChangeBattleStateEvent, this, &PvPPage::ChangeBattleState);
  bus.Add(MatchBattleController::MatchStartedEvent, this, &PvPPage::OnMatchStarted);
  bus.Add(MatchBattleController::MatchYouChallengedEvent, this, &PvPPage::OnChallenged);
  bus.Add(MatchBattleController::MatchCanceledEvent, this, &PvPPage::OnMatchCanceled);
  bus.Add(MatchBattleController::BattleWinEvent, this, &PvPPage::OnBattleWin);
  bus.Add(EnemyTeamAttackEvent, this, &PvPPage::OnEnemyTeamAttack);
  bus.Add(MatchBattleController::MatchAttackCountWarn, this, &PvPPage::OnAttackCountWarn);
  if (_battleTimer) _battleTimer->text("");
}

void PvPPage::Start() {
  if (_refreshButton) _refreshButton->onClick().AddListener([this] { ChangeBattleState(); });
  if (_descriptionTitle) _descriptionTitle->SetActive(false);
  if (_attackTextContainer) _attackTextContainer->SetActive(false);
  Controllers::IGameRoot* root = GameRoot::Instance();
  auto* team = root != nullptr ? root->GetController<Controllers::TeamController>() : nullptr;
  // A team that is already playing when the page starts has its match info requested at once, with
  // an empty callback.
  if (team != nullptr && _battleController != nullptr &&
      team->CurrentActionState() == BrelloqDraskel::Data::Enums::GameActionStateEnum::PlayMatch) {
    _battleController->GetMatchInfo({}, true, false);
  }
}

void PvPPage::OnDestroy() {
  if (auto* page = gameObject().GetComponent<Navigation::BasePage>()) {
    page->OnShow.Remove(engine::MakeDelegate(this, &PvPPage::OnShow));
    page->OnHide.Remove(engine::MakeDelegate(this, &PvPPage::OnHide));
  }
  auto& bus = EventsManager::Instance();
  bus.Remove(MatchBattleController::MatchYouWinnerEvent, this, &PvPPage::OnMatchWinHandler);
  bus.Remove(MatchBattleController::MatchYouLooseEvent, this, &PvPPage::OnMatchLooseHandler);
  bus.Remove(ChangeBattleStateEvent, this, &PvPPage::ChangeBattleState);
  bus.Remove(MatchBattleController::MatchStartedEvent, this, &PvPPage::OnMatchStarted);
  bus.Remove(MatchBattleController::MatchYouChallengedEvent, this, &PvPPage::OnChallenged);
  bus.Remove(MatchBattleController::MatchCanceledEvent, this, &PvPPage::OnMatchCanceled);
  bus.Remove(MatchBattleController::BattleWinEvent, this, &PvPPage::OnBattleWin);
  bus.Remove(EnemyTeamAttackEvent, this, &PvPPage::OnEnemyTeamAttack);
  bus.Remove(MatchBattleController::MatchAttackCountWarn, this, &PvPPage::OnAttackCountWarn);
}

// The Area page counts only on request: it lets a result take the player home, but does not let
// ChangeBattleState reveal this page's content.
bool PvPPage::OnMatchesPages(bool withArea) {
  const NavigationPageTypes shown = Selected();
  return shown == NavigationPageTypes::Matches || shown == NavigationPageTypes::SearchRival ||
         (withArea && shown == NavigationPageTypes::Area);
}

void PvPPage::OnShow() {
  // Tab 2 and the note are hidden before the branches, so nothing from an earlier showing remains
  // if the selected page is neither of the two below.
  if (_navBar) _navBar->ShowButton(2, false);
  if (_noListNote) _noListNote->SetActive(false);
  const NavigationPageTypes shown = Selected();
  if (shown == NavigationPageTypes::Matches) {
    if (_navBar) {
      _navBar->ShowButton(1, true);
      // Tab 2 is deselected before tab 1 is selected.
      _navBar->SelectButton(2, false);
      _navBar->SelectButton(1, true);
    }
    if (_battleController != nullptr) {
      // The answer may come after the page is destroyed; the handle then tests false and nothing
      // happens.
      _battleController->GetMatchInfo([handle = engine::Handle<PvPPage>(this)] {
        if (handle) handle->ChangeBattleState();
      }, false, false);
    }
  } else if (shown == NavigationPageTypes::SearchRival) {
    if (_navBar) _navBar->SelectButton(3, true);
    if (_battleController != nullptr) {
      _battleController->GetMatchInfo([handle = engine::Handle<PvPPage>(this)] {
        if (!handle || handle->_battleController == nullptr) return;
        // During a running match the rival search shows the note and the tab leading to the match,
        // and the content is not revealed. Otherwise both are hidden and the content is refreshed.
        const bool inMatch = InOlderMatch(handle->_battleController->CurrentMatchBattleState());
        if (handle->_noListNote) handle->_noListNote->SetActive(inMatch);
        if (handle->_navBar) handle->_navBar->ShowButton(1, inMatch);
        if (!inMatch) handle->ChangeBattleState();
      }, false, false);
    }
  }
  if (_spinner) {
    if (auto* settings = Settings::GameSettings::Instance()) {
      const std::string& shader = settings->HsvShader();
      // A new material is made only if there is none or its shader differs, so repeated showings
      // reuse the one in place.
      if (!_spinner->material() || _spinner->material()->shaderName() != shader) {
        _spinner->material(engine::UiMaterial::Create(shader));
      }
    }
    if (auto* tuner = _spinner->gameObject().GetComponent<UI::Components::HSVShaderTuner>()) tuner->ChangeHUE(1);
  }
}

void PvPPage::OnHide() {
  _pvpLogosBuilded = false;
  if (_contentRoot) _contentRoot->SetActive(false);
  if (_noListNote) _noListNote->SetActive(false);
}

// Serves as bus handler, refresh button action and callback of the info requests, so it must work
// at any time and when called repeatedly. Without a controller the state is taken as Selection.
void PvPPage::ChangeBattleState() {
  const MatchBattleStates state =
      _battleController != nullptr ? _battleController->CurrentMatchBattleState() : MatchBattleStates::Selection;
  engine::Log::Info("MatchBatltleState changed: {}", StateName(state));
  if (_content) {
    const engine::Vector3 position = _content->gameObject().localPosition();
    // Only x is kept; y and z go back to 0.
    _content->gameObject().localPosition({position.x, 0, 0});
  }
  // The rival list, the challenge and the battle views draw from the
  // controller's selection and battle models, which this client never
  // creates, so the selection state only clears the drawn logos.
  _pvpLogosBuilded = false;
  // The state event can arrive while another page is selected, so the content is revealed only on
  // Matches or SearchRival.
  if (_contentRoot && !_contentRoot->activeSelf() && OnMatchesPages(false)) _contentRoot->SetActive(true);
}

// A missing count becomes empty text, not zero: 3 goals against an unknown number gives "3:", and
// two unknown numbers give ":".
std::string PvPPage::ScoreText(const CompleteMatchResultModel& result) {
  auto text = [](std::optional<int> goals) { return goals ? std::to_string(*goals) : std::string(); };
  return text(result.FirstPlayerGoals) + ":" + text(result.SecondPlayerGoals);
}

void PvPPage::OnMatchWinHandler(std::shared_ptr<CompleteMatchResultModel> result) {
  if (!result) return;
  using Holder = MatchResultPopup::Holder;
  // Each entry pairs a named part of the result popup with a flag. The win and loss lists differ
  // in the two pairs of backgrounds and in PenaltyBox, which only the loss names.
  MatchResultPopup::Open(
      true, ScoreText(*result),
      {Holder{"FullBackWin", true}, Holder{"BackWin", true}, Holder{"WinMatchIcon", true},
       Holder{"LoseMatchIcon", true}, Holder{"Rays", true}, Holder{"FullBackLoose", false}, Holder{"BackLoose", false},
       Holder{"WinRatingIcon", false}, Holder{"LoseRatingIcon", false}, Holder{"Bullites1", false},
       Holder{"Bullites2", false}, Holder{"Bullites3", false}, Holder{"Bullites1G", false},
       Holder{"Bullites2G", false}, Holder{"Bullites3G", false}});
  AfterResult();
}

void PvPPage::OnMatchLooseHandler(std::shared_ptr<CompleteMatchResultModel> result) {
  if (!result) return;
  using Holder = MatchResultPopup::Holder;
  Popups::IPopup* popup = MatchResultPopup::Open(
      false, ScoreText(*result),
      {Holder{"PenaltyBox", true}, Holder{"FullBackLoose", true}, Holder{"BackLoose", true},
       Holder{"WinMatchIcon", true}, Holder{"LoseMatchIcon", true}, Holder{"Rays", true}, Holder{"FullBackWin", false},
       Holder{"BackWin", false}, Holder{"WinRatingIcon", false}, Holder{"LoseRatingIcon", false},
       Holder{"Bullites1", false}, Holder{"Bullites2", false}, Holder{"Bullites3", false},
       Holder{"Bullites1G", false}, Holder{"Bullites2G", false}, Holder{"Bullites3G", false}});
  // Only the extra setup depends on the popup; AfterResult runs even if it did not open.
  if (popup != nullptr) {
    popup->SetVisibilityTextIconControl("CoinsPenaltyPanel", false);
    const int zeros[] = {0, 0};
    popup->SetTextIconControls(std::span<const int>(zeros));
  }
  AfterResult();
}

void PvPPage::AfterResult() {
  // Comes before the page test, since the return below would otherwise skip the tutorial check for
  // a player who is on some other page.
  CheckFirstWin();
  // Elsewhere the player is left where they are, and no fresh match info is requested.
  if (!OnMatchesPages(true)) return;
  if (Navigation::IPageNavigator* navigator = Navigation::PageNavigatorManager::Instance()) {
    navigator->GotoPage(NavigationPageTypes::Home);
  }
  if (_battleController != nullptr) _battleController->GetMatchInfo({}, true, false);
}

// Replaces the shared tutorial for all pages. Passing one without loadStep brings the client's own
// back.
void PvPPage::SetTutorial(Tutorial tutorial) { InstalledTutorial() = std::move(tutorial); }

void PvPPage::CheckFirstWin() {
  const Tutorial& tutorial = CurrentTutorial();
  if (!tutorial.loadStep) return;
  // None of the nested functions captures the page, so the sequence finishes even if the page is
  // destroyed meanwhile. Each stage fetches the current tutorial again, so one installed during
  // the wait takes effect.
  tutorial.loadStep([](int step) {
    const Tutorial& current = CurrentTutorial();
    // Both ends of the step range are included.
    if (step < FirstWinStepFrom || step > FirstWinStepTo) return;
    if (current.isPassed && current.isPassed()) return;
    // Marked before the delay, not after it: a second result arriving during the wait then stops
    // at the isPassed test, and the popup is not scheduled twice.
    if (current.markPassed) current.markPassed();
    engine::Timers::After(FirstWinDelay, [] {
      Open(PopupType::FirstMatchWinPopup);
      const Tutorial& later = CurrentTutorial();
      if (later.saveStep) later.saveStep(FirstWinSavedStep);
      EventsManager::Instance().Call(EventUpdateTempCampaign);
    });
  });
}

void PvPPage::OnMatchStarted() {
  if (Popups::IPopup* popup = Open(PopupType::MatchStartedNotificationPopup)) {
    popup->SetCallbacks([] { GoTo(NavigationPageTypes::Matches); });
  }
}

void PvPPage::OnChallenged(std::shared_ptr<Models::MatchPlayerModel> rival) {
  Popups::IPopup* popup = Open(PopupType::MatchChallengeNotificationPopup);
  if (popup == nullptr) return;
  // Without a rival the popup still opens, just without data. The model itself is handed over, not
  // the shared pointer.
  if (rival) popup->SetData(*rival);
  popup->SetCallbacks([] { GoTo(NavigationPageTypes::Matches); });
}

void PvPPage::OnMatchCanceled() {
  Popups::IPopup* popup = Open(PopupType::MatchCanceledPopup);
  if (popup == nullptr) return;
  // Remembers the page selected when the cancellation arrived. The second callback refreshes only
  // if that was Matches, whatever is selected by the time the popup is answered.
  const bool onMatches = Selected() == NavigationPageTypes::Matches;
  engine::Handle<PvPPage> self(this);
  popup->SetCallbacks([] { GoTo(NavigationPageTypes::Matches); },
                      [self, onMatches] {
                        if (onMatches && self) self->OnShow();
                      });
}

void PvPPage::OnBattleWin(int) {
  if (Popups::IPopup* popup = Open(PopupType::BattleWinnerPopup)) {
    popup->SetCallbacks([] { GoTo(NavigationPageTypes::Rewards); });
  }
}

// The first attempt goes out without accepted rules. If the controller raises the attack count
// warning, OnAttackCountWarn repeats the attack with them accepted once the popup is confirmed.
void PvPPage::OnEnemyTeamAttack(engine::Guid userId) { Attack(userId, false); }

void PvPPage::OnAttackCountWarn(engine::Guid userId) {
  Popups::IPopup* popup = Open(PopupType::WarnCountAttacksPopup);
  if (popup == nullptr) return;
  engine::Handle<PvPPage> self(this);
  popup->SetCallbacks([self, userId] {
    if (self) self->Attack(userId, true);
  });
}

// Works in stages, each started from the callback of the one before: update the energy, check that
// it covers the cost, send the attack, then react to the answer. The page and its controller are
// checked again at each stage, because either may be gone by then.
void PvPPage::Attack(const engine::Guid& userId, bool isAcceptRules) {
  Controllers::IGameRoot* root = GameRoot::Instance();
  auto* team = root != nullptr ? root->GetController<Controllers::TeamController>() : nullptr;
  if (team == nullptr || _battleController == nullptr) return;
  // The cost comes from the selection model, which this client never
  // creates: without it the attack costs nothing to check.
  const Models::MatchSelectionModel* selection = _battleController->MatchSelectionModel();
  const int cost = selection != nullptr ? selection->EnergyCost() : 0;
  engine::Handle<PvPPage> self(this);
  // The id is captured by value, since the reference passed in may no longer be valid when the
  // callback runs.
  team->UpdateEnergy(cost, [self, team, cost, userId, isAcceptRules] {
    if (!self || self->_battleController == nullptr) return;
    // Tested inside the callback, so the cost is compared with the energy after the update.
    if (!team->CanBuyForEnergy(cost)) {
      if (Popups::IPopup* popup = Open(PopupType::NotEnoughEnergy)) {
        popup->SetTitle("game.main.popup.title.notenoughenergy").HideButtons(true, false);
      }
      return;
    }
    self->_battleController->AttackTeam(userId, isAcceptRules, [self](bool success) {
      if (!self || self->_battleController == nullptr) return;
      if (success) {
        if (auto* sounds = ZRTools::SoundManager::SoundManager::Instance()) sounds->OnPlaySFX(ChallengedSound);
        // When Matches is already selected the view is refreshed in place; from any other page the
        // player is taken there.
        if (Selected() == NavigationPageTypes::Matches) {
          self->ChangeBattleState();
        } else {
          GoTo(NavigationPageTypes::Matches);
        }
        return;
      }
      // After a failed attack the match info is requested again before the refresh, so the view
      // follows the controller's renewed state.
      self->_battleController->GetMatchInfo([self] {
        if (self) self->ChangeBattleState();
      }, true, false);
    });
  });
}

}  // namespace Tamvire::Game::Views::Pages
