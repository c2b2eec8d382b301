#pragma once

#include <functional>
#include <memory>

#include "data/records/matches/SeasonTeamDto.h"
#include "shell/controllers/ControllerStandIn.h"
#include "team/controllers/ISeasonTeamHolder.h"

namespace Tamvire::Game::Controllers {

// Stands in for the controller of the season modes until that feature is built.
class SeasonController final : public ControllerStandIn, public ISeasonTeamHolder {
 public:
  SeasonController() : ControllerStandIn("SeasonController") {}

  // The season team record; the squad controller's season replies change its players.
  std::shared_ptr<Network::Data::ResultModels::Dtos::SeasonTeamDto> modelSimple;
  const std::shared_ptr<SeasonTeamDto>& ModelSimple() const override { return modelSimple; }

  // Asks the server: the stand-in does not call back.
  void GetSeasonData(bool, bool, bool, bool, std::function<void()>) { LogCall("GetSeasonData"); }
};

}  // namespace Tamvire::Game::Controllers
