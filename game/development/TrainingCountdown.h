#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "data/records/development/ClubEventsListDto.h"
#include "engine/events/Event.h"
#include "engine/events/LifetimeToken.h"

namespace Tamvire::Game::Controllers {

// The client-side countdown of one running training: the record itself stays
// a plain record, the controller keeps one of these per training it starts.
// The seconds-left event exists only once someone has read it; until then a
// tick publishes nothing. When no second is left the countdown stops, drops
// the event and its listeners and raises "TrainingsController.ForceupdateTrainingsEvent"
// through `onEnded`. Main thread only.
class TrainingCountdown final : public engine::LifetimeToken {
 public:
  using ClubEventDto = BrelloqDraskel::Data::DataModels::ClubEventDto;

  TrainingCountdown(std::shared_ptr<ClubEventDto> training, std::function<void()> onEnded);
  ~TrainingCountdown();
  TrainingCountdown(const TrainingCountdown&) = delete;
  TrainingCountdown& operator=(const TrainingCountdown&) = delete;

  // Starts counting when the training has an end with seconds left and the
  // countdown is not running yet; logs "-Upgrade timer started!" and runs one
  // tick at once.
  void StartUpgradeTimer();
  // Clears the training's end.
  void EndUpgrade();
  // The seconds-left event, created on the first read.
  engine::Event<std::int64_t>& OnTimerLeftSecondsEvent();

  bool Started() const { return started_; }
  bool Completed() const { return completed_; }
  const std::shared_ptr<ClubEventDto>& Training() const { return training_; }

  // Seconds left until the training's end by the server clock; 0 without an end.
  static std::int64_t SecondsLeft(const ClubEventDto& training);

 private:
  void Tick();
  void Stop();

  std::shared_ptr<ClubEventDto> training_;
  std::function<void()> onEnded_;
  std::unique_ptr<engine::Event<std::int64_t>> leftSeconds_;
  bool started_ = false;
  bool completed_ = false;
  bool subscribed_ = false;
};

}  // namespace Tamvire::Game::Controllers
