#pragma once

#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Vector.h"
#include "engine/ui/Button.h"
#include "engine/ui/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "shell/popups/PopupType.h"
#include "game/team/TeamController.h"
#include "toolkit/widgets/ButtonBlocker.h"
#include "toolkit/widgets/CountIndicator.h"
#include "toolkit/widgets/TimerIndicator.h"

namespace Tamvire::Game::Views {

// The home page's bar of feature buttons. While the team trains or plays,
// the buttons of the other kinds of action are locked (locks add up until
// the action is None again), and a tap on a locked one explains why in a
// blocker popup. It shows the rewards, trainings and cups badges, a
// countdown of the running match or cup, and a link to the league's inner
// leaderboard. Main thread only.
class MainHomeNavBar : public engine::Component {
 public:
  using Action = Controllers::TeamController::GameActionStateEnum;
  using TimerIndicator = Gam::UI::Components::TimerIndicator;

  static constexpr std::string_view RewardsCountChangedEvent = "RewardsAchievementsController.rewardsCountChanged";
  static constexpr std::string_view SetLockedLine = "MainNavBar: set locked buttons";
  static constexpr std::string_view ResetLockedLine = "MainNavBar: reset all locked buttons!";

  engine::Handle<Components::CountIndicator> rewardsCounter;
  engine::Handle<Components::CountIndicator> trainingsCounter;
  engine::Handle<Components::CountIndicator> cupsCounter;
  engine::Handle<Components::ButtonBlocker> trainingsBlocker;
  engine::Handle<Components::ButtonBlocker> matchesBlocker;
  engine::Handle<Components::ButtonBlocker> tournamentsBlocker;
  engine::Handle<engine::Image> matchTimerHint;
  engine::Handle<engine::Image> tournamentTimerHint;
  // Each countdown lives two levels under its box, which shows or hides it.
  engine::Handle<TimerIndicator> matchTimeIndicator;
  engine::Handle<TimerIndicator> tournamentTimeIndicator;
  engine::Handle<TimerIndicator> leagueTimeIndicator;
  engine::Handle<TimerIndicator> trainsTimeIndicator;
  engine::Handle<engine::Label> _matchText;
  engine::Handle<engine::Label> _tournamentText;
  engine::Handle<engine::Button> _leagueButton;
  engine::Color _progressGreen{0, 1, 0, 1};
  engine::Color _progressOrange{0.97f, 0.71f, 0, 1};
  engine::Vector2 scale{1, 1};

  void OnShow();
  void OnHide();
  void GoToLeague();

  // The text a blocker popup shows for an action, upper-cased by the
  // current language: empty for None.
  static std::string ActionText(Action action);
  // The box of a countdown: the object two levels above it.
  static engine::GameObject* BoxOf(const TimerIndicator* indicator);

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void OnActionChanged();
  // The trainings badge follows the trainings list while trainings are open.
  void RefreshTrainingsBadge();
  void UpdateMatchCountdown();
  void UpdateCupCountdown();
  void RefreshCups();
  void UpdateCupsBadge();
  void UpdateRewardsFromController();
  void SetRewardsCount(int count);
  void OnTrainingsBlocked();
  void OnMatchesBlocked();
  void OnCupsBlocked();
  void ShowBlocker(PopupType type, std::string_view titleKey);
  void StopAll();
  // The team's action; None without a team controller. The controllers are
  // looked up in the root's registry at each use, never kept, since a
  // reload replaces them.
  static Action CurrentAction();
};

}  // namespace Tamvire::Game::Views
