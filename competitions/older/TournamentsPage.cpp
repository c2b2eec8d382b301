/*
 * Drives the cups page: the list of available cups, the waiting room, the results of a running or
 * past cup, and the live clock and score. Cup events, page changes, the second tick and button
 * clicks all arrive here; UpdateCupsState reads the controller's current cup and picks the block
 * to show. currentModelCup is the cup the per-frame clock and the rink view work on, set when a
 * started cup's results are shown. Callbacks that come back to the page hold a Handle and test it,
 * because the page may be gone by then.
 */
#include "competitions/older/TournamentsPage.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <exception>
#include <string>
#include <utility>

#include "competitions/cups/renderers/CupTeamItemRenderer.h"
#include "competitions/cups/renderers/CupTeamItemRendererCalendar.h"
#include "competitions/older/CupItemRenderer.h"
#include "competitions/older/CupUserWaitRenderer.h"
#include "competitions/older/TournamentBattleHistoryRenderer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/log/Log.h"
#include "engine/text/TextCase.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"
#include "game/competitions/TournamentBattleController.h"
#include "game/matches/AttackTeamModel.h"
#include "game/matches/MatchBattleController.h"
#include "game/team/TeamController.h"
#include "matches/older/AreaPage.h"
#include "matches/pages/MainPages.h"
#include "shell/navigation/InnerPageNavigation.h"
#include "shell/navigation/PageNavigatorManager.h"
#include "shell/popups/IPopup.h"
#include "shell/popups/PopupsManager.h"
#include "shell/root/GameRoot.h"
#include "shell/session/GameData.h"
#include "shell/settings/UISettings.h"
#include "toolkit/events/EventsManager.h"
#include "toolkit/locale/LocaleManager.h"
#include "toolkit/sound/SoundManager.h"
#include "toolkit/timer/GameTimer.h"

namespace Tamvire::Game::Views::Pages {

namespace {

using Controllers::MatchBattleController;
using Controllers::TournamentBattleController;
using Models::TournamentBattleStates;
using ZRTools::EventsSystem::EventsManager;
using ZRTools::Localization::LocaleManager;
using ZRTools::Utils::Color32;

// The bus matches events by name, so this text must equal the name the sender uses.
constexpr std::string_view kCupTeamItemSelected = "CupTeamItemRenderer.cupTeamItemSelected";

// Without a navigator the answer is None, which the comparisons in this file treat as none of the
// pages they look for.
NavigationPageTypes Selected() {
  Navigation::IPageNavigator* navigator = Navigation::PageNavigatorManager::Instance();
  return navigator != nullptr ? navigator->SelectedPage() : NavigationPageTypes::None;
}

void GoTo(NavigationPageTypes page) {
  if (Navigation::IPageNavigator* navigator = Navigation::PageNavigatorManager::Instance()) navigator->GotoPage(page);
}

void SetActive(const engine::Handle<engine::GameObject>& object, bool value) {
  if (object) object->SetActive(value);
}

// An unbound label is skipped, so callers can write every text without testing whether the
// template has a place for it.
void Write(const engine::Handle<engine::Label>& label, const std::string& text) {
  if (label) label->text(text);
}

// Called just before a request is made, so that the preloader's delay is already zero when the
// wait begins.
void PreloaderAtOnce() {
  if (auto* popups = Popups::PopupsManager::Instance()) popups->SetPreloadDelaySeconds(0);
}

void PlaySound(std::string_view name) {
  if (auto* sounds = ZRTools::SoundManager::SoundManager::Instance()) sounds->OnPlaySFX(name);
}

// Alpha is dropped, since the colour tag built from this uses six digits: {228, 152, 42, 255}
// gives E4982A. Two digits per channel keep leading zeros, without which the channels would run
// together.
std::string Hex(Color32 color) {
  char text[10];
  std::snprintf(text, sizeof text, "%02X%02X%02X", color.r, color.g, color.b);
  return text;
}

// The text goes into the tag unescaped. The callers pass numbers and localized text; cup names go
// through EscapeRichText instead.
std::string Colored(const std::string& text, Color32 color) {
  return "<color=#" + Hex(color) + ">" + text + "</color>";
}


// An id check that throws counts as another user's id, so a search through the players simply goes
// on to the next one.
bool IsMyId(const engine::Guid& id) {
  try {
    return GameData::IsMyUserId(id);
  } catch (const std::exception&) {
    return false;
  }
}

}  // namespace

// The final is the first match of the fourth round, index 3: 16 clubs become 8, then 4, then 2. A
// shorter result list means that the final has not been reached and gives false. Equal goals give
// false for both sides, and so does a final without the user.
bool TournamentsPage::IsWin(const Models::RoundResults& resultsBattles) {
  constexpr std::size_t kFinalRound = 3;
  if (resultsBattles.size() <= kFinalRound || resultsBattles[kFinalRound].empty()) return false;
  const Models::TournamentResultObject& final = resultsBattles[kFinalRound].front();
  if (IsMyId(final.NumberPlayer1)) return final.GoalsPlayer1 > final.GoalsPlayer2;
  if (IsMyId(final.NumberPlayer2)) return final.GoalsPlayer2 > final.GoalsPlayer1;
  return false;
}

// Scales the remaining real time to the displayed length and cuts toward zero: 45 of 180 real
// seconds with a visual length of 5400 gives 1350. A real length of 0 returns 0 instead of
// dividing by it. The result is not clamped, so time beyond sizeReal gives more than sizeVisual.
int TournamentsPage::ConvertTime(double realTimeLeft, double sizeReal, double sizeVisual) {
  if (sizeReal == 0) return 0;
  return static_cast<int>(std::trunc(realTimeLeft / sizeReal * sizeVisual));
}

// TypeCup 1 selects the Desc12Key text whatever the size of the cup; otherwise only cups of 4 or
// 12 players do.
std::string_view TournamentsPage::DescriptionKey(const TournamentBattleModel& cup) {
  return cup.MaxPlayers == 4 || cup.MaxPlayers == 12 || cup.TypeCup == 1 ? Desc12Key : DescKey;
}

// Binds the page to its controllers, buttons and events. Each bus subscription made here has its
// counterpart in OnDestroy with the same name and method, so one added here needs a removal there,
// or the bus would keep a pointer to a destroyed page. Without a game root the controller pointers
// are not set here, which is why the methods test them before use.
void TournamentsPage::Awake() {
  Controllers::IGameRoot* root = GameRoot::Instance();
  if (root != nullptr) {
    _team = root->GetController<Controllers::TeamController>();
    _controller = root->GetController<TournamentBattleController>();
    _matchBattleController = root->GetController<MatchBattleController>();
  }
  // The listeners capture a Handle, not the bare pointer, so a click that comes after the page is
  // destroyed finds it empty and does nothing.
  engine::Handle<TournamentsPage> self(this);
  auto bind = [self](const engine::Handle<engine::Button>& button, void (TournamentsPage::*method)()) {
    if (button) {
      button->onClick().AddListener([self, method] {
        if (self) (self.Get()->*method)();
      });
    }
  };
  bind(exitButton, &TournamentsPage::OnExitClicked);
  bind(buttonTable, &TournamentsPage::ShowTable);
  bind(buttonStats, &TournamentsPage::ShowTable);
  // The type of bind's parameter picks the ShowCalendar without arguments, which only swaps the
  // two views; the overload that takes a cup fills the rows.
  bind(buttonCalendar, &TournamentsPage::ShowCalendar);
  bind(buttonGrid, &TournamentsPage::ShowCalendar);
  bind(closeHistoryTable, &TournamentsPage::OnCloseHistory);
  bind(closeHistoryCalendar, &TournamentsPage::OnCloseHistory);
  bind(closeCreateTable, &TournamentsPage::OnCloseCreate);
  bind(closeCreateCalendar, &TournamentsPage::OnCloseCreate);
  bind(areaButtonTable, &TournamentsPage::OnAreaClicked);
  bind(areaButtonCalendar, &TournamentsPage::OnAreaClicked);
  Write(minEffectiveCup, std::to_string(GameData::GSConstData().MinEffectiveCup()));
  // Stays hidden until ShowEffective finds the user's value below the minimum.
  if (buttonAdsEffective) buttonAdsEffective->gameObject().SetActive(false);

  auto& bus = EventsManager::Instance();
  bus.Add(kCupTeamItemSelected, this, &TournamentsPage::OnTeamSelected);
  bus.Add(HistoryRecordSelected, this, &TournamentsPage::OnHistoryRecordSelected);
  bus.Add(TournamentBattleController::CupWinnerEvent, this, &TournamentsPage::OnCupWinner);
  bus.Add(TournamentBattleController::CupLooseEvent, this, &TournamentsPage::OnCupLoose);
  bus.Add(TournamentBattleController::CupStartedEvent, this, &TournamentsPage::OnCupStarted);
  bus.Add(TournamentBattleController::CupRoundCompleteEvent, this, &TournamentsPage::OnCupRoundComplete);
  bus.Add(TournamentBattleController::CupExpiredEvent, this, &TournamentsPage::OnCupExpired);
  bus.Add(TournamentBattleController::CupPlayersChangedEvent, this, &TournamentsPage::OnCupPlayersChanged);
  bus.Add(TournamentBattleController::CupsCountChanged, this, &TournamentsPage::OnCupsCountChanged);
  bus.Add(ParticipateClick, this, &TournamentsPage::OnParticipate);
  bus.Add(GameTimer::TikTakSecondEvent, this, &TournamentsPage::OnSecondsTick);
  bus.Add(TournamentBattleController::NotEnoughEffectiveForCupEvt, this, &TournamentsPage::OnNotEnoughEffective);
  if (Navigation::IPageNavigator* navigator = Navigation::PageNavigatorManager::Instance()) {
    navigator->AddPageChangeHandler(this);
    // Remembered so that OnDestroy removes the page change handler only if it was really added
    // here.
    _registered = true;
  }
}

void TournamentsPage::OnEnable() {
  // Later activations return here and keep the blocks as they were. The flag also tells OnDestroy
  // whether the subscription at the end of this method was made.
  if (!_firstActivation) return;
  _firstActivation = false;
  // Every block waits for a page change or a cup to show it.
  SetActive(tournamentGridBox, false);
  SetActive(tableObject, false);
  SetActive(calendarObject, false);
  SetActive(tournamentCups, false);
  if (cupsContent) cupsContent->gameObject().SetActive(false);
  SetActive(minEffectiveObject, false);
  SetActive(idleBox, false);
  EventsManager::Instance().Add(Renderers::CupUserWaitRenderer::CupTeamItemSelectedInfo, this,
                                &TournamentsPage::OnWaitTeamSelected);
}

void TournamentsPage::OnDestroy() {
  auto& bus = EventsManager::Instance();
  bus.Remove(kCupTeamItemSelected, this, &TournamentsPage::OnTeamSelected);
  bus.Remove(HistoryRecordSelected, this, &TournamentsPage::OnHistoryRecordSelected);
  bus.Remove(TournamentBattleController::CupWinnerEvent, this, &TournamentsPage::OnCupWinner);
  bus.Remove(TournamentBattleController::CupLooseEvent, this, &TournamentsPage::OnCupLoose);
  bus.Remove(TournamentBattleController::CupStartedEvent, this, &TournamentsPage::OnCupStarted);
  bus.Remove(TournamentBattleController::CupRoundCompleteEvent, this, &TournamentsPage::OnCupRoundComplete);
  bus.Remove(TournamentBattleController::CupExpiredEvent, this, &TournamentsPage::OnCupExpired);
  bus.Remove(TournamentBattleController::CupPlayersChangedEvent, this, &TournamentsPage::OnCupPlayersChanged);
  bus.Remove(TournamentBattleController::CupsCountChanged, this, &TournamentsPage::OnCupsCountChanged);
  bus.Remove(ParticipateClick, this, &TournamentsPage::OnParticipate);
  bus.Remove(GameTimer::TikTakSecondEvent, this, &TournamentsPage::OnSecondsTick);
  bus.Remove(TournamentBattleController::NotEnoughEffectiveForCupEvt, this, &TournamentsPage::OnNotEnoughEffective);
  // A page destroyed before it was first enabled has not made this subscription.
  if (!_firstActivation) {
    bus.Remove(Renderers::CupUserWaitRenderer::CupTeamItemSelectedInfo, this, &TournamentsPage::OnWaitTeamSelected);
  }
  if (_registered) {
    if (Navigation::IPageNavigator* navigator = Navigation::PageNavigatorManager::Instance()) {
      navigator->RemovePageChangeHandler(this);
    }
  }
  // Drops a round end that is still waiting, before the controllers it would need are cleared.
  _delayedCallCupRound.Cancel();
  _controller = nullptr;
  _matchBattleController = nullptr;
}

// Destroys the children and leaves the container itself, so the caller can fill it again.
void TournamentsPage::RemoveRows(const engine::Handle<engine::RectTransform>& content) {
  if (!content) return;
  for (engine::GameObject* child : content->gameObject().Children()) engine::Destroy(child);
}

void TournamentsPage::HideResults() {
  SetActive(tournamentGridBox, false);
  SetActive(tableObject, false);
  SetActive(calendarObject, false);
}

// Acts on the page being entered; only the default branch looks at the page being left. The close
// buttons also call this directly to replay a page change without navigating, so each branch has
// to work when the navigator's selected page is a different one.
void TournamentsPage::OnPageChanged(NavigationPageTypes selected, NavigationPageTypes prev) {
  const std::shared_ptr<TournamentBattleModel> cup = _controller != nullptr ? _controller->CurrentPlayCup() : nullptr;
  switch (selected) {
    case NavigationPageTypes::CreateTournament:
      RemoveRows(historyContent);
      RemoveRows(tableResults);
      RemoveRows(cupsContent);
      SetActive(tournamentCups, false);
      HideResults();
      return;
    case NavigationPageTypes::TournamentHistory: {
      // A cup in Selection, Idle or Started still occupies the user, and navigation button 2 is
      // hidden for as long as that lasts.
      const bool free = cup == nullptr || cup->State == TournamentBattleStates::Complete ||
                        cup->State == TournamentBattleStates::Expired || cup->State == TournamentBattleStates::Finished;
      if (navBar) navBar->ShowButton(2, free);
      RemoveRows(tableResults);
      RemoveRows(cupsContent);
      SetActive(tournamentCups, false);
      HideResults();
      PreloaderAtOnce();
      if (_controller != nullptr) {
        engine::Handle<TournamentsPage> self(this);
        // The history rows are built only when the answer arrives, so the page stays empty until
        // then. The handle is tested because the page may have been destroyed in the meantime.
        _controller->GetCupsHistoryData([self] {
          if (self) self->BuildHistory();
        });
      }
      return;
    }
    case NavigationPageTypes::Tournament:
      if (navBar) navBar->SelectButton(1, true);
      SetActive(tournamentCups, true);
      // The results closed here are opened again by ShowResults or ShowPastCup.
      HideResults();
      RemoveRows(historyContent);
      // Asks for fresh cup information; nothing answers it in this client.
      if (_controller != nullptr) _controller->GetTournamentsInfo({}, false);
      return;
    default:
      // Leaving the cups page is what finishes a completed cup. The pages handled above return
      // earlier, so going from the cups page to the history leaves the cup as it is, and its
      // results can still be opened afterwards.
      if (prev == NavigationPageTypes::Tournament && cup != nullptr && cup->State == TournamentBattleStates::Complete) {
        cup->Finish();
      }
      return;
  }
}

// Reads the model the controller holds once GetCupsHistoryData has called back, and does nothing
// if there is none. The title is written even when the page has no container for the rows.
void TournamentsPage::BuildHistory() {
  if (_controller == nullptr || !_controller->CupsHistoryModel()) return;
  const Models::TournamentHistoryModel& history = *_controller->CupsHistoryModel();
  const LocaleManager& locale = LocaleManager::Instance();
  // With 3 wins and 5 losses the title receives "8 ", a green 3 and a 5 in the block colour; the
  // space after the total is part of the argument.
  const std::string total = std::to_string(history.Wins + history.Lost) + " ";
  const engine::FormatArg args[] = {total, Colored(std::to_string(history.Wins), UISettings::GreenTextColor),
                                    Colored(std::to_string(history.Lost), UISettings::BlockTextColor)};
  Write(historyPageTitle, locale.GetText("game.main.tournament.history.title.3args", args));
  RemoveRows(historyContent);
  if (!historyContent) return;
  for (const TournamentResultData& record : history.Results) {
    auto row = engine::Resources::Instantiate<Renderers::TournamentBattleHistoryRenderer>(
        HistoryRowTemplate, &historyContent->gameObject());
    if (row) row->SetData(record);
  }
}

// The table and the calendar share the results box, so showing one always hides the other.
void TournamentsPage::ShowTable() {
  SetActive(tableObject, true);
  SetActive(calendarObject, false);
}

void TournamentsPage::ShowCalendar() {
  SetActive(tableObject, false);
  SetActive(calendarObject, true);
}

// Both tweens take the same time, so scale and position reach their starting values together.
void TournamentsPage::ResetGrid() {
  if (!gridZoom) return;
  engine::TweenScale(&gridZoom->gameObject(), {GridResetScale, GridResetScale, 1}, GridResetSeconds);
  engine::TweenAnchorPos(gridZoom.Get(), {GridResetX, GridResetY}, GridResetSeconds);
}

// Replays the entry into the history page without navigating: this clears the past cup's table
// opened by ShowPastCup and asks for the history again.
void TournamentsPage::OnCloseHistory() {
  ResetGrid();
  OnPageChanged(NavigationPageTypes::TournamentHistory, NavigationPageTypes::Tournament);
}

// The order matters. The first call clears the table and cup rows and hides the cups block; the
// second clears the history rows and shows the cups block again. Swapped, they would leave that
// block hidden.
void TournamentsPage::OnCloseCreate() {
  OnPageChanged(NavigationPageTypes::TournamentHistory, NavigationPageTypes::Tournament);
  OnPageChanged(NavigationPageTypes::Tournament, NavigationPageTypes::TournamentHistory);
  GoTo(NavigationPageTypes::Tournament);
}

void TournamentsPage::OnExitClicked() {
  if (exitButton) exitButton->interactable(false);
  PreloaderAtOnce();
  // Never answered in this client, so the button stays disabled.
  if (_controller != nullptr) _controller->CancelCupTournament({});
}

void TournamentsPage::OnAreaClicked() {
  // The rink view shows the current match of a started cup only.
  if (!currentModelCup || currentModelCup->State != TournamentBattleStates::Started) return;
  ShowArea(currentModelCup);
}

// Puts the user's goals first: with 2 goals for player 1 and 3 for player 2, player 2 reads "3:2",
// or "3:2B" when the match has IsBullites set. An id that is not player 1 is taken as player 2, so
// the caller must pass one of the two.
std::string TournamentsPage::CalendarScore(const Models::TournamentResultObject& match, const engine::Guid& me) {
  const bool first = match.NumberPlayer1 == me;
  const int own = first ? match.GoalsPlayer1 : match.GoalsPlayer2;
  const int other = first ? match.GoalsPlayer2 : match.GoalsPlayer1;
  return std::to_string(own) + ":" + std::to_string(other) + (match.IsBullites ? "B" : "");
}

// Opens the rink view on the user's match of the current round. It gives up without a change to
// the page when the cup is not started, its full results or players are missing, the round is out
// of range, or the user has no match in it.
void TournamentsPage::ShowArea(const std::shared_ptr<TournamentBattleModel>& cup) {
  if (!cup || cup->State != TournamentBattleStates::Started || !cup->FullResultsBattles || !cup->Players) return;
  // Steps counts rounds from 1: Steps 2 reads index 1, and Steps 0 gives -1, which the check below
  // rejects.
  const int round = cup->Steps - 1;
  const Models::TournamentFullResultBattles& full = *cup->FullResultsBattles;
  if (round < 0 || static_cast<std::size_t>(round) >= full.OtherInfo.BattleInfo.size()) return;
  // This pointer and the two player pointers below aim into the cup's own lists, so they are good
  // only while those lists stay unchanged; nothing here stores them.
  const Models::TournamentFullBattleInfo* match = nullptr;
  for (const auto& info : full.OtherInfo.BattleInfo[static_cast<std::size_t>(round)]) {
    if (info.IsMe()) match = &info;
  }
  if (match == nullptr) return;
  const Models::TournamentUserModel* first = nullptr;
  const Models::TournamentUserModel* second = nullptr;
  for (const auto& player : *cup->Players) {
    if (player.UserId == match->Player1) first = &player;
    if (player.UserId == match->Player2) second = &player;
  }
  if (first == nullptr || second == nullptr) {
    engine::Log::Warning("TournamentsPage: the current match names a club the cup does not hold");
    return;
  }
  const bool meFirst = match->IsMePlayer1();
  const engine::Guid& me = meFirst ? match->Player1 : match->Player2;
  AreaPage::Opening opening;
  opening.events = std::make_shared<AreaPage::Events>();
  // These lists are not looked up by round: the first one that holds an event of the user's club
  // is taken. If none does, the view gets an empty list and not a null pointer.
  for (const auto& list : full.VisualAreaGoals) {
    bool mine = false;
    for (const auto& event : list) mine = mine || event.PlayerId() == me;
    if (mine) {
      *opening.events = list;
      break;
    }
  }
  opening.scores = match->GoalsTime;
  if (static_cast<std::size_t>(round) < full.EndPeriods.size()) opening.endPeriods = full.EndPeriods[round];
  opening.sizeRealTime = cup->PeriodTimeReal;
  opening.sizeVisual = cup->PeriodTimeVisual;
  opening.isMeAttacker = meFirst;
  opening.isBullites = false;
  opening.isBullitesAfterAll = match->IsBullites;
  opening.isCup = true;
  // Captures nothing of this page, so closing the rink view works even after the page is gone.
  opening.callbackClose = [] { GoTo(NavigationPageTypes::Tournament); };
  currentModelCup = cup;
  // The area page must exist before its Instance is asked for, so it is found or added first.
  if (MainPages::FindOrAdd(NavigationPageTypes::Area, "Pages/Area") == nullptr) return;
  if (AreaPage* area = AreaPage::Instance()) {
    // The user's club is passed first whichever side it plays; isMeAttacker carries the side it
    // really has.
    area->OpenAreaPage(meFirst ? *first : *second, meFirst ? *second : *first, std::move(opening));
  }
}

// The value is read from the controller inside the callback, once the request has brought it up to
// date. Page and controller are tested again there, since OnDestroy may have run during the wait.
void TournamentsPage::ShowEffective() {
  if (_controller == nullptr) return;
  engine::Handle<TournamentsPage> self(this);
  _controller->GetOnlyEffective([self] {
    if (!self || self->_controller == nullptr) return;
    SetActive(self->minEffectiveObject, true);
    const int minimum = GameData::GSConstData().MinEffectiveCup();
    const float current = self->_controller->CurrentEffective();
    const bool below = current < static_cast<float>(minimum);
    std::string text = std::to_string(minimum);
    // A minimum of 50 and a current value of 42.7 give "50 (42)". The comparison uses the uncut
    // value, so 49.9 still counts as below 50 and is shown as 49.
    if (below) text += " " + Colored("(" + std::to_string(static_cast<int>(current)) + ")", Color32{228, 152, 42, 255});
    Write(self->minEffectiveCup, text);
    if (self->buttonAdsEffective) self->buttonAdsEffective->gameObject().SetActive(below);
  });
}

// Builds one row for each of the user's opponents; the index in Opponents is also the round. Old
// rows are removed before the checks, so a cup without players, or one the user is not in, leaves
// the calendar empty instead of showing the previous cup.
void TournamentsPage::ShowCalendar(const TournamentBattleModel& cup) {
  RemoveRows(calendarResults);
  if (!calendarResults || !cup.Players) return;
  const Models::TournamentUserModel* mine = nullptr;
  for (const auto& player : *cup.Players) {
    if (IsMyId(player.UserId)) mine = &player;
  }
  if (mine == nullptr) return;
  for (std::size_t round = 0; round < mine->Opponents.size(); ++round) {
    const engine::Guid& opponentId = mine->Opponents[round];
    const Models::TournamentUserModel* opponent = nullptr;
    for (const auto& player : *cup.Players) {
      if (player.UserId == opponentId) opponent = &player;
    }
    // The counter still advances for an opponent the cup does not hold, so later rows keep their
    // own round numbers.
    if (opponent == nullptr) continue;
    Models::TournamentResultObject result;
    std::string score;
    // A round without a matching result keeps the empty score and the default result object, which
    // are handed to the row as they are.
    if (round < cup.ResultsBattles.size()) {
      for (const auto& match : cup.ResultsBattles[round]) {
        if (match.IsOur(mine->UserId, opponentId)) {
          result = match;
          score = CalendarScore(match, mine->UserId);
        }
      }
    }
    // The loop counts from 0 and Steps from 1: with Steps 3 the row at index 2 is the current one,
    // and only while the cup is started.
    const bool current = static_cast<int>(round) == cup.Steps - 1 && cup.State == TournamentBattleStates::Started;
    auto row = engine::Resources::Instantiate<Renderers::CupTeamItemRendererCalendar>("Cups/CalendarRow",
                                                                                     &calendarResults->gameObject());
    if (row) row->SetModel(*opponent, static_cast<int>(round), current, score, result, *mine);
  }
}

// Refreshes the waiting-room countdown or the score once per tick, and only while the cups page is
// selected. The period and clock texts are not touched here; Update writes them every frame.
void TournamentsPage::OnSecondsTick() {
  const std::shared_ptr<TournamentBattleModel> cup = _controller != nullptr ? _controller->CurrentPlayCup() : nullptr;
  if (!cup || Selected() != NavigationPageTypes::Tournament) return;
  if (cup->State == TournamentBattleStates::Selection || cup->State == TournamentBattleStates::Idle) {
    Write(idleTimer, GameTimer::GetGameTimeString(GameTimer::TimeLeftSeconds(cup->EndExpiryTime)));
  } else if (cup->State == TournamentBattleStates::Started || cup->State == TournamentBattleStates::Complete ||
             cup->State == TournamentBattleStates::Expired) {
    UpdateScore(*cup);
  }
}

// Finds the user's match in the round given by Steps, or returns null when there are no full
// results, the round is out of range or the user has no match in it. The result points into the
// cup, so callers use it at once and do not keep it.
const Models::TournamentFullBattleInfo* TournamentsPage::CurrentMatch(const TournamentBattleModel& cup) {
  if (!cup.FullResultsBattles) return nullptr;
  const int round = cup.Steps - 1;
  const auto& rounds = cup.FullResultsBattles->OtherInfo.BattleInfo;
  if (round < 0 || static_cast<std::size_t>(round) >= rounds.size()) return nullptr;
  for (const auto& info : rounds[static_cast<std::size_t>(round)]) {
    if (info.IsMe()) return &info;
  }
  return nullptr;
}

// Each goal carries the whole score after it, so nothing is counted: the last goal in the list
// whose _showTime has passed supplies both numbers. With goals at 100, 200 and 300 and now at 250,
// the second one's score is shown. This relies on the list being in time order. Before the first
// goal both sides show 0.
void TournamentsPage::UpdateScore(const TournamentBattleModel& cup) {
  const Models::TournamentFullBattleInfo* match = CurrentMatch(cup);
  if (match == nullptr) return;
  std::string mine = "0";
  std::string rival = "0";
  const std::int64_t now = GameTimer::TimeStamp();
  const bool meFirst = match->IsMePlayer1();
  for (const Models::ScoreModel& goal : match->GoalsTime) {
    if (goal._showTime > now) continue;
    // _attacker is the score of player 1, so the two are swapped when the user is player 2.
    mine = meFirst ? goal._attacker : goal._attacked;
    rival = meFirst ? goal._attacked : goal._attacker;
  }
  for (const auto* label : {&tableScoreMine, &calendarScoreMine}) {
    // The text is set only when it differs, so a tick without a goal leaves the labels alone.
    if (*label && (*label)->text() != mine) (*label)->text(mine);
  }
  for (const auto* label : {&tableScoreRival, &calendarScoreRival}) {
    if (*label && (*label)->text() != rival) (*label)->text(rival);
  }
}

// The round's list holds the end time of each period, and the first end still ahead marks the
// running one. Indexes 0 to 2 are the three periods, 3 is the extra time for bullites, and with no
// end ahead `running` equals the list's size. With a full list that last case means the round is
// over.
void TournamentsPage::UpdateLiveMatch(const TournamentBattleModel& cup) {
  if (!cup.FullResultsBattles) return;
  const int round = cup.Steps - 1;
  const auto& ends = cup.FullResultsBattles->EndPeriods;
  if (round < 0 || static_cast<std::size_t>(round) >= ends.size()) return;
  const std::vector<std::int64_t>& periods = ends[static_cast<std::size_t>(round)];
  const std::int64_t now = GameTimer::TimeStamp();
  const LocaleManager& locale = LocaleManager::Instance();
  std::size_t running = periods.size();
  for (std::size_t i = 0; i < periods.size(); ++i) {
    if (periods[i] > now) {
      running = i;
      break;
    }
  }
  if (running < 3) {
    // `running` counts from 0, so index 0 is shown as period 1.
    const std::string period = locale.GetText("game.main.matchpage.period") + " " + std::to_string(running + 1);
    Write(tablePeriod, period);
    Write(calendarPeriod, period);
    // 180 real seconds before the third period's end are shown as 90 minutes.
    const double left = periods.size() > 2 ? static_cast<double>(periods[2] - now) : 0;
    // With 90 real seconds left, ConvertTime gives 2700, and 5400 - 2700 is shown as 45:00; at the
    // third period's end the clock reads 90:00. More than 180 seconds left would make the
    // difference negative, so max holds it at 00:00.
    const int shown = std::max(0, 5400 - ConvertTime(left, 180, 5400));
    char clock[16];
    std::snprintf(clock, sizeof clock, "%02d:%02d", shown / 60, shown % 60);
    Write(tableClock, clock);
    Write(calendarClock, clock);
    return;
  }
  const Models::TournamentFullBattleInfo* match = CurrentMatch(cup);
  // A fourth end still ahead matters only for a match with IsBullites set; any other match goes on
  // to the round end below without waiting for it.
  if (running == 3 && match != nullptr && match->IsBullites) {
    Write(tablePeriod, locale.GetText("game.main.matchpage.bullitesmoved"));
    Write(calendarPeriod, locale.GetText("game.main.matchpage.bullitesmoved"));
    return;
  }
  // The round is over: its display ends a little later.
  if (!_delayedCallCupRound.IsActive()) {
    engine::Handle<TournamentsPage> self(this);
    _delayedCallCupRound = engine::Timers::After(RoundEndDelay, [self] {
      if (self) self->OnCupRoundComplete();
    });
  }
}

void TournamentsPage::Update() {
  // The live display needs a started cup on the results box.
  if (!currentModelCup || currentModelCup->State != TournamentBattleStates::Started) return;
  UpdateLiveMatch(*currentModelCup);
}

// Chooses the block from the current cup's state: no cup or a finished one gives a rebuilt list,
// Selection and Idle give the waiting room, and an expired cup is finished without a block of its
// own. In the other states results are opened only once a round has some, and not while the
// history page is selected.
void TournamentsPage::UpdateCupsState() {
  const std::shared_ptr<TournamentBattleModel> cup = _controller != nullptr ? _controller->CurrentPlayCup() : nullptr;
  if (!cup || cup->State == TournamentBattleStates::Finished) {
    ShowCupsList(true);
    return;
  }
  switch (cup->State) {
    case TournamentBattleStates::Selection:
    case TournamentBattleStates::Idle:
      ShowWaitingRoom(*cup);
      return;
    case TournamentBattleStates::Expired:
      cup->Finish();
      return;
    default:
      if (Selected() != NavigationPageTypes::TournamentHistory && !cup->ResultsBattles.empty()) ShowResults(*cup);
      return;
  }
}

// With fullRebuild the rows are dropped and made again; without it, existing rows get new data in
// place. Nothing changes until the controller has a list of available cups.
void TournamentsPage::ShowCupsList(bool fullRebuild) {
  if (_controller == nullptr || !_controller->AvailableCups()) return;
  SetActive(idleBox, false);
  SetActive(tournamentCups, true);
  if (!cupsContent) return;
  cupsContent->gameObject().SetActive(true);
  if (fullRebuild) RemoveRows(cupsContent);
  int shown = 0;
  for (const auto& cup : *_controller->AvailableCups()) {
    if (!cup) continue;
    // A full rebuild notes the cups that have started or finished. This method only adds ids, so a
    // cup noted once stays out of the list on later calls as well, with or without a rebuild.
    if (fullRebuild &&
        (cup->State == TournamentBattleStates::Started || cup->State == TournamentBattleStates::Finished)) {
      _hideCupIds.insert(cup->Id);
    }
    if (_hideCupIds.contains(cup->Id)) continue;
    // Each row object is named after its cup's id. That name is how a later pass finds the row and
    // updates it instead of adding a second one for the same cup.
    engine::GameObject* existing = cupsContent->gameObject().Find(cup->Id);
    engine::Handle<Renderers::CupItemRenderer> row;
    if (existing != nullptr) {
      row = engine::Handle<Renderers::CupItemRenderer>(existing->GetComponent<Renderers::CupItemRenderer>());
    } else {
      row = engine::Resources::Instantiate<Renderers::CupItemRenderer>(CupRowTemplate, &cupsContent->gameObject());
      if (row) row->gameObject().name(cup->Id);
    }
    if (row) row->SetData(cup);
    ++shown;
  }
  // The placeholder is made only after a full rebuild, because only then have the old rows, an
  // earlier placeholder among them, been removed.
  if (fullRebuild && shown == 0) {
    auto placeholder = engine::Resources::Instantiate(EmptyRowTemplate, &cupsContent->gameObject());
    if (placeholder) {
      placeholder->name("placeholder");
      if (auto* text = placeholder->GetComponentInChildren<engine::Label>(true)) {
        text->text(LocaleManager::Instance().GetText("game.main.tournament.emptyrenderer.noavailblecups"));
      }
    }
  }
  if (navBar) navBar->ShowButton(2, true);
  engine::Log::Info("Tournaments list length - {}", shown);
  ShowEffective();
}

// Rebuilds the player grid on every call instead of tracking who joined or left, so
// OnCupPlayersChanged can simply come through here again. Text that players or cup creators choose
// is escaped before it reaches the name label.
void TournamentsPage::ShowWaitingRoom(const TournamentBattleModel& cup) {
  if (navBar) navBar->ShowButton(2, false);
  SetActive(tournamentCups, false);
  SetActive(idleBox, true);
  const LocaleManager& locale = LocaleManager::Instance();
  Write(idleName, engine::EscapeRichText(cup.GetName()));
  Write(idleDescription, locale.GetText(DescriptionKey(cup)));
  // OnExitClicked disables this button; showing the waiting room again makes it usable once more.
  if (exitButton) exitButton->interactable(true);
  // A cup without a player list counts as 0, so with 16 places the text ends in 0/16 and the grid
  // stays empty.
  const int count = cup.Players ? static_cast<int>(cup.Players->size()) : 0;
  Write(idleWaiting, locale.GetText("game.main.tournament.waitparticipants") + ": " + std::to_string(count) + "/" +
                         std::to_string(cup.MaxPlayers));
  RemoveRows(gridPlayers);
  if (!gridPlayers || !cup.Players) return;
  for (const Models::TournamentUserModel& player : *cup.Players) {
    auto row = engine::Resources::Instantiate<Renderers::CupUserWaitRenderer>(WaitRowTemplate, &gridPlayers->gameObject());
    if (row) row->SetModel(player);
  }
}

// The waiting room and the cup list are hidden before the page check, so they are gone even when
// the results are not opened because another page is selected.
void TournamentsPage::ShowResults(const TournamentBattleModel& cup) {
  SetActive(idleBox, false);
  SetActive(tournamentCups, false);
  if (Selected() != NavigationPageTypes::Tournament) return;
  SetActive(tournamentGridBox, true);
  ShowTable();
  // The controller's shared pointer is stored, not the reference passed in, because Update and
  // OnAreaClicked use the cup after this call. A cup in another state does not replace the stored
  // one; both users test for Started themselves.
  if (cup.State == TournamentBattleStates::Started && _controller != nullptr) currentModelCup = _controller->CurrentPlayCup();
  const LocaleManager& locale = LocaleManager::Instance();
  const std::string name = engine::EscapeRichText(cup.GetName());
  const engine::FormatArg nameArg[] = {name};
  Write(tableTitle, cup.State == TournamentBattleStates::Started
                        ? locale.GetText("game.common.battleinprocess.1arg", nameArg)
                        : name);
  // Only 16-player cups are labelled in rounds, the rest in matches; the numbers come from the
  // same fields, so Steps 2 of TotalSteps 4 reads 2/4 in both.
  const char* totalKey = cup.MaxPlayers == 16 ? "game.main.cuppage.round" : "game.main.cuppage.matches";
  Write(tableTotal, locale.GetText(totalKey) + ": " + std::to_string(cup.Steps) + "/" + std::to_string(cup.TotalSteps));
  const engine::FormatArg place[] = {cup.GetMyPosition()};
  Write(tablePosition, Colored(locale.GetText("game.common.positionplace.1arg", place), UISettings::GreenTextColor));
  RemoveRows(tableResults);
  if (tableResults && cup.Players) {
    for (const Models::TournamentUserModel& player : *cup.Players) {
      auto row = engine::Resources::Instantiate<Renderers::CupTeamItemRenderer>("Cups/TeamRow",
                                                                               &tableResults->gameObject());
      if (row) row->SetModel(player, cup.State != TournamentBattleStates::Started, cup.MaxPlayers == 16);
    }
  }
  // Fills the calendar rows while the table stays the visible view, so switching views later needs
  // no further work.
  ShowCalendar(cup);
}

// Shows a history record in the same table that a live cup uses. Table rows of the cup shown
// before are removed first, and currentModelCup is not touched. OnCloseHistory leads back to the
// list.
void TournamentsPage::ShowPastCup(const TournamentResultData& record) {
  SetActive(tournamentCups, false);
  SetActive(tournamentGridBox, true);
  ShowTable();
  Write(tableTitle, engine::EscapeRichText(record.GetCupName()));
  RemoveRows(tableResults);
  if (!tableResults) return;
  for (const Models::TournamentUserModel& player : record.Players) {
    auto row = engine::Resources::Instantiate<Renderers::CupTeamItemRenderer>("Cups/TeamRow",
                                                                             &tableResults->gameObject());
    if (row) row->SetModel(player, true, record.Players.size() == 16);
  }
}

// On the cups page or the rink view the change is shown in place and no popup appears; on other
// pages the user gets a sound, if one is named, and a notice. Without a current cup the notice has
// an empty title.
void TournamentsPage::Notify(std::string_view textKey, int mode, std::string_view buttonKey, std::string_view sound) {
  const NavigationPageTypes shown = Selected();
  const std::shared_ptr<TournamentBattleModel> cup = _controller != nullptr ? _controller->CurrentPlayCup() : nullptr;
  if (shown == NavigationPageTypes::Tournament || shown == NavigationPageTypes::Area) {
    UpdateCupsState();
    return;
  }
  if (!sound.empty()) PlaySound(sound);
  ShowNotice(cup ? cup->GetName() : std::string(), textKey, mode, buttonKey);
}

bool TournamentsPage::ShowNotice(const std::string& cupName, std::string_view textKey, int mode,
                                 std::string_view buttonKey) {
  auto* popups = Popups::PopupsManager::Instance();
  if (popups == nullptr) return false;
  // An earlier notice is taken away first, so a new one replaces it instead of piling up on it.
  popups->RemovePopup(PopupType::TournamentNotificationPopup, true);
  Popups::IPopup* popup = popups->AddPopup(PopupType::TournamentNotificationPopup);
  if (popup == nullptr) return false;
  // A cup's name is its creator's text.
  popup->SetTitle(engine::EscapeRichText(engine::TextCase::ToUpper(cupName)), false)
      .SetText(textKey)
      .SetButtonLabels(buttonKey);
  constexpr std::string_view backgrounds[] = {"BkgBegin", "BkgCancel", "BkgComplete"};
  // `mode` is the index of the one background left visible: with 1 only BkgCancel is shown.
  for (int i = 0; i < 3; ++i) popup->SetHolderVisibility(backgrounds[i], i == mode);
  popup->SetCallbacks([] { GoTo(NavigationPageTypes::Tournament); });
  return true;
}

void TournamentsPage::OnCupWinner() { OnCupFinished(true); }
void TournamentsPage::OnCupLoose() { OnCupFinished(false); }

// A loss passes an empty sound name, which Notify takes as silence; the text is the same for both
// outcomes.
void TournamentsPage::OnCupFinished(bool won) {
  Notify("game.common.finished_tourn", 2, "game.common.detailbutton", won ? "battlewinner" : "");
}

void TournamentsPage::OnCupStarted() {
  Notify("game.common.started_tourn", 0, "game.common.detailbutton", "battlestarted");
}

// Reached from the controller's event and from the timer set in UpdateLiveMatch. Cancelling first
// keeps a waiting timer from repeating the refresh after the event has already done it.
void TournamentsPage::OnCupRoundComplete() {
  _delayedCallCupRound.Cancel();
  UpdateCupsState();
  // A cup that ended while its rink view is shown goes back to the cups page.
  const std::shared_ptr<TournamentBattleModel> cup = _controller != nullptr ? _controller->CurrentPlayCup() : nullptr;
  if (cup && Selected() == NavigationPageTypes::Area &&
      (cup->State == TournamentBattleStates::Complete || cup->State == TournamentBattleStates::Expired ||
       cup->State == TournamentBattleStates::Finished)) {
    GoTo(NavigationPageTypes::Tournament);
  }
}

void TournamentsPage::OnCupExpired() {
  // Notify reads the current cup's name for the title, so the cup is finished only afterwards.
  Notify("game.common.canceled_tourn", 1, "game.main.tournament.navbutton.cups", "");
  if (_controller != nullptr && _controller->CurrentPlayCup()) _controller->CurrentPlayCup()->Finish();
}

void TournamentsPage::OnCupPlayersChanged() {
  const std::shared_ptr<TournamentBattleModel> cup = _controller != nullptr ? _controller->CurrentPlayCup() : nullptr;
  // A cup that is finished or left without players is reported as cancelled. Having no cup at all
  // is a different case: it goes on to UpdateCupsState, which shows the list.
  if (cup && (cup->State == TournamentBattleStates::Finished || !cup->Players || cup->Players->empty())) {
    Notify("game.common.canceled_tourn", 1, "game.common.detailbutton", "");
    return;
  }
  UpdateCupsState();
}

void TournamentsPage::OnCupsCountChanged() { UpdateCupsState(); }

void TournamentsPage::OnParticipate(std::shared_ptr<TournamentBattleModel> cup) {
  if (!cup || _team == nullptr) return;
  engine::Handle<TournamentsPage> self(this);
  // The checks wait for the energy update, so they work on the refreshed amount. The lambda holds
  // the cup's shared pointer, which keeps the cup alive until then even if the list is rebuilt.
  // Energy is tested before currency, so a user short of both sees only the energy popup.
  _team->UpdateEnergy(cup->EnergyCost, [self, cup] {
    if (!self || self->_team == nullptr) return;
    auto* popups = Popups::PopupsManager::Instance();
    const std::string title =
        engine::TextCase::ToUpper(LocaleManager::Instance().GetText("game.main.popup.title.cannotparticipate"));
    // Captures the local popups and title by reference, so it may be called only within this
    // callback and must not be stored.
    auto refuse = [&](PopupType type, std::string_view text) {
      if (popups == nullptr) return;
      if (Popups::IPopup* popup = popups->AddPopup(type)) popup->SetTitle(title, false).SetText(text).HideButtons(true, false);
    };
    if (!self->_team->CanBuyForEnergy(cup->EnergyCost)) {
      refuse(PopupType::NotEnoughEnergy, "game.main.popup.title.notenoughenergy");
    } else if (!self->_team->CanBuyForCurrency(cup->CurrencyType, cup->FeePrice)) {
      refuse(PopupType::NotEnoughMoneyPopup, "game.main.popup.title.notenoughmoney");
    } else if (self->_controller != nullptr) {
      self->_controller->ParticipateCup(cup->Id, {});
    }
  });
}

void TournamentsPage::OnNotEnoughEffective() {
  auto* popups = Popups::PopupsManager::Instance();
  if (popups == nullptr) return;
  if (Popups::IPopup* popup = popups->AddPopup(PopupType::NeedLevelPopup)) {
    popup->SetTitle("game.main.effectivecups.popup.notenougheffective").HideButtons(true, false);
  }
}

void TournamentsPage::OnTeamSelected(Models::TournamentUserModel player) {
  if (_matchBattleController == nullptr) return;
  PreloaderAtOnce();
  // The callback uses nothing of this page and so needs no Handle. The loaded team is copied into
  // a shared object, so the popup does not depend on the reference the callback receives.
  _matchBattleController->LoadAttackTeamInfo(
      player.UserId,
      [](Models::AttackTeamModel& team) {
        auto* popups = Popups::PopupsManager::Instance();
        Popups::IPopup* popup = popups != nullptr ? popups->AddPopup(PopupType::AttackTeamPopup) : nullptr;
        if (popup != nullptr) popup->SetData(std::make_shared<Models::AttackTeamModel>(team)).HideButtons(true, false);
      },
      true, true, true);
}

void TournamentsPage::OnWaitTeamSelected(std::shared_ptr<Models::AttackTeamModel> team) {
  if (!team || !team->TeamInfo || _matchBattleController == nullptr) return;
  PreloaderAtOnce();
  engine::Handle<TournamentsPage> self(this);
  // The loaded data is written into the object that came with the event, so the popup and whoever
  // else holds that pointer see the same team.
  _matchBattleController->LoadAttackTeamInfo(
      team->TeamInfo->UserId(),
      [self, team](Models::AttackTeamModel& loaded) {
        *team = loaded;
        auto* popups = Popups::PopupsManager::Instance();
        Popups::IPopup* popup = popups != nullptr ? popups->AddPopup(PopupType::AttackTeamPopup) : nullptr;
        if (popup == nullptr) return;
        // The first flag is set for a team that cannot be challenged.
        popup->SetData(team).HideButtons(!team->IsCanChallenged(), false);
        popup->SetCallbacks([self, team] {
          if (!self || self->_matchBattleController == nullptr || !team->TeamInfo) return;
          // The id is copied here so that the inner callback needs neither the team nor the page.
          const engine::Guid userId = team->TeamInfo->UserId();
          // A forced match-info ask does not call back in this client.
          self->_matchBattleController->GetMatchInfo(
              [userId] { EventsManager::Instance().Call("EnemyItemRenderer.enemyTeamAttackEvent", userId); }, true,
              false);
        });
      },
      false, true, true);
}

void TournamentsPage::OnHistoryRecordSelected(TournamentResultData record) { ShowPastCup(record); }

}  // namespace Tamvire::Game::Views::Pages
