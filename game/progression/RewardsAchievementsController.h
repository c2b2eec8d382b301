#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "data/records/RoomRecords.h"
#include "engine/log/Log.h"

#include "shell/controllers/ControllerStandIn.h"

namespace Tamvire::Game::Controllers {

// Stands in for the controller of rewards and achievements until that feature is built.
class RewardsAchievementsController final : public ControllerStandIn,
                                            public StandInResponceHandler<RewardsAchievementsController>,
                                            public StandInMessageChecker<RewardsAchievementsController> {
 public:
  RewardsAchievementsController() : ControllerStandIn("RewardsAchievementsController") {}

  int _rewardsCount = 0;

  void RewardsCount(int count) {
    _rewardsCount = count;
    LogCall("RewardsCount");
  }
  // Asks the server: the stand-in does not call back.
  void LoadRewards(std::function<void()>, bool, bool) { LogCall("LoadRewards"); }

  // The rewards inbox; nothing but tests fills it.
  std::vector<std::shared_ptr<const ::JQW::Application::Managers::DTOs::RewardDto>> rewards;
  // The first reward of the type in the inbox, or null.
  std::shared_ptr<const ::JQW::Application::Managers::DTOs::RewardDto> GetReward(int type) const {
    for (const auto& reward : rewards) {
      if (reward && reward->Type && static_cast<int>(*reward->Type) == type) return reward;
    }
    return nullptr;
  }
  // The advert reward has no server side: the callback runs at once.
  void GetAdsReward(const std::function<void()>& callback) {
    engine::Log::Error("todo: fix this");
    if (callback) callback();
  }
  void RemoveAdReward() { LogCall("RemoveAdReward"); }
};

}  // namespace Tamvire::Game::Controllers
