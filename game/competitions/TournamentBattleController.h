#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

#include "engine/log/Log.h"
#include "shell/controllers/ControllerStandIn.h"

namespace Tamvire::Game::Controllers {

enum class TournamentBattleStates { Selection = 0, Idle = 1, Started = 2, Complete = 3, Expired = 4, Finished = 5 };

// The cup the team plays in: its state and its server times (Unix seconds
// of the server clock).
struct TournamentBattleModel {
  TournamentBattleStates state = TournamentBattleStates::Selection;
  std::int64_t endPlayTime = 0;
  std::int64_t endExpiryTime = 0;
  int expiryTimeSeconds = 0;
  int roundTimeSeconds = 0;
  int totalSteps = 0;

  int GetTotalPlayTimeSeconds() const { return roundTimeSeconds * totalSteps; }
};

// Stands in for the controller of tournament battles (cups) until that
// feature is built: it holds the count of available cups and the cup being
// played, which nothing but tests sets.
class TournamentBattleController final : public ControllerStandIn,
                                         public StandInResponceHandler<TournamentBattleController>,
                                         public StandInMessageChecker<TournamentBattleController> {
 public:
  static constexpr std::string_view CupStateChangedEvent = "TournamentBattleController.cupStateChangedEvent";
  static constexpr std::string_view CupsCountChangedEvent = "TournamentBattleController.cupsCountChanged";

  TournamentBattleController() : ControllerStandIn("TournamentBattleController") {}

  int countCups = 0;
  std::shared_ptr<TournamentBattleModel> currentPlayCup;

  // Asks nothing: the available cups stay as they are, and the callback runs at once.
  void GetCupsAvailable(const std::function<void()>& callback) {
    engine::Log::Error("TournamentBattleController.GetCupsAvailable: the cups list is not requested");
    if (callback) callback();
  }
};

}  // namespace Tamvire::Game::Controllers
