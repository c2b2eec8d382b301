#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "data/records/TeamDto.h"
#include "data/records/team/FreePackDataModel.h"
#include "shell/controllers/ControllerStandIn.h"

namespace Tamvire::Game::Controllers {

// Stands in for the controller of the squad, collection, staff and consumables until that feature is built.
class EPSController final : public ControllerStandIn,
                            public StandInResponceHandler<EPSController>,
                            public StandInMessageChecker<EPSController> {
 public:
  EPSController() : ControllerStandIn("EPSController") {}

  std::shared_ptr<BrelloqDraskel::Data::DataModels::FreePackDataModel> freePackInfo;

  void SetFreePackInfo(std::shared_ptr<BrelloqDraskel::Data::DataModels::FreePackDataModel> data) {
    freePackInfo = std::move(data);
    LogCall("SetFreePackInfo");
  }
  // Asks the server: the stand-in does not call back.
  void GetFreePackInfo(std::function<void()>) { LogCall("GetFreePackInfo"); }

  // The last team-details reply handed over by the team controller.
  std::shared_ptr<const JQW::Application::Managers::DTOs::TeamDto> lastTeamInfo;

  void ParseTeamInfo(const JQW::Application::Managers::DTOs::TeamDto& data) {
    lastTeamInfo = std::make_shared<const JQW::Application::Managers::DTOs::TeamDto>(data);
    LogCall("ParseTeamInfo");
  }
};

}  // namespace Tamvire::Game::Controllers
