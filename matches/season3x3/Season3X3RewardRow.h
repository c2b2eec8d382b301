#pragma once

#include <memory>
#include <string_view>

#include "data/records/RecordSupport.h"
#include "data/records/RewardRecords.h"
#include "engine/core/Component.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

namespace Tamvire::Game::Views::Renderers {

// One row of the 3x3 reward track: the reward, the points it needs and
// whether it is taken. Its take button raises "Page3X3.TakeReward" with the
// reward's Id and the button's place on the screen, from where the reward
// flies. The button shows only while the reward can be taken: not collected,
// its points reached and its stage open; otherwise the row shows the
// collected or the locked mark.
class Season3X3RewardRow final : public engine::Component {
 public:
  using RushRewardDto = Network::Data::ResultModels::Dtos::RushRewardDto;
  static constexpr std::string_view TakeRewardEvent = "Page3X3.TakeReward";

  engine::Label* _title = nullptr;
  engine::Label* _points = nullptr;
  engine::Label* _state = nullptr;
  engine::Button* _take = nullptr;

  // The reward's Id names its step and stage: the last digit is the stage
  // (1, 2 or 3), the rest the step behind a leading marker, which picks the
  // points level the reward needs.
  void SetData(const std::shared_ptr<RushRewardDto>& reward, bool stage2, bool stage3,
               const Network::Data::SharedList<int>& levels, double stagePoints);
  // The index into the track's levels of the reward with that Id.
  static int LevelIndex(int rewardId);
  void PlayAppear(float delay);
  int RewardId() const { return rewardId_; }
  bool CanTake() const { return canTake_; }

  static void Build(engine::GameObject& root);

 protected:
  void Awake() override;

 private:
  int rewardId_ = 0;
  bool canTake_ = false;
};

}  // namespace Tamvire::Game::Views::Renderers
