#include "shell/controllers/ControllerStandIn.h"

#include <utility>

#include "engine/log/Log.h"

namespace Tamvire::Game::Controllers {

void ControllerStandIn::Initialize(IGameRoot* root) {
  root_ = root;
  LogCall("Initialize");
}

void ControllerStandIn::LogCall(std::string_view operation) const {
  engine::Log::Info("{}.{} (stand-in)", name_, operation);
}

void ControllerStandIn::Record(std::string_view operation, const engine::Guid& id,
                               std::function<void(bool)> answer) {
  LogCall(operation);
  // The id is copied and the callback moved in; repeated calls are appended in order, without
  // merging duplicates.
  calls_.push_back({std::string(operation), id, std::move(answer)});
}

void ControllerStandIn::Record(std::string_view operation, const engine::Guid& id, std::function<void()> onSuccess) {
  // The bool parameter makes this call select the other overload instead of recursing. An empty
  // onSuccess is skipped, since invoking it would throw.
  Record(operation, id, [onSuccess = std::move(onSuccess)](bool success) {
    if (success && onSuccess) onSuccess();
  });
}

void ControllerStandIn::TakeSignInResult(const SignInResultModel& result) {
  // Stores a copy, replacing any earlier result, so the caller's object may go away.
  lastSignInResult_ = result;
  LogCall("UpdateFromGSResponce");
}

}  // namespace Tamvire::Game::Controllers
