#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "data/records/RewardRecords.h"
#include "data/records/progression/UserRushDto.h"
#include "engine/events/LifetimeToken.h"
#include "shell/controllers/IGameController.h"

namespace Tamvire::Game::Controllers {

// The rush event: the team's record ("Rush/GetRush") and the take of a step
// reward ("Rush/TakeReward"). Main thread only.
class RushController final : public IGameController, public engine::LifetimeToken {
 public:
  using Dto = Network::Data::ResultModels::Dtos::UserRushDto;
  using TakenDto = Network::Data::ResultModels::Dtos::RushTakenRewardDto;
  using RushCallback = std::function<void(std::shared_ptr<Dto>)>;
  using TakeCallback = std::function<void(std::shared_ptr<TakenDto>)>;

  void Initialize(IGameRoot*) override {}
  void Reset() override {}

  // None until the first load, and again once the server answers "no_rush".
  std::shared_ptr<Dto> RushDto;

  // Asks for the record in the background. "no_rush" clears it and calls
  // back with none; "user_not_found" shows the network alert; another
  // failure changes nothing. A success sorts the thresholds, lowers the
  // points to the last threshold and calls back with the record.
  void GetRush(RushCallback callback);
  // Takes a reward in the foreground. "user_not_found", "no_rush" (which also
  // clears the record) and "already_taken" show their alerts; a success marks
  // the reward collected and calls back with what it granted.
  void TakeReward(int rewardId, TakeCallback callback);

  // The thresholds sorted ascending and the points lowered to the largest.
  static void Normalise(Dto& record);
};

}  // namespace Tamvire::Game::Controllers
