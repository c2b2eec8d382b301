#pragma once

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "data/json/ValueRecord.h"
#include "data/records/SignInResultModel.h"
#include "data/records/older/TournamentDataModel.h"
#include "game/competitions/TournamentBattleModel.h"
#include "game/competitions/TournamentCupSettingsModel.h"
#include "game/competitions/TournamentHistoryModel.h"
#include "shell/controllers/ICheckMessages.h"
#include "shell/controllers/IGSResponceHandler.h"
#include "shell/controllers/IGameController.h"

namespace Tamvire::Game::Controllers {

class IGameRoot;
class TeamController;

using Models::TournamentBattleModel;
using Models::TournamentBattleStates;

// The older player-created cups. Only the cup types of the sign-in reach
// it: no request or hub message serves these cups, so the operations that
// would ask the server do nothing or log "todo: fix this" (some then call
// back, so their callers go on as if data had arrived). The home navigation
// bar reads CountCups (always 0) and CurrentPlayCup (set only by
// CreateNewCup). Main thread only.
class TournamentBattleController final : public IGameController, public ICheckMessages, public IGSResponceHandler {
 public:
  using Callback = std::function<void()>;
  using SignInResultModel = BrelloqDraskel::Data::ResultModels::SignInResultModel;
  using TournamentDataModel = BrelloqDraskel::Data::DataModels::TournamentDataModel;

  static constexpr std::string_view CupStateChangedEvent = "TournamentBattleController.cupStateChangedEvent";
  static constexpr std::string_view CupPlayersChangedEvent = "TournamentBattleController.cupPlayersChangedEvent";
  static constexpr std::string_view CupStartedEvent = "TournamentBattleController.cupStartedEvent";
  static constexpr std::string_view CupWinnerEvent = "TournamentBattleController.cupWinnerEvent";
  static constexpr std::string_view CupLooseEvent = "TournamentBattleController.cupLooseEvent";
  static constexpr std::string_view CupExpiredEvent = "TournamentBattleController.cupExpiredEvent";
  static constexpr std::string_view CupRoundCompleteEvent = "TournamentBattleController.cupRoundCompleteEvent";
  static constexpr std::string_view CupsCountChanged = "TournamentBattleController.cupsCountChanged";
  static constexpr std::string_view NotEnoughEffectiveForCupEvt =
      "TournamentBattleController.NotEnoughEffectiveForCupEvt";
  static constexpr std::string_view kTodo = "todo: fix this";

  void Initialize(IGameRoot* root) override;
  void Reset() override { needUpdateCupsHistory_ = true; }
  // Replaces the cup types when the sign-in carries the list; keeps them otherwise.
  void UpdateFromGSResponce(const SignInResultModel& scriptData) override;

  bool CanCheckMessage(const std::string& msgType, const data::json::ValueRecord& data) override;
  void CheckMessage(const data::json::ValueRecord&, const std::string&) override {}

  void GetCupsAvailable(const Callback& callback);
  void GetTournamentsInfo(const Callback&, bool) {}
  void GetCupSettings(const Callback& callback);
  void GetCupsHistoryData(const Callback& callback);
  // Takes the model as the current cup when the club is free; sends
  // nothing and never calls back.
  void CreateNewCup(std::shared_ptr<TournamentBattleModel> model, const Callback& callback);
  void ParticipateCup(const std::string& cupId, const Callback& callback);
  void CancelCupTournament(const Callback&) {}
  void AddEffectiveAds(const Callback& callback);
  void GetOnlyEffective(const Callback& callback);
  bool IsCanPlayOrCreateCupNow() const;

  // Handlers of pushed cup messages; no hub event is connected to them.
  void WSChatOnOnFinishTournamentMessage(const TournamentDataModel& obj);
  void WSChatOnOnCancelTournamentMessage(const TournamentDataModel& obj);
  void WSChatOnOnChangeTournamentsCountMessage();
  void WSChatOnOnChangeTournamentPlayersCountMessage();
  void WSChatOnOnFinishTournamentRoundMessage();

  const std::shared_ptr<std::vector<std::shared_ptr<TournamentBattleModel>>>& AvailableCups() const {
    return availableCups_;
  }
  const std::shared_ptr<TournamentBattleModel>& CurrentPlayCup() const { return currentPlayCup_; }
  const std::shared_ptr<Models::TournamentHistoryModel>& CupsHistoryModel() const { return cupsHistoryModel_; }
  const std::shared_ptr<Models::TournamentCupSettingsModel>& CupSettingsModel() const { return cupSettingsModel_; }
  // Nothing in this client sets the settings; tests hold some through this.
  void CupSettingsModel(std::shared_ptr<Models::TournamentCupSettingsModel> value) {
    cupSettingsModel_ = std::move(value);
  }
  // Nothing in this client writes these two but CreateNewCup; the setters
  // let tests stand for a connected server.
  void CurrentPlayCup(std::shared_ptr<TournamentBattleModel> value) { currentPlayCup_ = std::move(value); }
  int CountCups() const { return countCups_; }
  void CountCups(int value) { countCups_ = value; }
  float CurrentEffective() const { return currentEffective_; }

 private:
  IGameRoot* root_ = nullptr;
  TeamController* team_ = nullptr;
  bool needUpdateCupsHistory_ = true;
  std::shared_ptr<std::vector<std::shared_ptr<TournamentBattleModel>>> availableCups_;
  std::shared_ptr<TournamentBattleModel> currentPlayCup_;
  std::shared_ptr<Models::TournamentCupSettingsModel> cupSettingsModel_;
  int countCups_ = 0;
  std::shared_ptr<Models::TournamentHistoryModel> cupsHistoryModel_;
  float currentEffective_ = 0;
  std::set<std::string> startedCups_;
  std::set<std::string> completedCups_;
};

}  // namespace Tamvire::Game::Controllers
