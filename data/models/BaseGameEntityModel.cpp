#include "data/models/BaseGameEntityModel.h"

#include "engine/log/Log.h"
#include "toolkit/timer/GameTimer.h"

namespace Tamvire::Game::Models::Base {

BaseGameEntityModel::BaseGameEntityModel(Base::EntityType entityType) : entityType_(entityType) {}

BaseGameEntityModel::~BaseGameEntityModel() {
  // The clock's event holds this object; it must not outlive the model.
  if (upgradeStarted_)
    GameTimer::OnSecondsChanged().Remove(engine::MakeDelegate(this, &BaseGameEntityModel::OnTick));
}

engine::Event<>& BaseGameEntityModel::OnModelChangedEvent() {
  if (!onModelChangedEvent_) onModelChangedEvent_ = std::make_shared<engine::Event<>>();
  return *onModelChangedEvent_;
}

TimerLeftSecondsEvent& BaseGameEntityModel::OnTimerLeftSecondsEvent() {
  if (!onTimerLeftSecondsEvent_) onTimerLeftSecondsEvent_ = std::make_shared<TimerLeftSecondsEvent>();
  return *onTimerLeftSecondsEvent_;
}

std::int64_t BaseGameEntityModel::EndUpgradeTimeSeconds() const {
  const auto end = EndUpgradeTime();
  if (!end) return 0;
  return GameTimer::TimeLeftSeconds(GameTimer::ToUnixTimeStamp(*end));
}

bool BaseGameEntityModel::StartUpgradeTimer() {
  if (upgradeStarted_ || EndUpgradeTimeSeconds() == 0) return false;
  engine::Log::Info("{}-Upgrade timer started!", data::json::EnumToString(entityType_));
  upgradeTimerComplete_ = false;
  upgradeStarted_ = true;
  GameTimer::OnSecondsChanged().Add(engine::MakeDelegate(this, &BaseGameEntityModel::OnTick));
  OnTick();
  return true;
}

void BaseGameEntityModel::OnTick() {
  const std::int64_t left = EndUpgradeTimeSeconds();
  // A listener may stop the countdown (and so discard the event) while the
  // event runs; the local reference keeps it alive until the call returns.
  const std::shared_ptr<TimerLeftSecondsEvent> event = onTimerLeftSecondsEvent_;
  if (left > 0) {
    if (event) event->Invoke(left);
    return;
  }
  // The countdown ends even when nobody asked for the seconds left, so that
  // it leaves the clock's event and the hook still runs.
  if (event) event->Invoke(0);
  StopTimer();
  OnEndTimer();
}

void BaseGameEntityModel::StopTimer() {
  if (!upgradeStarted_) return;
  upgradeStarted_ = false;
  GameTimer::OnSecondsChanged().Remove(engine::MakeDelegate(this, &BaseGameEntityModel::OnTick));
  upgradeTimerComplete_ = true;
  if (onTimerLeftSecondsEvent_) {
    onTimerLeftSecondsEvent_->RemoveAll();
    onTimerLeftSecondsEvent_.reset();
  }
}

void BaseGameEntityModel::StopIfNoLongerUpgrading() {
  if (!IsUpgrading() && upgradeStarted_) {
    upgradeTimerComplete_ = true;
    StopTimer();
  }
}

void BaseGameEntityModel::Parse(const data::json::ValueRecord& /*data*/) {
  StopIfNoLongerUpgrading();
  OnModelChangedEvent().Invoke();
}

void BaseGameEntityModel::Update() {
  StopIfNoLongerUpgrading();
  OnModelChangedEvent().Invoke();
}

}  // namespace Tamvire::Game::Models::Base
