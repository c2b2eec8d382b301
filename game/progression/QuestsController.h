#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "shell/controllers/ControllerStandIn.h"

namespace Tamvire::Game::Controllers {

// Stands in for the controller of quests until that feature is built.
class QuestsController final : public ControllerStandIn,
                               public StandInResponceHandler<QuestsController>,
                               public StandInMessageChecker<QuestsController> {
 public:
  QuestsController() : ControllerStandIn("QuestsController") {}

  decltype(SignInResultModel::UserQuestInfo) questInfo;

  void SetQuestInfo(decltype(SignInResultModel::UserQuestInfo) model) {
    questInfo = std::move(model);
    LogCall("SetQuestInfo");
  }
  // Asks the server: the stand-in does not call back.
  void GetQuestInfo(std::function<void()>, bool) { LogCall("GetQuestInfo"); }
};

}  // namespace Tamvire::Game::Controllers
