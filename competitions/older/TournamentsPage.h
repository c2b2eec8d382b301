#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Timers.h"
#include "game/competitions/TournamentBattleModel.h"
#include "game/competitions/TournamentHistoryModel.h"
#include "game/competitions/TournamentResults.h"
#include "shell/navigation/IPageNavigator.h"

namespace engine {
class Button;
class GameObject;
class Label;
class RectTransform;
}  // namespace engine

namespace Tamvire::Game::Models {
class AttackTeamModel;
}

namespace Tamvire::Game::Navigation {
class InnerPageNavigation;
}

namespace Tamvire::Game::Controllers {
class MatchBattleController;
class TeamController;
class TournamentBattleController;
}  // namespace Tamvire::Game::Controllers

namespace Tamvire::Game::Views::Pages {

// The older player cups (the page object of TournamentHistory, told of every
// page change): the list of cups open for joining, the waiting room of the
// cup joined, the results box (standings table or calendar of the user's
// matches) and the user's past cups. The controller holds no current cup,
// no list and no history in this client and raises none of its events, so
// what runs is the page-change handling, the buttons and the timers; the
// state-driven views draw whenever a cup is held.
class TournamentsPage final : public engine::Component, public Navigation::IPageChangeHandler {
 public:
  using TournamentBattleModel = Models::TournamentBattleModel;
  using TournamentResultData = Models::TournamentResultData;

  static constexpr std::string_view TemplateName = "Pages/TournamentHistory";
  static constexpr std::string_view CupRowTemplate = "Tournaments/CupRow";
  static constexpr std::string_view EmptyRowTemplate = "Tournaments/EmptyRow";
  static constexpr std::string_view WaitRowTemplate = "Tournaments/WaitRow";
  static constexpr std::string_view HistoryRowTemplate = "Tournaments/HistoryRow";
  static constexpr std::string_view HistoryRecordSelected =
      "TournamentBattleHistoryRenderer.OnTournamentHistoryRecordSelected";
  static constexpr std::string_view ParticipateClick = "CupItemRenderer.OnParticipateClick";
  static constexpr std::string_view DescKey = "game.main.tournament.cupselectionstate.desc";
  static constexpr std::string_view Desc12Key = "game.main.tournament.cupselectionstate.desc12";
  // The results grid's reset: scale and position over GridResetSeconds.
  static constexpr float GridResetScale = 0.95f;
  static constexpr float GridResetX = 20;
  static constexpr float GridResetY = -320;
  static constexpr float GridResetSeconds = 0.5f;
  static constexpr float RoundEndDelay = 12;

  // The final-round win test of a 16-team cup: the first match of round
  // index 3. Fewer than four rounds, or an empty final, is no win.
  static bool IsWin(const Models::RoundResults& resultsBattles);
  // realTimeLeft / sizeReal * sizeVisual, rounded toward zero (0 for a zero size).
  static int ConvertTime(double realTimeLeft, double sizeReal, double sizeVisual);
  // The waiting room's description key: "desc12" for 4 or 12 teams or a
  // tourney cup (TypeCup 1), else "desc".
  static std::string_view DescriptionKey(const TournamentBattleModel& cup);

  // Opens the cup notice in place of an earlier one: the cup's name in upper
  // case as title, the text, one button that goes to the cups page, and the
  // background of `mode` (0 begun, 1 cancelled, 2 complete). False when no
  // popup could open.
  static bool ShowNotice(const std::string& cupName, std::string_view textKey, int mode, std::string_view buttonKey);

  // A calendar step's score, the user's goals first: "{0}:{1}", "{0}:{1}B"
  // after a shoot-out.
  static std::string CalendarScore(const Models::TournamentResultObject& match, const engine::Guid& me);

  void OnPageChanged(NavigationPageTypes selected, NavigationPageTypes prev) override;

  // The page's tab bar: cups (Tournament), create (CreateTournament), history.
  engine::Handle<Navigation::InnerPageNavigation> navBar;
  engine::Handle<engine::GameObject> tournamentCups;
  engine::Handle<engine::RectTransform> cupsContent;
  engine::Handle<engine::GameObject> minEffectiveObject;
  engine::Handle<engine::Label> minEffectiveCup;
  engine::Handle<engine::Button> buttonAdsEffective;
  engine::Handle<engine::GameObject> idleBox;
  engine::Handle<engine::Label> idleName;
  engine::Handle<engine::Label> idleDescription;
  engine::Handle<engine::Label> idleWaiting;
  engine::Handle<engine::Label> idleTimer;
  engine::Handle<engine::RectTransform> gridPlayers;
  engine::Handle<engine::Button> exitButton;
  engine::Handle<engine::GameObject> tournamentGridBox;
  engine::Handle<engine::RectTransform> gridZoom;
  engine::Handle<engine::GameObject> tableObject;
  engine::Handle<engine::GameObject> calendarObject;
  engine::Handle<engine::Label> tableTitle;
  engine::Handle<engine::Label> tableTotal;
  engine::Handle<engine::Label> tablePosition;
  engine::Handle<engine::RectTransform> tableResults;
  engine::Handle<engine::RectTransform> calendarResults;
  engine::Handle<engine::Button> buttonTable;
  engine::Handle<engine::Button> buttonStats;
  engine::Handle<engine::Button> buttonCalendar;
  engine::Handle<engine::Button> buttonGrid;
  engine::Handle<engine::Button> closeHistoryTable;
  engine::Handle<engine::Button> closeHistoryCalendar;
  engine::Handle<engine::Button> closeCreateTable;
  engine::Handle<engine::Button> closeCreateCalendar;
  engine::Handle<engine::Button> areaButtonTable;
  engine::Handle<engine::Button> areaButtonCalendar;
  // The current match of each view: the two score texts, period and clock.
  engine::Handle<engine::Label> tableScoreMine;
  engine::Handle<engine::Label> tableScoreRival;
  engine::Handle<engine::Label> calendarScoreMine;
  engine::Handle<engine::Label> calendarScoreRival;
  engine::Handle<engine::Label> tablePeriod;
  engine::Handle<engine::Label> calendarPeriod;
  engine::Handle<engine::Label> tableClock;
  engine::Handle<engine::Label> calendarClock;
  engine::Handle<engine::RectTransform> historyContent;
  engine::Handle<engine::Label> historyPageTitle;

  const std::set<std::string>& HideCupIds() const { return _hideCupIds; }
  const std::shared_ptr<TournamentBattleModel>& CurrentModelCup() const { return currentModelCup; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void OnExitClicked();
  void ShowTable();
  void ShowCalendar();
  void OnCloseHistory();
  void OnCloseCreate();
  void OnAreaClicked();
  void ResetGrid();
  void BuildHistory();
  void HideResults();
  void RemoveRows(const engine::Handle<engine::RectTransform>& content);

  // The state-driven views.
  void UpdateCupsState();
  void ShowCupsList(bool fullRebuild);
  void ShowWaitingRoom(const TournamentBattleModel& cup);
  void ShowResults(const TournamentBattleModel& cup);
  void ShowPastCup(const TournamentResultData& record);
  void ShowCalendar(const TournamentBattleModel& cup);
  void ShowEffective();
  // The user's match in the cup's current round, or none.
  static const Models::TournamentFullBattleInfo* CurrentMatch(const TournamentBattleModel& cup);
  void UpdateScore(const TournamentBattleModel& cup);
  void UpdateLiveMatch(const TournamentBattleModel& cup);
  // The rink view of the user's match in the current round of a started cup.
  void ShowArea(const std::shared_ptr<TournamentBattleModel>& cup);
  void Notify(std::string_view textKey, int mode, std::string_view buttonKey, std::string_view sound);

  // Bus handlers.
  void OnTeamSelected(Models::TournamentUserModel player);
  void OnWaitTeamSelected(std::shared_ptr<Models::AttackTeamModel> team);
  void OnHistoryRecordSelected(TournamentResultData record);
  void OnCupWinner();
  void OnCupLoose();
  void OnCupFinished(bool won);
  void OnCupStarted();
  void OnCupRoundComplete();
  void OnCupExpired();
  void OnCupPlayersChanged();
  void OnCupsCountChanged();
  void OnParticipate(std::shared_ptr<TournamentBattleModel> cup);
  void OnSecondsTick();
  void OnNotEnoughEffective();

  Controllers::TeamController* _team = nullptr;
  Controllers::TournamentBattleController* _controller = nullptr;
  Controllers::MatchBattleController* _matchBattleController = nullptr;
  std::shared_ptr<TournamentBattleModel> currentModelCup;
  engine::DelayedCall _delayedCallCupRound;
  std::set<std::string> _hideCupIds;
  bool _firstActivation = true;
  bool _registered = false;
};

}  // namespace Tamvire::Game::Views::Pages
