#pragma once

#include <memory>

#include "data/records/matches/SeasonTeamDto.h"

namespace Tamvire::Game::Controllers {

// What the squad controller reads of the season controller: the simple
// season's team record, whose players, cards and equipment the squad's
// season replies change in place. The season controller belongs to a feature
// library built on top of this one, so the squad controller finds it in the
// registry through this view rather than by its class.
class ISeasonTeamHolder {
 public:
  using SeasonTeamDto = Network::Data::ResultModels::Dtos::SeasonTeamDto;

  virtual ~ISeasonTeamHolder() = default;
  // The simple season's record, or none while no simple season is active.
  virtual const std::shared_ptr<SeasonTeamDto>& ModelSimple() const = 0;
  // The squad's lists were (re)built from the club record; whatever waited
  // for them (the 3x3 team's players) can join them now.
  virtual void SquadLoaded() {}
};

}  // namespace Tamvire::Game::Controllers
