#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Rect.h"
#include "game/progression/DailyTaskItemModel.h"
#include "game/progression/RTE.h"
#include "shell/navigation/NavigationPageTypes.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Label;
}  // namespace engine

namespace Tamvire::Game::Views::Renderers {

// One daily task: its title, the coins, gold, rush points and solo tokens it
// grants, its progress and one of the pending button (go-to, or not-complete
// for the summary task), the take button, the spinner and the taken mark.
// The go-to raises "CampaignStepRenderer.GoTo" with the task type; the take
// raises "CampaignStepRenderer.OnGainRewardClicked" (kind, row, isActiv),
// keys the quest rows share with other payload types.
class DailyTaskItemRenderer : public engine::Component {
 public:
  using Task = Models::DailyTaskItemModel;
  using DailyTaskType = Task::DailyTaskType;
  using RTE = Models::RTE;

  static constexpr std::string_view GoToEvent = "CampaignStepRenderer.GoTo";
  static constexpr std::string_view GainRewardEvent = "CampaignStepRenderer.OnGainRewardClicked";
  static constexpr std::string_view TitleKeyPrefix = "game.daily.item.";
  static constexpr std::string_view PickupSound = "pickupreward";
  static constexpr std::string_view Template = "Rows/DailyTaskItemRenderer";

  engine::Label* _title = nullptr;
  engine::GameObject* _moneyPanel = nullptr;
  engine::Label* _moneyText = nullptr;
  engine::GameObject* _goldPanel = nullptr;
  engine::Label* _goldText = nullptr;
  engine::GameObject* _rushPanel = nullptr;
  engine::Label* _rushText = nullptr;
  engine::GameObject* _soloPanel = nullptr;
  engine::Label* _soloText = nullptr;
  engine::Image* _progressFill = nullptr;
  engine::Label* _progressText = nullptr;
  engine::Button* _buttonNotComplete = nullptr;
  engine::Button* _buttonGoto = nullptr;
  engine::Button* _buttonGainReward = nullptr;
  engine::GameObject* _spinner = nullptr;
  engine::GameObject* taken = nullptr;

  void SetModel(std::shared_ptr<Task> task, bool isRush, bool isActiv);
  const std::shared_ptr<Task>& Model() const { return _task; }
  void UpdateButtons();
  // Does nothing: the page redraws the row from its task after a take.
  void HideSpinner(bool) {}
  void OnGoto();
  void OnTake();
  // Where the spinner is on the screen: the take's flight starts there.
  engine::Rect SpinnerRect() const;

  // "<b>{value clamped to 0..target}</b>/<size=27>{target}</size>".
  static std::string ProgressText(const Task& task);
  // The kind a take flies: gold when the task grants gold, else coins.
  static RTE KindOf(const Task& task) { return task.RewardGold > 0 ? RTE::Gold : RTE::Money; }
  // Whether the club may go to `page`; otherwise opens the blocker popup of
  // the club's current action and answers false. No flow of the daily page
  // calls it.
  static bool BlockIfNeed(NavigationPageTypes page);

  static void Build(engine::GameObject& root);

 protected:
  void Awake() override;

 private:
  std::shared_ptr<Task> _task;
  bool _isActiv = false;
  engine::TweenPtr _fillTween;
};

}  // namespace Tamvire::Game::Views::Renderers
