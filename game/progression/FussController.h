#pragma once

#include <functional>
#include <memory>

#include "data/records/RewardRecords.h"
#include "data/records/progression/UserFussDto.h"
#include "engine/events/LifetimeToken.h"
#include "shell/controllers/IGameController.h"

namespace Tamvire::Game::Controllers {

// The fuss step track: the club's track ("Fuss/GetFuss", asking for the step
// table only while none is held) and the take of a step's free or premium
// reward ("Fuss/TakeReward"). Another part may put a track into FussDto and
// Steps itself (the administrator's player card). Main thread only.
class FussController final : public IGameController, public engine::LifetimeToken {
 public:
  using Dto = Network::Data::ResultModels::Dtos::UserFussDto;
  using StepList = decltype(Dto::Steps);
  using TakenDto = Network::Data::ResultModels::Dtos::RushTakenRewardDto;
  using FussCallback = std::function<void(std::shared_ptr<Dto>)>;
  using TakeCallback = std::function<void(std::shared_ptr<TakenDto>)>;

  void Initialize(IGameRoot*) override {}
  void Reset() override {}

  // The last track received; null before the first and after "no_rush".
  std::shared_ptr<Dto> FussDto;
  // The step table, kept from the first reply that carries one.
  StepList Steps;

  // Loads the track in the background (`needMeta` true while Steps is absent
  // or empty). "no_rush" clears the track and calls back with none;
  // "user_not_found" shows the network alert; a failure changes nothing else.
  void GetRush(FussCallback callback);
  // Takes a step's free or premium reward in the foreground; the errors show
  // their alerts ("no_rush" also clears the track); a success marks the
  // reward collected and calls back with what it granted.
  void TakeReward(int stepId, bool isPrem, TakeCallback callback);

  // A step with Id k against the last completed step L.
  enum class StepState { Done, Current, Locked };
  static StepState StateOf(int stepId, int lastCompletedStep);
};

}  // namespace Tamvire::Game::Controllers
