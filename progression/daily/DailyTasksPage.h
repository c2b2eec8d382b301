#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Template.h"
#include "game/progression/DailyTasksController.h"
#include "game/progression/RTE.h"
#include "progression/pages/RewardTakeQueue.h"
#include "shell/navigation/IPageNavigator.h"

namespace engine {
class Button;
class GameObject;
class Label;
class RectTransform;
class Toggle;
}  // namespace engine

namespace Tamvire::Game::Views::Renderers {
class DailyTaskItemRenderer;
}

namespace Tamvire::Game::Views::Pages {

class RushPage;

// The daily tasks screen (pages DailyTasks, the tasks tab, and
// DailyTasksActiv, the rush tab): the countdown to the reset, a row per task
// (made once, then matched by type), the summary row, the go-tos and the take
// queue, one take at a time, each followed by the flight of its reward; the
// rush tab holds the rush panel. Main thread only.
class DailyTasksPage final : public engine::Component, public Navigation::IPageChangeHandler {
 public:
  using Row = Renderers::DailyTaskItemRenderer;
  using RTE = Models::RTE;
  using DailyTaskType = Controllers::DailyTasksController::DailyTaskType;

  using QueueItem = RewardTakeQueue<Row>::Item;

  static constexpr float AppearStep = 0.02F;
  // A countdown refresh that has not answered by then may be sent again.
  static constexpr float RefreshRetrySeconds = 10.0F;

  // Layout data.
  engine::GameObject* _headerNoRush = nullptr;
  engine::GameObject* _headerRush = nullptr;
  engine::Button* _closeButton = nullptr;
  engine::RectTransform* _container = nullptr;
  Row* _summary = nullptr;
  engine::Template _rowTemplate;
  engine::Label* _timer = nullptr;
  engine::GameObject* _timerHolder = nullptr;
  engine::Toggle* _tgTasks = nullptr;
  engine::Toggle* _tgRush = nullptr;
  engine::GameObject* _panelTasks = nullptr;
  engine::GameObject* _panelRush = nullptr;
  RushPage* _rushPage = nullptr;
  NavigationPageTypes _page = NavigationPageTypes::DailyTasks;

  void UpdateData(bool isBackgroundRequest);
  void DisableRush();
  void OnPageChanged(NavigationPageTypes selected, NavigationPageTypes prev) override;
  void OnGainRewardClicked(RTE kind, Row* row, bool isActiv);
  void OnGoTo(DailyTaskType type);
  void OnSecondsTick();
  void UpdateDataInBackground() { UpdateData(true); }

  const std::vector<Row*>& Rows() const { return _items; }
  Row* SummaryRow() const { return _summary; }
  const std::deque<QueueItem>& Queue() const { return _gainRewardsQueue.Items(); }
  bool IsUpdating() const { return _isUpdating; }

  // Hours, minutes and seconds, two digits each ("00:00:00" below a second).
  static std::string CountdownText(std::int64_t secondsLeft);

  static void Build(engine::GameObject& root, NavigationPageTypes page);
  static void Register();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void FillList();
  void SetNotif();
  void RefreshRows(bool create);
  void OnShow();
  void OnHide();
  void ShowTab(bool rush);
  void OnTasksToggle(bool isOn);
  void OnRushToggle(bool isOn);
  void SendTake();
  void OnRewardGained(bool success);
  void OnFlyComplete();
  void FinishTake(bool success);
  void StopListening();

  Controllers::DailyTasksController* _controller = nullptr;
  std::vector<Row*> _items;
  RewardTakeQueue<Row> _gainRewardsQueue;
  bool _isUpdating = false;
  bool _shown = false;
  bool _listening = false;
  bool _ignoreToggles = false;
  bool _subscribed = false;
};

}  // namespace Tamvire::Game::Views::Pages
