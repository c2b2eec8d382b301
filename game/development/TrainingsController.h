#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "data/records/SignInResultModel.h"
#include "data/records/development/ClubEventsListDto.h"
#include "engine/events/LifetimeToken.h"
#include "engine/types/DateTime.h"
#include "engine/types/Guid.h"
#include "game/development/TrainingCountdown.h"
#include "shell/controllers/ICheckMessages.h"
#include "shell/controllers/IGSResponceHandler.h"
#include "shell/controllers/IGameController.h"

namespace Tamvire::Game::Controllers {

class EPSController;
class TeamController;

// The client's copy of the club's trainings (club events to the server): the
// trainings still to do (the running one among them), the finished ones whose
// effects still run, the running training and its countdown. It starts and
// finishes trainings, completes them all for gold and regenerates the list;
// every rule and price stays the server's. The hub's completion message moves
// the running training into the effects; an expired effect reloads the squad
// unless it belongs to the burst that follows a resume. Main thread only.
class TrainingsController final : public IGameController,
                                  public IGSResponceHandler,
                                  public ICheckMessages,
                                  public engine::LifetimeToken {
 public:
  using ClubEventDto = BrelloqDraskel::Data::DataModels::ClubEventDto;
  using ClubEventEffectDto = BrelloqDraskel::Data::DataModels::ClubEventEffectDto;
  using ClubEventsListDto = BrelloqDraskel::Data::DataModels::ClubEventsListDto;
  using SignInResultModel = BrelloqDraskel::Data::ResultModels::SignInResultModel;
  using Training = std::shared_ptr<ClubEventDto>;
  using Trainings = std::vector<Training>;
  using Callback = std::function<void()>;
  using ResultCallback = std::function<void(bool)>;

  static constexpr std::string_view UpdateTrainingsEvent = "TrainingsController.updateTrainingsEvent";
  static constexpr std::string_view ForceUpdateTrainingsEvent = "TrainingsController.ForceupdateTrainingsEvent";
  static constexpr std::string_view UpdateTrainingsListEvent = "TrainingsController.UpdateTrainingsListEvent";
  static constexpr std::string_view OnTrainingsListRefreshComplete =
      "TrainingsController.OnTrainingsListRefreshComplete";
  static constexpr std::string_view TacticalSchemesRefreshEvent = "TacticalSchemesView.Refresh";
  static constexpr std::string_view GameUnpausedEvent = "gameUnpaused";
  static constexpr std::string_view EffectEndMessage = "TRAINING_EFFECT_END_MSG";
  static constexpr std::string_view UpgradeCompleteMessage = "TRAINING_UPGRADE_COMPLETE";

  TrainingsController() = default;
  ~TrainingsController() override;
  TrainingsController(const TrainingsController&) = delete;
  TrainingsController& operator=(const TrainingsController&) = delete;

  void Initialize(IGameRoot* root) override;
  // Marks the list stale: the next refresh asks the server.
  void Reset() override { needRefresh_ = true; }
  void UpdateFromGSResponce(const SignInResultModel&) override {}
  bool CanCheckMessage(const std::string& msgType, const data::json::ValueRecord& data) override;
  void CheckMessage(const data::json::ValueRecord& msgData, const std::string& msgCode) override;
  // Stops listening to the bus and the hub; the destructor does it too.
  void Dispose();

  const Trainings& AvailableClubEvents() const { return available_; }
  const Trainings& CurrentEffects() const { return currentEffects_; }
  const Training& GetCurrentUpgrade() const { return currentUpgrade_; }
  int TrainingsCount() const { return trainingsCount; }
  int RefreshCount() const { return refreshCount_; }
  const engine::DateTime& NextGenerateTrainingsTime() const { return nextGenerateTrainingsTime_; }
  bool NeedRefresh() const { return needRefresh_; }
  // The countdown of a training this controller started; null for others.
  TrainingCountdown* Countdown(const engine::Guid& id) const;

  // The number of available trainings, the running one included; the home
  // navigation bar shows it.
  int trainingsCount = 0;

  // Asks for the list when the next set is due, the list is stale or the
  // list is regenerated for gold; otherwise calls back at once. The callback
  // runs after a failed request too. `current` is not read.
  void RefreshTrainings(bool refreshForGold, Callback callback, bool isBackground);
  void RefreshTrainings(bool refreshForGold, bool current, Callback callback, bool isBackground);
  // Running trainings first, the server's order otherwise.
  void OrderEvents();
  void StartTraining(const engine::Guid& uid, bool fast, bool instant, ResultCallback callback);
  // Finishes the running training for gold; calls back false without one.
  void EndTrainingsUpgrade(ResultCallback callback);
  void BatchInstantTraining(ResultCallback callback);
  // An expired effect: drops the current-effect training with that Id, or
  // ends the effect with that Id and drops its training once none of its
  // effects has time left. No match changes nothing.
  void EndEffect(const ClubEventEffectDto& effect);

  // The list processing, for the answers and for tests.
  void ProcessList(const ClubEventsListDto& list);
  // The hub messages.
  void OnCompleteTraining(std::shared_ptr<ClubEventDto> message);
  void OnEffectExpired(std::shared_ptr<ClubEventEffectDto> message);
  void OnGameUnpaused();

  // The real-time clock of the resume window, in seconds; tests replace it.
  void RealTimeSource(std::function<double()> source) { realTime_ = std::move(source); }

 private:
  void MoveCurrentToEffects();
  void StartCountdown(const Training& training);
  void ShowNotEnoughGold(const std::vector<std::string>& codes) const;
  void ReloadSquad();
  void MarkStaleWithWarning(std::string_view what);
  double RealTime() const;

  IGameRoot* root_ = nullptr;
  TeamController* team_ = nullptr;
  EPSController* epsController_ = nullptr;
  Trainings available_;
  Trainings currentEffects_;
  Training currentUpgrade_;
  std::unordered_map<engine::Guid, std::unique_ptr<TrainingCountdown>> countdowns_;
  int refreshCount_ = 0;
  engine::DateTime nextGenerateTrainingsTime_;
  bool needRefresh_ = true;
  double justUnPause_ = 0;
  bool subscribed_ = false;
  std::function<double()> realTime_;
};

}  // namespace Tamvire::Game::Controllers
