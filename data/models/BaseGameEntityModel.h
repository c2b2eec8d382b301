#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "data/models/IBaseGameEntityModel.h"
#include "engine/types/DateTime.h"

namespace Tamvire::Game::Models::Base {

// The base of the client models of things upgraded over time (staff,
// equipment). It owns the upgrade countdown: once started it ticks on the
// game clock's second event, reports the seconds left and, at zero, stops and
// calls OnEndTimer. Main thread only.
//
// The countdown subscribes this object to the clock, so the model must stay
// at one address while it runs; it is neither copied nor moved, and its
// destruction stops a running countdown.
class BaseGameEntityModel : public IBaseGameEntityModel {
 public:
  explicit BaseGameEntityModel(Base::EntityType entityType);
  ~BaseGameEntityModel() override;
  BaseGameEntityModel(const BaseGameEntityModel&) = delete;
  BaseGameEntityModel& operator=(const BaseGameEntityModel&) = delete;

  Base::EntityType EntityType() const override { return entityType_; }
  // Starts the countdown unless one is running or no time is left; the first
  // tick runs at once.
  bool StartUpgradeTimer() override;
  bool UpgradeTimerComplete() const override { return upgradeTimerComplete_; }
  engine::Event<>& OnModelChangedEvent() override;
  // A stopped countdown discards this event with its listeners, so a page
  // asks for it again before the next countdown.
  TimerLeftSecondsEvent& OnTimerLeftSecondsEvent() override;
  // Called when a countdown runs out.
  virtual void OnEndTimer() {}
  // The end of the running upgrade; none in the base.
  virtual std::optional<engine::DateTime> EndUpgradeTime() const { return std::nullopt; }
  // Whole seconds from the server time to EndUpgradeTime, 0 without one.
  std::int64_t EndUpgradeTimeSeconds() const override;
  std::int32_t UpgradeTimeSeconds() const override { return 0; }
  bool IsUpgrading() const override { return EndUpgradeTime().has_value(); }
  // Stops a countdown that is no longer needed and raises the model-changed
  // event. A null record is handled like any other.
  void Parse(const data::json::ValueRecord& data) override;

  // The owning controller calls this after it refreshed the model's data.
  void Update();

 private:
  void OnTick();
  void StopTimer();
  void StopIfNoLongerUpgrading();

  Base::EntityType entityType_;
  bool upgradeTimerComplete_ = false;
  std::shared_ptr<engine::Event<>> onModelChangedEvent_;
  bool upgradeStarted_ = false;
  std::shared_ptr<TimerLeftSecondsEvent> onTimerLeftSecondsEvent_;
};

}  // namespace Tamvire::Game::Models::Base
