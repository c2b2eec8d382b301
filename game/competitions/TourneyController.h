#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "data/json/ValueRecord.h"
#include "data/records/SignInResultModel.h"
#include "engine/core/Timers.h"
#include "engine/events/LifetimeToken.h"
#include "game/competitions/TourneyModel.h"
#include "shell/controllers/ICheckMessages.h"
#include "shell/controllers/IGSResponceHandler.h"
#include "shell/controllers/IGameController.h"

namespace Tamvire::Game::Controllers {

class IGameRoot;

// The older tourneys by class. Nothing loads a tourney in this client (the
// loading operations only log), so CurrentTourney and LastTourney stay null;
// the journal's two tourney codes still raise the event and the cups-created
// popup. Main thread only.
class TourneyController final : public IGameController,
                                public ICheckMessages,
                                public IGSResponceHandler,
                                public engine::LifetimeToken {
 public:
  using Callback = std::function<void()>;

  // Payload: the class as a RankTypeEnum value; All (10000) when the message names none.
  static constexpr std::string_view TourneyCurrentChanged = "Tourneys.tourneyCurrentUpdated";
  static constexpr std::string_view kCurrentUpdate = "TOURNEY_CURRENT_UPDATE";
  static constexpr std::string_view kCupsCreated = "TOURNEY_CUPS_CREATED";
  // Real seconds between the cups-created message and its popup.
  static constexpr float kCupsCreatedDelay = 2.0f;

  TourneyController() = default;
  TourneyController(const TourneyController&) = delete;
  TourneyController& operator=(const TourneyController&) = delete;
  ~TourneyController() override { Dispose(); }

  void Initialize(IGameRoot* root) override { root_ = root; }
  void Reset() override { needUpdateTourney_ = true; }
  void Dispose() {}
  void UpdateFromGSResponce(const BrelloqDraskel::Data::ResultModels::SignInResultModel&) override {}

  bool CanCheckMessage(const std::string& msgType, const data::json::ValueRecord& data) override;
  void CheckMessage(const data::json::ValueRecord& msgData, const std::string& msgCode) override;

  void LoadInfoCurrentTourney(const Callback& callback, int classTourney);
  void LoadInfoLastTourney(const Callback& callback, int classTourney);
  void LoadLeaderBoard(const Callback&, int) {}

  const std::shared_ptr<Models::TourneyModel>& CurrentTourney() const { return currentTourney_; }
  const std::shared_ptr<Models::TourneyModel>& LastTourney() const { return lastTourney_; }
  bool NeedUpdateTourney() const { return needUpdateTourney_; }
  void NeedUpdateTourney(bool value) { needUpdateTourney_ = value; }

 private:
  void ShowCupsCreated();

  IGameRoot* root_ = nullptr;
  std::shared_ptr<Models::TourneyModel> currentTourney_;
  std::shared_ptr<Models::TourneyModel> lastTourney_;
  bool needUpdateTourney_ = true;
};

}  // namespace Tamvire::Game::Controllers
