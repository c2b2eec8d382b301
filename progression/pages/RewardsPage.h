#pragma once

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Template.h"
#include "engine/types/Guid.h"
#include "engine/ui/Rect.h"
#include "game/progression/RewardModel.h"
#include "shell/navigation/IPageNavigator.h"

namespace engine {
class Button;
class GameObject;
class InputField;
class Label;
class RecyclingListView;
class RectTransform;
class ScrollRect;
}  // namespace engine

namespace Tamvire::Game::Controllers {
class RewardsAchievementsController;
class TeamController;
}  // namespace Tamvire::Game::Controllers

namespace Tamvire::Game::Views::Renderers {
class AchievementItemRenderer;
class RewardItemRenderer;
}  // namespace Tamvire::Game::Views::Renderers

namespace Tamvire::Game::Views::Pages {

// The rewards inbox (page Rewards) and the achievements (page Missions): one
// component, built once per page with the parts that page shows. The inbox is
// a recycled list of reward rows, newest first, with a take button each; single
// takes run one at a time through a queue (the navigator locked for rewards
// without players), their currencies flying from the row to the wallet; a
// take-all button, the count against the server's maximum and a promo-code
// field. The achievements are rows with progress bars, built once and reused.
class RewardsPage final : public engine::Component, public Navigation::IPageChangeHandler {
 public:
  using RewardModel = Models::RewardModel;
  using RewardData = Models::RewardData;

  // Layout data (the parts of the other page stay null).
  engine::Button* _closeButton = nullptr;
  engine::GameObject* rewardsEmptyRenderer = nullptr;
  engine::Label* rewardsCountLabel = nullptr;
  engine::Button* takeAllRewardsButton = nullptr;
  engine::RecyclingListView* _listView = nullptr;
  engine::RectTransform* _offscreenPivot = nullptr;
  engine::ScrollRect* achievementsScroller = nullptr;
  engine::RectTransform* achievementsContent = nullptr;
  engine::Template achievementTemplate;
  engine::GameObject* achievementsEmptyRenderer = nullptr;
  engine::InputField* _codeInput = nullptr;
  engine::Button* _codeGet = nullptr;

  void OnPageChanged(NavigationPageTypes selected, NavigationPageTypes prev) override;

  void BuildRewardsList(bool keepScroll = false);
  void BuildAchievements();
  void SetTakeAllButton();
  void OnGainRewardClicked(Renderers::RewardItemRenderer* row);
  void OnTakeAllClicked();
  void OnCodeGet();

  const std::vector<std::shared_ptr<RewardModel>>& Rewards() const { return _rewards; }
  const std::deque<std::shared_ptr<RewardModel>>& Queue() const { return _gainRewardsQueue; }
  const std::vector<Renderers::AchievementItemRenderer*>& AchievementRows() const { return _achievementRenderers; }
  bool TakeAllStarted() const { return _takeAllrewardsStarted; }
  // The row last bound to the reward, while it still shows that reward.
  Renderers::RewardItemRenderer* RowOf(const engine::Guid& id) const;
  // The count label's argument: the count, "/" and the server's maximum.
  static std::string CountText(int count, int max);

  static void BuildRewards(engine::GameObject& root);
  static void BuildMissions(engine::GameObject& root);
  static void Register();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void OnShow();
  void OnHide();
  void OnCountChanged();
  void OnRewardAdded();
  void OnLanguageChanged();
  void OnCodeChanged(const std::string& text);
  void BindRow(engine::GameObject& row, int index);
  void OnGainResult(bool success);
  void ContinueQueue();
  void OnQueueFlyComplete();
  void OnTakeAllFlyComplete();
  void FinishTakeAll();
  void StopListeningForFlight();
  bool IsRewardsPage() const;
  bool IsMissionsPage() const;

  Controllers::RewardsAchievementsController* _controller = nullptr;
  Controllers::TeamController* _teamController = nullptr;
  std::vector<std::shared_ptr<RewardModel>> _rewards;
  std::deque<std::shared_ptr<RewardModel>> _gainRewardsQueue;
  std::map<engine::Guid, engine::Handle<Renderers::RewardItemRenderer>> _cells;
  std::vector<Renderers::AchievementItemRenderer*> _achievementRenderers;
  bool _takeAllrewardsStarted = false;
  bool _noNeedAnim = false;
  bool _shown = false;
  bool _listeningQueueFlight = false;
  bool _listeningTakeAllFlight = false;
  float _clickerTimer = 0;
};

}  // namespace Tamvire::Game::Views::Pages
