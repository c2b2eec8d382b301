/*
 * Drives the home page's navigation bar: which buttons are locked, what their badges count and
 * which countdown runs. Events from the bus and the hub lead to small update methods that read the
 * controllers afresh, so the bar keeps no copy of the team's action or of the match and cup
 * states. The team's current action decides the locks and most badge changes, while the match and
 * cup states decide the countdowns. Showing a match or cup countdown hides the boxes of the
 * others. Awake subscribes, Start draws the first state and OnDestroy unsubscribes. A click on a
 * locked button ends in a popup that tells what the team is busy with.
 */
#include "home/page/MainHomeNavBar.h"

#include "game/competitions/TournamentBattleController.h"
#include "game/development/TrainingsController.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/text/CultureInfo.h"
#include "engine/text/TextCase.h"
#include "game/matches/MatchBattleController.h"
#include "net/realtime/hub/WSChat.h"
#include "game/progression/RewardsAchievementsController.h"
#include "shell/navigation/PageNavigatorManager.h"
#include "shell/popups/IPopup.h"
#include "shell/popups/PopupsManager.h"
#include "shell/root/GameRoot.h"
#include "shell/session/GlobalEventTypes.h"
#include "toolkit/events/EventsManager.h"
#include "toolkit/locale/LocaleManager.h"

namespace Tamvire::Game::Views {

namespace {

using Controllers::MatchBattleStates;
using Controllers::TournamentBattleStates;
using Gam::UI::Components::TimerMode;
using ZRTools::EventsSystem::EventsManager;
using ZRTools::Localization::LocaleManager;
using ZRTools::Localization::LocaleType;

// Null while there is no game root or when the root has no such controller, so callers must check
// the result. It is looked up on every use and not stored, which spares the bar from holding a
// pointer to a controller that has gone.
template <class T>
T* Controller() {
  Controllers::IGameRoot* root = GameRoot::Instance();
  return root != nullptr ? root->GetController<T>() : nullptr;
}

// Blocker titles and texts follow the current language's case rules.
std::string UpperByLanguage(std::string_view key) {
  // Russian text is upper-cased by Russian rules; any other language falls back to those of US
  // English.
  const LocaleManager& locale = LocaleManager::Instance();
  const engine::CultureInfo& culture =
      locale.CurrentLocaleType() == LocaleType::RU ? engine::CultureInfo::RuRu() : engine::CultureInfo::EnUs();
  return engine::TextCase::ToUpper(locale.GetText(key), culture);
}

// Countdown captions are upper-cased by rules that no language changes.
std::string UpperInvariant(std::string_view key) {
  return engine::TextCase::ToUpperInvariant(LocaleManager::Instance().GetText(key));
}

// Takes the indicator but switches the box around it, so the caption and the ring go with it. An
// indicator that is missing or has no such parents is skipped.
void ShowBox(const engine::Handle<MainHomeNavBar::TimerIndicator>& indicator, bool shown) {
  if (engine::GameObject* box = MainHomeNavBar::BoxOf(indicator.Get())) box->SetActive(shown);
}

// Ends the counting without touching the box; callers that want it gone also call ShowBox.
void Stop(const engine::Handle<MainHomeNavBar::TimerIndicator>& indicator) {
  if (indicator) indicator->StopTimer();
}

// The number is written only to a badge being shown. A hidden badge keeps its old value, which is
// why callers that hide one can pass 0.
void SetBadge(const engine::Handle<Components::CountIndicator>& badge, bool shown, int count) {
  if (!badge) return;
  badge->gameObject().SetActive(shown);
  if (shown) badge->SetValue(count);
}

void Lock(const engine::Handle<Components::ButtonBlocker>& blocker) {
  if (blocker) blocker->LockButton();
}

// Training is left out on purpose of the badge rule: the cups badge stays visible during a
// training and goes away during a match, a cup or a league cup.
bool Plays(MainHomeNavBar::Action action) {
  return action == MainHomeNavBar::Action::PlayMatch || action == MainHomeNavBar::Action::PlayTournament ||
         action == MainHomeNavBar::Action::PlayLeagueCup;
}

// The popup a locked trainings or cups button opens for the team's action.
PopupType BlockerType(MainHomeNavBar::Action action) {
  if (action == MainHomeNavBar::Action::PlayMatch) return PopupType::BlockerMatchPopup;
  if (action == MainHomeNavBar::Action::Training) return PopupType::BlockerTrainingPopup;
  return PopupType::BlockerCupPopup;
}

}  // namespace

// Without a team controller the team counts as idle, so OnActionChanged then takes the branch that
// unlocks the buttons.
MainHomeNavBar::Action MainHomeNavBar::CurrentAction() {
  auto* team = Controller<Controllers::TeamController>();
  return team != nullptr ? team->CurrentActionState() : Action::None;
}

// The box is the indicator's grandparent, so the indicator has to stay exactly two levels below
// it. Put one level deeper, it would make ShowBox switch an inner object and leave the box itself
// on screen.
engine::GameObject* MainHomeNavBar::BoxOf(const TimerIndicator* indicator) {
  engine::GameObject* parent = indicator != nullptr ? indicator->gameObject().parent() : nullptr;
  return parent != nullptr ? parent->parent() : nullptr;
}

// Gives an empty text for None, so a popup opened just after the action ended has a title but no
// reason.
std::string MainHomeNavBar::ActionText(Action action) {
  switch (action) {
    case Action::Training: return UpperByLanguage("game.common.whiletrainings");
    case Action::PlayMatch: return UpperByLanguage("game.common.whilematches");
    case Action::PlayTournament: return UpperByLanguage("game.common.whiletournaments");
    case Action::PlayLeagueCup: return UpperByLanguage("game.common.whileleaguecup");
    default: return {};
  }
}

void MainHomeNavBar::Awake() {
  if (trainingsBlocker) {
    trainingsBlocker->ClickEvent.AddListener(engine::MakeDelegate(this, &MainHomeNavBar::OnTrainingsBlocked));
  }
  if (matchesBlocker) matchesBlocker->ClickEvent.AddListener(engine::MakeDelegate(this, &MainHomeNavBar::OnMatchesBlocked));
  if (tournamentsBlocker) {
    tournamentsBlocker->ClickEvent.AddListener(engine::MakeDelegate(this, &MainHomeNavBar::OnCupsBlocked));
  }
  if (_leagueButton) _leagueButton->onClick().AddListener(engine::MakeDelegate(this, &MainHomeNavBar::GoToLeague));
  // A subscription added here needs its counterpart in OnDestroy, with the same event and method.
  auto& bus = EventsManager::Instance();
  bus.Add(Controllers::TeamController::CurrentActionStateChangedEvent, this, &MainHomeNavBar::OnActionChanged);
  bus.Add(Controllers::MatchBattleController::MatchStateChangedEvent, this, &MainHomeNavBar::UpdateMatchCountdown);
  bus.Add(Controllers::TournamentBattleController::CupStateChangedEvent, this, &MainHomeNavBar::UpdateCupCountdown);
  bus.Add(Controllers::TournamentBattleController::CupsCountChanged, this, &MainHomeNavBar::RefreshCups);
  // The rewards count arrives by two ways: this event sends the bar to the controller for the
  // figure, while the hub's message below carries the figure itself. Both end in SetRewardsCount.
  bus.Add(RewardsCountChangedEvent, this, &MainHomeNavBar::UpdateRewardsFromController);
  bus.Add(GlobalEventTypes::GameUnpaused, this, &MainHomeNavBar::UpdateCupsBadge);
  bus.Add(Controllers::TrainingsController::OnTrainingsListRefreshComplete, this, &MainHomeNavBar::RefreshTrainingsBadge);
  WSChat::Instance().OnRewardsCountMessageReceived.Add(engine::MakeDelegate(this, &MainHomeNavBar::SetRewardsCount));
}

// The bus and the hub are reached through global instances and may go on calling after the bar is
// destroyed, so what Awake added to them is taken back here, entry by entry.
void MainHomeNavBar::OnDestroy() {
  auto& bus = EventsManager::Instance();
  bus.Remove(Controllers::TeamController::CurrentActionStateChangedEvent, this, &MainHomeNavBar::OnActionChanged);
  bus.Remove(Controllers::MatchBattleController::MatchStateChangedEvent, this, &MainHomeNavBar::UpdateMatchCountdown);
  bus.Remove(Controllers::TournamentBattleController::CupStateChangedEvent, this, &MainHomeNavBar::UpdateCupCountdown);
  bus.Remove(Controllers::TournamentBattleController::CupsCountChanged, this, &MainHomeNavBar::RefreshCups);
  bus.Remove(RewardsCountChangedEvent, this, &MainHomeNavBar::UpdateRewardsFromController);
  bus.Remove(GlobalEventTypes::GameUnpaused, this, &MainHomeNavBar::UpdateCupsBadge);
  bus.Remove(Controllers::TrainingsController::OnTrainingsListRefreshComplete, this,
             &MainHomeNavBar::RefreshTrainingsBadge);
  WSChat::Instance().OnRewardsCountMessageReceived.Remove(
      engine::MakeDelegate(this, &MainHomeNavBar::SetRewardsCount));
}

void MainHomeNavBar::Start() {
  // Both badges are hidden first because the idle branch of OnActionChanged turns the trainings
  // badge on for a count above 0 and never turns it off.
  SetBadge(trainingsCounter, false, 0);
  SetBadge(cupsCounter, false, 0);
  UpdateRewardsFromController();
  OnActionChanged();
  // OnActionChanged may only have requested the cups; this shows the count the controller already
  // holds until the answer comes.
  UpdateCupsBadge();
  // OnActionChanged draws the match countdown for PlayMatch alone, so this call covers a match
  // state that exists under another action.
  UpdateMatchCountdown();
}

// Only the width folds the bar away. The depth stays 1: a flat depth would
// leave the pointer nothing to hit on the bar's buttons.
void MainHomeNavBar::OnShow() { gameObject().localScale({1, scale.y, 1}); }

// Folds the bar without deactivating it, so its active state stays as it was and updates made
// meanwhile are in place when OnShow restores the width.
void MainHomeNavBar::OnHide() { gameObject().localScale({0, scale.y, 1}); }

void MainHomeNavBar::GoToLeague() {
  if (auto* navigator = Navigation::PageNavigatorManager::Instance()) {
    navigator->GotoPage(NavigationPageTypes::LeagueInternalLeaderboard);
  }
}

// With no controller the badge is left as it is, rather than reset to 0.
void MainHomeNavBar::UpdateRewardsFromController() {
  if (auto* rewards = Controller<Controllers::RewardsAchievementsController>()) SetRewardsCount(rewards->RewardsCount());
}

// A count of 3 shows the badge with 3; a count of 0 or less hides it.
void MainHomeNavBar::SetRewardsCount(int count) { SetBadge(rewardsCounter, count > 0, count); }

void MainHomeNavBar::RefreshCups() {
  auto* cups = Controller<Controllers::TournamentBattleController>();
  if (cups == nullptr) return;
  // The answer may come after the bar has been destroyed, so the callback holds a handle and
  // checks it instead of capturing the bare pointer.
  const engine::Handle<MainHomeNavBar> self(this);
  cups->GetCupsAvailable([self] {
    if (self) self->UpdateCupsBadge();
  });
}

void MainHomeNavBar::UpdateCupsBadge() {
  auto* cups = Controller<Controllers::TournamentBattleController>();
  if (cups == nullptr) return;
  // Needs at least one cup and a team that is not playing. Two cups show as 2 during a training,
  // and the same two are hidden once a match starts.
  SetBadge(cupsCounter, cups->CountCups() >= 1 && !Plays(CurrentAction()), cups->CountCups());
}

// Locks only add up: a change from one action to another keeps the earlier
// locks until the action returns to None.
void MainHomeNavBar::OnActionChanged() {
  engine::Log::Info("{}", SetLockedLine);
  // For example, going from Training straight to PlayMatch leaves three buttons locked: matches
  // and cups from the first, trainings from the second.
  switch (CurrentAction()) {
    case Action::Training:
      Lock(matchesBlocker);
      Lock(tournamentsBlocker);
      break;
    // The match button itself gets no lock here. The trainings badge is hidden directly, the cups
    // badge through UpdateCupsBadge, which finds the team playing.
    case Action::PlayMatch:
      Lock(trainingsBlocker);
      Lock(tournamentsBlocker);
      SetBadge(trainingsCounter, false, 0);
      UpdateMatchCountdown();
      UpdateCupsBadge();
      break;
    case Action::PlayTournament:
      Lock(trainingsBlocker);
      Lock(matchesBlocker);
      SetBadge(trainingsCounter, false, 0);
      UpdateCupCountdown();
      UpdateCupsBadge();
      break;
    // A league cup locks the three buttons and clears both badges, but starts no countdown from
    // here.
    case Action::PlayLeagueCup:
      Lock(trainingsBlocker);
      Lock(matchesBlocker);
      Lock(tournamentsBlocker);
      SetBadge(trainingsCounter, false, 0);
      SetBadge(cupsCounter, false, 0);
      break;
    // Covers None and any action without a case of its own. This is the one place where the locks
    // are released.
    default: {
      for (const auto& blocker : {trainingsBlocker, matchesBlocker, tournamentsBlocker}) {
        if (blocker) blocker->UnlockButton();
      }
      engine::Log::Info("{}", ResetLockedLine);
      auto* trainings = Controller<Controllers::TrainingsController>();
      const int available = trainings != nullptr ? trainings->trainingsCount : 0;
      if (available > 0) SetBadge(trainingsCounter, true, available);
      // Asks for the cups again instead of showing the old count, so the cups badge returns when
      // the answer arrives.
      RefreshCups();
      break;
    }
  }
}

void MainHomeNavBar::RefreshTrainingsBadge() {
  // A locked trainings button had its badge hidden when the team began to play; a list refreshed
  // in the middle of a match must not bring it back.
  if (trainingsBlocker && trainingsBlocker->IsLocked()) return;
  auto* trainings = Controller<Controllers::TrainingsController>();
  const int available = trainings != nullptr ? trainings->trainingsCount : 0;
  SetBadge(trainingsCounter, available > 0, available);
}

// Stops the counting but leaves the boxes as they are; the caller decides which one stays visible.
void MainHomeNavBar::StopAll() {
  for (const auto& indicator : {matchTimeIndicator, tournamentTimeIndicator, leagueTimeIndicator, trainsTimeIndicator}) {
    Stop(indicator);
  }
}

void MainHomeNavBar::UpdateMatchCountdown() {
  auto* match = Controller<Controllers::MatchBattleController>();
  if (match == nullptr) return;
  const MatchBattleStates state = match->CurrentMatchBattleState();
  // In Selection no match is under way. The match countdown alone is cleared, as another one may
  // be running.
  if (state == MatchBattleStates::Selection) {
    Stop(matchTimeIndicator);
    ShowBox(matchTimeIndicator, false);
    return;
  }
  // A running match without its times has nothing to count down.
  const Controllers::MatchBattleModel* times = match->matchBattleModel();
  // Leaves before StopAll, so a countdown already running is not lost when the match has nothing
  // to replace it with.
  if (state == MatchBattleStates::Empty || times == nullptr) return;
  StopAll();
  // Waiting for an answer, whichever side attacked, is green and counts to the end of the accept
  // time; the other states are orange.
  const bool waiting = state == MatchBattleStates::Attacked || state == MatchBattleStates::Attack;
  const engine::Color color = waiting ? _progressGreen : _progressOrange;
  if (matchTimerHint) matchTimerHint->color(color);
  ShowBox(matchTimeIndicator, true);
  if (matchTimeIndicator) {
    if (waiting) {
      matchTimeIndicator->StartTimer(times->endAcceptTime, times->acceptTimeSeconds);
    } else if (state == MatchBattleStates::Battle) {
      // The timer takes the end time and the whole length. The model stores the start, so the end
      // is worked out: a match of 300 seconds started at 1000 ends at 1300.
      matchTimeIndicator->StartTimer(times->startTime + times->matchTimeSeconds, times->matchTimeSeconds);
    } else {
      matchTimeIndicator->StartTimer(times->endBullits, times->matchTimeSeconds);
    }
    matchTimeIndicator->SetEndTimerMode(waiting ? TimerMode::MatchWait : TimerMode::MatchRun);
  }
  // In the Bullites state the caption keeps the words and colour it had before; the hint above has
  // been coloured all the same.
  if (_matchText && state != MatchBattleStates::Bullites) {
    _matchText->text(UpperInvariant(waiting ? "game.common.whilematchesWhait" : "game.common.whilematches"));
    _matchText->color(color);
  }
  ShowBox(trainsTimeIndicator, false);
  ShowBox(leagueTimeIndicator, false);
  ShowBox(tournamentTimeIndicator, false);
}

void MainHomeNavBar::UpdateCupCountdown() {
  auto* cups = Controller<Controllers::TournamentBattleController>();
  const Controllers::TournamentBattleModel* cup = cups != nullptr ? cups->CurrentPlayCup().get() : nullptr;
  // No controller and no cup both count as Complete, which leads to the early return below. Past
  // that return the cup is therefore never null, and its times can be read without another check.
  const TournamentBattleStates state = cup != nullptr ? cup->State : TournamentBattleStates::Complete;
  const bool selecting = state == TournamentBattleStates::Selection || state == TournamentBattleStates::Idle;
  // Unlike the match countdown, which is left alone without its controller, this one is stopped
  // and hidden in any state other than Selection, Idle and Started.
  if (!selecting && state != TournamentBattleStates::Started) {
    Stop(tournamentTimeIndicator);
    ShowBox(tournamentTimeIndicator, false);
    return;
  }
  Stop(matchTimeIndicator);
  Stop(tournamentTimeIndicator);
  Stop(leagueTimeIndicator);
  if (tournamentTimeIndicator) {
    // While selecting, the timer runs to the end of the waiting period; once started, to the end
    // of play. Each end time goes with its own total length.
    if (selecting) {
      tournamentTimeIndicator->StartTimer(cup->EndExpiryTime, cup->ExpiryTimeSeconds);
    } else {
      tournamentTimeIndicator->StartTimer(cup->EndPlayTime, cup->GetTotalPlayTimeSeconds());
    }
  }
  ShowBox(tournamentTimeIndicator, true);
  const engine::Color color = selecting ? _progressGreen : _progressOrange;
  if (tournamentTimerHint) tournamentTimerHint->color(color);
  if (_tournamentText) {
    _tournamentText->text(UpperInvariant(selecting ? "game.common.whiletournamentsSelection" : "game.common.whiletournaments"));
    _tournamentText->color(color);
  }
  ShowBox(trainsTimeIndicator, false);
  ShowBox(leagueTimeIndicator, false);
  ShowBox(matchTimeIndicator, false);
}

void MainHomeNavBar::OnCupsBlocked() {
  const Action action = CurrentAction();
  // The title names the cups when the team trains or plays a match, and uses the matches key
  // otherwise. A click during a training opens the training popup with the cups title.
  const bool own = action == Action::Training || action == Action::PlayMatch;
  ShowBlocker(BlockerType(action), own ? "game.common.tournaments.popup.blocks" : "game.common.matches.popup.blocks");
}

void MainHomeNavBar::OnTrainingsBlocked() {
  const Action action = CurrentAction();
  // The same choice as for cups, with the trainings title: during a match it is used, during a cup
  // the matches key takes its place.
  const bool own = action == Action::Training || action == Action::PlayMatch;
  ShowBlocker(BlockerType(action), own ? "game.common.trainings.popup.blocks" : "game.common.matches.popup.blocks");
}

// BlockerType is not used here, so a match popup never opens from the match button: a training
// gives the training popup, anything else the cup popup.
void MainHomeNavBar::OnMatchesBlocked() {
  const PopupType type =
      CurrentAction() == Action::Training ? PopupType::BlockerTrainingPopup : PopupType::BlockerCupPopup;
  ShowBlocker(type, "game.common.matches.popup.blocks");
}

// The title comes from the button that was clicked, the text from what the team is doing at that
// moment. If there is no popup manager or it returns no popup, the click has no visible effect.
void MainHomeNavBar::ShowBlocker(PopupType type, std::string_view titleKey) {
  auto* popups = Popups::PopupsManager::Instance();
  Popups::IPopup* popup = popups != nullptr ? popups->AddPopup(type, true, true) : nullptr;
  if (popup == nullptr) return;
  popup->SetTitle(UpperByLanguage(titleKey), false).SetText(ActionText(CurrentAction()), false);
}

}  // namespace Tamvire::Game::Views
