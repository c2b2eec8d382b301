#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Color.h"
#include "game/progression/FussController.h"

namespace engine {
class CanvasGroup;
class GameObject;
class Image;
class Label;
class VerticalLayoutGroup;
}  // namespace engine

namespace Tamvire::Game::Views::Renderers {

class RushRewardRenderer;

// One step of the fuss track: its counters against the step's targets, the
// percent, the free and premium reward rows, and an accordion: a caption
// press raises "fuss.collapse" with the step's id, and every active row
// expands when it is that step and collapses otherwise.
class FussStepRenderer : public engine::Component {
 public:
  using Dto = Controllers::FussController::Dto;
  using Step = Network::Data::ResultModels::Dtos::FussStepDto;

  static constexpr std::string_view CollapseEvent = "fuss.collapse";
  static constexpr std::string_view StepKey = "game.campaign.step";
  static constexpr std::string_view LockedKey = "game.popup.campaign.lockedStepTemp";
  static constexpr std::string_view Template = "Rows/FussStepRenderer";
  static constexpr float CollapsedSpacing = -150.0F;
  static constexpr int RequirementCount = 9;

  struct Requirement {
    engine::GameObject* block = nullptr;
    engine::Label* text = nullptr;
  };

  engine::VerticalLayoutGroup* _layoutGroup = nullptr;
  engine::GameObject* _rewardsBlock = nullptr;
  engine::Label* _stepName = nullptr;
  engine::Label* _progressAll = nullptr;
  engine::Image* _progressFill = nullptr;
  engine::Image* _caption = nullptr;
  engine::Color _activeColor{0.25f, 0.6f, 0.95f, 1};
  engine::Color _lockedColor{0.35f, 0.35f, 0.4f, 1};
  engine::GameObject* _progressAllGo = nullptr;
  engine::GameObject* _lockGo = nullptr;
  engine::GameObject* _expandGo = nullptr;
  engine::GameObject* _progressGo = nullptr;
  engine::CanvasGroup* _graphics = nullptr;
  RushRewardRenderer* _freeReward = nullptr;
  RushRewardRenderer* _premReward = nullptr;
  // In the order matches played, matches won, cups played, cups won,
  // activities, rating matches played, rating matches won, goals, regular quests.
  std::array<Requirement, RequirementCount> requirements{};
  bool SkipAnim = false;

  void SetMetaData(int index, Controllers::FussController* controller);
  void UpdateQuestUserData(const Dto& track, bool noAnim);
  void PlayAnim();
  void OnCaptionPress();
  void OnCollapse(int stepId);

  const Step* StepData() const { return _step ? &*_step : nullptr; }
  bool Expanded() const;

  // The counter of the club and the target of the step, by requirement index.
  static int CounterOf(const Dto& track, int requirement);
  static int TargetOf(const Step& step, int requirement);
  // "<b>{shown}</b>/<size=27>{target}</size>", the shown value the target
  // once the step is done, else min(counter, target).
  static int ShownOf(const Dto& track, const Step& step, int requirement);

  static void Build(engine::GameObject& root);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void KillTweens();

  std::optional<Step> _step;
  Controllers::FussController* _controller = nullptr;
  float _expandedSpacing = 0;
  std::vector<engine::TweenPtr> _tweens;
  bool _listening = false;
};

}  // namespace Tamvire::Game::Views::Renderers
