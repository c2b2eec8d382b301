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
// flies. The button stays until the reward is taken.
class Season3X3RewardRow final : public engine::Component {
 public:
  using RushRewardDto = Network::Data::ResultModels::Dtos::RushRewardDto;
  static constexpr std::string_view TakeRewardEvent = "Page3X3.TakeReward";

  engine::Label* _title = nullptr;
  engine::Label* _points = nullptr;
  engine::Label* _state = nullptr;
  engine::Button* _take = nullptr;

  // `index` is the row's place on the track, which picks its level and stage.
  void SetData(int index, const std::shared_ptr<RushRewardDto>& reward, bool stage2, bool stage3,
               const Network::Data::SharedList<int>& levels, double stagePoints);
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
