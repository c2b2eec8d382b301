/*
 * Runs the bot battle page: it keeps the match tab in step with the battle state and starts a
 * match against a bot team. Awake looks up the controllers and subscribes to the timer, the event
 * bus and the page's show event; OnDestroy takes those subscriptions back. Showing the page, a
 * change of match state and an unpause each ask the controller for match info, and UpdateView runs
 * from the answer. A start goes through an energy update, an energy check and the attack request,
 * in that order.
 */
#include "matches/older/BotBattlePage.h"

#include "engine/core/GameObject.h"
#include "engine/events/Delegate.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/matches/MatchBattleController.h"
#include "game/team/TeamController.h"
#include "shell/navigation/BasePage.h"
#include "shell/navigation/InnerPageNavigation.h"
#include "shell/navigation/PageNavigatorManager.h"
#include "shell/popups/IPopup.h"
#include "shell/popups/PopupsManager.h"
#include "shell/root/GameRoot.h"
#include "shell/settings/GameSettings.h"
#include "toolkit/effects/LogoImage.h"
#include "toolkit/events/EventsManager.h"
#include "toolkit/sound/SoundManager.h"
#include "toolkit/timer/GameTimer.h"

namespace Tamvire::Game::Views::Pages {

namespace {

using Controllers::MatchBattleController;
using Controllers::MatchBattleStates;
using ZRTools::EventsSystem::EventsManager;

constexpr std::string_view kGameUnpaused = "gameUnpaused";
constexpr std::string_view kChangeBattleState = "PvP.ChangeBattleState";

// Without a navigator this gives None, so the handlers that compare it with their own page simply
// do nothing.
NavigationPageTypes Selected() {
  Navigation::IPageNavigator* navigator = Navigation::PageNavigatorManager::Instance();
  return navigator != nullptr ? navigator->SelectedPage() : NavigationPageTypes::None;
}

}  // namespace

// The tab shows in these four states only; any other, such as Selection, hides it.
bool BotBattlePage::ShowsMatchTab(MatchBattleStates state) {
  return state == MatchBattleStates::Attacked || state == MatchBattleStates::Attack ||
         state == MatchBattleStates::Battle || state == MatchBattleStates::Bullites;
}

void BotBattlePage::Awake() {
  if (_teamName) _teamName->text("");
  if (_teamHardness) _teamHardness->text("");
  if (_logoImage) {
    engine::Color color = _logoImage->color();
    // Only the alpha is cleared, which keeps the image's colour but leaves the logo invisible
    // until something raises the alpha again.
    color.a = 0;
    _logoImage->color(color);
  }
  GameTimer::OnSecondsChanged().Add(engine::MakeDelegate(this, &BotBattlePage::OnSecondsTick));
  Controllers::IGameRoot* root = GameRoot::Instance();
  if (root != nullptr) {
    _controller = root->GetController<MatchBattleController>();
    _team = root->GetController<Controllers::TeamController>();
  }
  if (_startButton) _startButton->onClick().AddListener(engine::MakeDelegate(this, &BotBattlePage::OnStartClicked));
  auto& bus = EventsManager::Instance();
  bus.Add(MatchBattleController::MatchStateChangedEvent, this, &BotBattlePage::MatchStateChanged);
  bus.Add(kGameUnpaused, this, &BotBattlePage::OnUnpause);
  if (_logoImage) {
    if (auto* settings = Settings::GameSettings::Instance()) _logoImage->material(engine::UiMaterial::Create(settings->HsvShader()));
  }
  if (auto* page = gameObject().GetComponent<Navigation::BasePage>()) {
    page->OnShow.Add(engine::MakeDelegate(this, &BotBattlePage::OnShow));
  }
}

// The timer and the event bus outlive the page, so a subscription left behind would call into a
// destroyed object. Each removal has to name the same object and method as its Add in Awake.
void BotBattlePage::OnDestroy() {
  GameTimer::OnSecondsChanged().Remove(engine::MakeDelegate(this, &BotBattlePage::OnSecondsTick));
  auto& bus = EventsManager::Instance();
  bus.Remove(MatchBattleController::MatchStateChangedEvent, this, &BotBattlePage::MatchStateChanged);
  bus.Remove(kGameUnpaused, this, &BotBattlePage::OnUnpause);
  if (auto* page = gameObject().GetComponent<Navigation::BasePage>()) {
    page->OnShow.Remove(engine::MakeDelegate(this, &BotBattlePage::OnShow));
  }
}

void BotBattlePage::OnShow() {
  if (navBar) navBar->SelectButton(2, true);
  if (_controller == nullptr) return;
  engine::Handle<BotBattlePage> self(this);
  _controller->GetMatchInfo([self] {
    if (self) self->UpdateView();
  }, false, false);
}

// A state change matters only while this page is selected. Its answer goes through OnShow, which
// selects the tab again and asks once more before UpdateView runs.
void BotBattlePage::MatchStateChanged() {
  if (Selected() != NavigationPageTypes::BotBattlePage || _controller == nullptr) return;
  engine::Handle<BotBattlePage> self(this);
  _controller->GetMatchInfo([self] {
    if (self) self->OnShow();
  }, false, false);
}

void BotBattlePage::OnUnpause() {
  if (Selected() != NavigationPageTypes::BotBattlePage || _controller == nullptr) return;
  engine::Handle<BotBattlePage> self(this);
  _controller->GetMatchInfo([self] {
    if (self) self->UpdateView();
  }, false, false);
}

// With no controller the state is taken as Selection, so the match tab is hidden.
void BotBattlePage::UpdateView() {
  _manualUpdateSent = false;
  const MatchBattleStates state =
      _controller != nullptr ? _controller->CurrentMatchBattleState() : MatchBattleStates::Selection;
  if (navBar) navBar->ShowButton(1, ShowsMatchTab(state));
}

// Each step runs in the callback of the one before, and the page can be destroyed in between, so
// every callback tests its handle first. The cost is read once and captured, so the update and the
// check use the same number.
void BotBattlePage::OnStartClicked() {
  if (_controller == nullptr || _team == nullptr) return;
  const Models::MatchSelectionModel* selection = _controller->MatchSelectionModel();
  if (selection == nullptr) return;
  const int cost = selection->EnergyCostBot();
  engine::Handle<BotBattlePage> self(this);
  _team->UpdateEnergy(cost, [self, cost] {
    if (!self || self->_controller == nullptr || self->_team == nullptr) return;
    // Checked only after the update has called back, so the decision rests on the refreshed
    // energy. When it falls short, the popup is shown and no attack is sent.
    if (!self->_team->CanBuyForEnergy(cost)) {
      auto* popups = Popups::PopupsManager::Instance();
      if (Popups::IPopup* popup = popups != nullptr ? popups->AddPopup(PopupType::NotEnoughEnergy) : nullptr) {
        popup->SetTitle("game.main.popup.title.notenoughenergy").HideButtons(true, false);
      }
      return;
    }
    self->_controller->AttackBotTeam([self](bool success) {
      if (!self || self->_controller == nullptr) return;
      if (success) {
        if (auto* sounds = ZRTools::SoundManager::SoundManager::Instance()) sounds->OnPlaySFX(ChallengedSound);
        // When the matches page is already selected there is nowhere to navigate, so it is told of
        // the new state by event; otherwise the player is taken there.
        if (Selected() == NavigationPageTypes::Matches) {
          EventsManager::Instance().Call(kChangeBattleState);
        } else if (Navigation::IPageNavigator* navigator = Navigation::PageNavigatorManager::Instance()) {
          navigator->GotoPage(NavigationPageTypes::Matches);
        }
        return;
      }
      self->_controller->GetMatchInfo([self] {
        if (self) self->OnShow();
      }, true, false);
    });
  });
}

}  // namespace Tamvire::Game::Views::Pages
