/*
 * Counts a training down on the shared one-second timer event, from StartUpgradeTimer through Tick
 * to Stop. Each instance runs once, because `started_` is not cleared again.
 */
#include "game/development/TrainingCountdown.h"

#include "engine/events/Delegate.h"
#include "engine/log/Log.h"
#include "toolkit/timer/GameTimer.h"

namespace Tamvire::Game::Controllers {

TrainingCountdown::TrainingCountdown(std::shared_ptr<ClubEventDto> training, std::function<void()> onEnded)
    : training_(std::move(training)), onEnded_(std::move(onEnded)) {}

// The timer event outlives this object, so the delegate with the bare `this` must be removed.
TrainingCountdown::~TrainingCountdown() { Stop(); }

std::int64_t TrainingCountdown::SecondsLeft(const ClubEventDto& training) {
  if (!training.EndEventTime) return 0;
  return GameTimer::TimeLeftSeconds(GameTimer::ToUnixTimeStamp(*training.EndEventTime));
}

void TrainingCountdown::StartUpgradeTimer() {
  if (!training_ || !training_->EndEventTime || SecondsLeft(*training_) <= 0 || started_) return;
  engine::Log::Info("-Upgrade timer started!");
  started_ = true;
  completed_ = false;
  GameTimer::OnSecondsChanged().Add(engine::MakeDelegate(this, &TrainingCountdown::Tick));
  // Set before the first Tick, because Stop does nothing while this is false.
  subscribed_ = true;
  Tick();
}

// Leaves the subscription alone: the next tick finds 0 seconds left and ends the countdown.
void TrainingCountdown::EndUpgrade() {
  if (training_) training_->EndEventTime.reset();
}

engine::Event<std::int64_t>& TrainingCountdown::OnTimerLeftSecondsEvent() {
  if (!leftSeconds_) leftSeconds_ = std::make_unique<engine::Event<std::int64_t>>();
  return *leftSeconds_;
}

void TrainingCountdown::Tick() {
  // Without the event even the end goes unnoticed until someone reads it.
  if (!leftSeconds_) return;
  const std::int64_t left = training_ ? SecondsLeft(*training_) : 0;
  if (left > 0) {
    leftSeconds_->Invoke(left);
    return;
  }
  // Listeners get the final 0 before their event is dropped.
  leftSeconds_->Invoke(0);
  Stop();
  completed_ = true;
  leftSeconds_.reset();
  if (onEnded_) onEnded_();
}

void TrainingCountdown::Stop() {
  if (!subscribed_) return;
  subscribed_ = false;
  GameTimer::OnSecondsChanged().Remove(engine::MakeDelegate(this, &TrainingCountdown::Tick));
}

}  // namespace Tamvire::Game::Controllers
