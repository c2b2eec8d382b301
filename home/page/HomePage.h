#pragma once

#include <memory>
#include <string_view>

#include "data/enums/DataEnums.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollRect.h"
#include "net/realtime/hub/WSChat.h"
#include "shell/popups/IPopup.h"
#include "shell/navigation/IPageNavigator.h"
#include "toolkit/widgets/CountIndicator.h"


namespace Tamvire::Game::Views {

// The first page of the main scene. Besides its feature links it shows the
// rewards badge, the daily-task badge and the daily-rush mark, the boxes of
// the two auto-play queues (plays left over plays queued) with a stop button
// each, and the popup of a finished rating season. The hub's rewards and
// daily counts update the badges; a match or cup that begins or completes
// reloads the queue figures. Main thread only.
class HomePage : public engine::Component, public Navigation::IPageChangeHandler {
 public:
  static constexpr std::string_view UpdateQueueEvent = "HomePage.UpdateQueue";
  static constexpr std::string_view DailyRewardsEvent = "DailyTasksController.UpdateAvailableRewards";
  static constexpr std::string_view RewardsCountChangedEvent = "RewardsAchievementsController.rewardsCountChanged";
  static constexpr std::string_view QueueFormat = "{0}/{1}";
  static constexpr float ScrollUpSeconds = 0.5f;
  // The inbox type of the reward the advert popup offers (no inbox type is 0,
  // so the popup gets none until the advert reward has a server side).
  static constexpr auto AdRewardType = BrelloqDraskel::Data::Enums::RewardTypeEnum{};

  // The text of a queue box, or nothing when the box is hidden: shown while
  // tokens are at least 1 and the passed figure is known and below them.
  static std::optional<std::string> QueueText(std::optional<int> tokens, std::optional<int> passed);

  void UpdateRobotView();
  void OnPageChanged(NavigationPageTypes selected, NavigationPageTypes prev) override;
  void OnShowRewardPopup();
  void OnRewardFlyTweensComplete();

  engine::Handle<Components::CountIndicator> rewardsCounter;
  engine::Handle<engine::GameObject> dailyRewardsAvailable;
  engine::Handle<engine::GameObject> dailyRushAvailable;
  engine::Handle<engine::ScrollRect> _scroll;
  engine::Handle<engine::GameObject> _robotMatchesGo;
  engine::Handle<engine::Label> _robotMatchesText;
  engine::Handle<engine::Button> _robotAbortMatches;
  engine::Handle<engine::GameObject> _robotCupsGo;
  engine::Handle<engine::Label> _robotCupsText;
  engine::Handle<engine::Button> _robotAbortCups;
  // The control that opens the advert reward popup.
  engine::Handle<engine::Button> _adRewardButton;

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  using Match = WSChat::Match;
  using CompleteMatchResultModel = WSChat::CompleteMatchResultModel;
  using Tournament = WSChat::Tournament;

  void UpdateRewardsFromController();
  void SetRewardsCount(int count);
  void UpdateDailyFromController();
  void OnDailyQuestsCount(int count);
  void OnSeasonCompleted(int place);
  void OnMatchBegan(std::shared_ptr<Match>) { RefreshQueue(); }
  void OnMatchCompleted(std::shared_ptr<CompleteMatchResultModel>) { RefreshQueue(); }
  void OnTournamentChanged(std::shared_ptr<Tournament>) { RefreshQueue(); }
  void RefreshQueue();
  void OnAbortMatches() { AskToStop(false); }
  void OnAbortCups() { AskToStop(true); }
  void AskToStop(bool cups);
  void Stop(bool cups);

  // The advert reward popup while it is open; it reads null once the popup has gone.
  engine::Handle<Game::Popups::IPopup> _adRewardPopup;
};

}  // namespace Tamvire::Game::Views
