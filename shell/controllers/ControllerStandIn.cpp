#include "shell/controllers/ControllerStandIn.h"

#include "engine/log/Log.h"

namespace Tamvire::Game::Controllers {

void ControllerStandIn::Initialize(IGameRoot* root) {
  root_ = root;
  LogCall("Initialize");
}

void ControllerStandIn::LogCall(std::string_view operation) const {
  engine::Log::Info("{}.{} (stand-in)", name_, operation);
}

void ControllerStandIn::TakeSignInResult(const SignInResultModel& result) {
  lastSignInResult_ = result;
  LogCall("UpdateFromGSResponce");
}

}  // namespace Tamvire::Game::Controllers
