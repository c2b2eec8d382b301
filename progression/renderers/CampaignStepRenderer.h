#pragma once

#include <array>
#include <utility>
#include <vector>
#include <memory>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Vector.h"
#include "engine/ui/Color.h"
#include "game/progression/CampaignStepInfoModel.h"
#include "game/progression/QuestUserModel.h"
#include "game/progression/RTE.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Label;
}  // namespace engine

namespace Tamvire::Game::Controllers {
class CampaignController;
}

namespace Tamvire::Game::Views::Renderers {

// The kind of list a step row serves.
enum class CampaignType { Quest = 2, DailyTasks = 3 };

// One quest as a row: a block per counter the quest sets a target on, with
// the club's count against the target, the overall percent, and the coins,
// gold and captain experience slots, each locked, open or taken. Pressing an
// open slot shows its spinner and raises
// "CampaignStepRenderer.OnGainQuestRewardClicked" (kind, row, type); the claim
// queue ends it with HideSpinner.
class CampaignStepRenderer final : public engine::Component {
 public:
  using RTE = Models::RTE;

  static constexpr std::string_view OnGainQuestRewardClicked = "CampaignStepRenderer.OnGainQuestRewardClicked";
  static constexpr std::string_view OnGainRewardClicked = "CampaignStepRenderer.OnGainRewardClicked";
  static constexpr std::string_view UpdateUserDataEvent = "CampaignStepRenderer.UpdateUserDataEvent";
  static constexpr std::string_view StepKey = "game.campaign.step";
  static constexpr std::string_view TipsCloseKey = "game.common.closebutton";
  static constexpr std::string_view PickupSound = "pickupreward";
  static constexpr engine::Color CompletedColor{39 / 255.0f, 130 / 255.0f, 11 / 255.0f, 1};
  static constexpr engine::Color NotCompletedColor{1, 1, 1, 1};
  // Block animations: the first shown block starts at index 5, each 0.02 s apart.
  static constexpr int FirstAnimIndex = 5;
  static constexpr float AnimStep = 0.02f;

  // A counter block and its text.
  struct Requirement {
    engine::GameObject* block = nullptr;
    engine::Label* text = nullptr;
  };
  // A reward slot. The fixed and premium slots have no amounts and no press.
  struct Slot {
    engine::Label* amount = nullptr;
    engine::Label* amountForTaken = nullptr;
    engine::GameObject* opened = nullptr;
    engine::GameObject* locked = nullptr;
    engine::GameObject* locked2 = nullptr;
    engine::GameObject* taken = nullptr;
    engine::Button* button = nullptr;
    engine::GameObject* spinner = nullptr;
  };

  // The counter blocks, in the order matches played, matches won, cups
  // played, cups won, activities, rating matches played, rating matches won,
  // goals.
  Requirement _reqGoMatchesPlay, _reqGoMatchesWin, _reqGoCupsPlay, _reqGoCupsWin, _reqGoActivities,
      _reqGoRatingMatchPlays, _reqGoRatingMatchWins, _reqGoGoals;
  Slot _rewardMoney, _rewardGold, _rewardExp, _rewardFix, _rewardPrem;
  engine::Label* _stepName = nullptr;
  engine::Label* _progressAll = nullptr;
  engine::Image* _progressFill = nullptr;
  engine::Image* _caption = nullptr;
  engine::Color _activeColor{0.16f, 0.45f, 0.80f, 1};
  engine::Color _lockedColor{0.35f, 0.35f, 0.4f, 1};
  engine::GameObject* _progressAllGo = nullptr;
  engine::GameObject* _lockGo = nullptr;
  engine::GameObject* _expandGo = nullptr;
  engine::GameObject* _rewardsBlock = nullptr;
  engine::Button* _tipsButton = nullptr;
  bool SkipAnim = false;

  const std::shared_ptr<Models::CampaignStepInfoModel>& Model() const { return _model; }
  CampaignType Type() const { return _type; }
  void SetCampaignType(CampaignType type) { _type = type; }
  Controllers::CampaignController* Controller() const { return _controller; }

  void SetMetaData(std::shared_ptr<Models::CampaignStepInfoModel> model, Controllers::CampaignController* controller);
  void UpdateQuestUserData(const Models::QuestUserModel& user);
  void PlayAnim();
  // Ends a claim: a failure offers the slot again, a success shows it taken.
  // A kind outside the slots is logged and changes nothing.
  void HideSpinner(RTE kind, bool success);
  void ShowTips();
  void OnTakeRewardClicked(RTE kind);
  // The slot a kind ends on, or null for a kind outside the slots.
  Slot* SlotOf(RTE kind);
  // The delays of the block animations the last PlayAnim started, in order.
  const std::vector<float>& AnimDelays() const { return _animDelays; }

  static void Build(engine::GameObject& root);

 protected:
  void Awake() override;

 private:
  // The blocks with their target and progress, in the order of the counter table.
  std::array<std::pair<Requirement*, int>, 8> Targets();

  std::shared_ptr<Models::CampaignStepInfoModel> _model;
  Controllers::CampaignController* _controller = nullptr;
  CampaignType _type = CampaignType::Quest;
  std::vector<float> _animDelays;
};

}  // namespace Tamvire::Game::Views::Renderers
