#pragma once

#include <utility>
#include <vector>

#include "data/records/social/PrivateChatRoomDataModel.h"
#include "shell/controllers/ControllerStandIn.h"

namespace Tamvire::Game::Controllers {

// Stands in for the controller of private messages until that feature is built.
class PrivateMessagesController final : public ControllerStandIn,
                                        public StandInMessageChecker<PrivateMessagesController> {
 public:
  using Room = BrelloqDraskel::Data::DataModels::PrivateChatRoomDataModel;

  PrivateMessagesController() : ControllerStandIn("PrivateMessagesController") {}

  // The private rooms of an all-histories record, kept as handed over.
  std::vector<Room> rooms;

  void SetHistory(std::vector<Room> value) {
    rooms = std::move(value);
    LogCall("SetHistory");
  }
};

}  // namespace Tamvire::Game::Controllers
