#pragma once

#include <memory>
#include <utility>

#include "shell/controllers/ControllerStandIn.h"

namespace Tamvire::Game::Controllers {

// Stands in for the controller of the chats until that feature is built.
class ChatController final : public ControllerStandIn,
                             public StandInResponceHandler<ChatController>,
                             public StandInMessageChecker<ChatController> {
 public:
  ChatController() : ControllerStandIn("ChatController") {}

  decltype(SignInResultModel::AllChatsHistories) histories;

  void SetAllHistories(decltype(SignInResultModel::AllChatsHistories) result) {
    histories = std::move(result);
    LogCall("SetAllHistories");
  }
};

}  // namespace Tamvire::Game::Controllers
