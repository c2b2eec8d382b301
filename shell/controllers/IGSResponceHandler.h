#pragma once

#include "data/records/SignInResultModel.h"

namespace Tamvire::Game::Controllers {

// A controller that takes the sign-in result. The network manager hands the
// result of each successful first sign-in to these controllers in registry
// order, one per frame.
class IGSResponceHandler {
 public:
  virtual ~IGSResponceHandler() = default;
  virtual void UpdateFromGSResponce(
      const BrelloqDraskel::Data::ResultModels::SignInResultModel& scriptData) = 0;
};

}  // namespace Tamvire::Game::Controllers
