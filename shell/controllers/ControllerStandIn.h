#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/json/ValueRecord.h"
#include "data/records/SignInResultModel.h"
#include "shell/controllers/ICheckMessages.h"
#include "shell/controllers/IGSResponceHandler.h"
#include "shell/controllers/IGameController.h"
#include "engine/types/Guid.h"

namespace Tamvire::Game::Controllers {

// The common part of the stand-ins that hold each feature controller's place
// in the registry until the feature is built: it keeps what it is handed and
// logs one line per call ("TeamController.Initialize (stand-in)"). An
// operation that would ask the server does not call back. A feature replaces
// its stand-in by the real controller of the same name.
class ControllerStandIn : public IGameController {
 public:
  using SignInResultModel = BrelloqDraskel::Data::ResultModels::SignInResultModel;

  explicit ControllerStandIn(std::string_view name) : name_(name) {}

  void Initialize(IGameRoot* root) override;
  void Reset() override { LogCall("Reset"); }

  IGameRoot* Root() const { return root_; }
  const std::string& Name() const { return name_; }
  // The last sign-in result handed over, if any.
  const std::optional<SignInResultModel>& LastSignInResult() const { return lastSignInResult_; }

  void LogCall(std::string_view operation) const;
  void TakeSignInResult(const SignInResultModel& result);

  // An operation that would have asked the server about a club: its name,
  // the club, and what its caller waits for. The stand-in never answers;
  // `answer(true)` is the success a real controller would call back with.
  struct RecordedCall {
    std::string operation;
    engine::Guid id;
    std::function<void(bool)> answer;
  };
  const std::vector<RecordedCall>& Calls() const { return calls_; }
  // Logs and keeps the call. A callback without an argument runs only for a
  // success, as the real controllers call back only then.
  void Record(std::string_view operation, const engine::Guid& id, std::function<void(bool)> answer);
  void Record(std::string_view operation, const engine::Guid& id, std::function<void()> onSuccess);

 private:
  std::vector<RecordedCall> calls_;
  std::string name_;
  IGameRoot* root_ = nullptr;
  std::optional<SignInResultModel> lastSignInResult_;
};

// The sign-in result interface of a stand-in.
template <class Self>
class StandInResponceHandler : public IGSResponceHandler {
 public:
  void UpdateFromGSResponce(
      const BrelloqDraskel::Data::ResultModels::SignInResultModel& scriptData) override {
    static_cast<Self&>(*this).TakeSignInResult(scriptData);
  }
};

// The journal interface of a stand-in: it takes no message.
template <class Self>
class StandInMessageChecker : public ICheckMessages {
 public:
  void CheckMessage(const data::json::ValueRecord&, const std::string&) override {
    static_cast<Self&>(*this).LogCall("CheckMessage");
  }
  bool CanCheckMessage(const std::string&, const data::json::ValueRecord&) override {
    static_cast<Self&>(*this).LogCall("CanCheckMessage");
    return false;
  }
};

}  // namespace Tamvire::Game::Controllers
