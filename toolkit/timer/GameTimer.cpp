#include "toolkit/timer/GameTimer.h"

std::int64_t GameTimer::timeStamp_ = 0;
double GameTimer::timeStampDouble_ = 0;
float GameTimer::tick_ = 1.0F;

std::int64_t GameTimer::TimeStamp() { return timeStamp_; }

void GameTimer::TimeStamp(std::int64_t value) {
  timeStamp_ = value;
  timeStampDouble_ = static_cast<double>(value);
}

void GameTimer::Update(float deltaSeconds) {
  tick_ -= deltaSeconds;
  timeStampDouble_ += deltaSeconds;
  if (tick_ > 0.0F) return;
  timeStamp_ += 1;
  tick_ = 1.0F;
  OnSecondsChanged().Invoke();
}

engine::Event<>& GameTimer::OnSecondsChanged() {
  static engine::Event<> event;
  return event;
}

std::int64_t GameTimer::TimeLeftSeconds(std::int64_t endTime) {
  if (endTime < 1) return 0;
  return endTime - timeStamp_;
}

double GameTimer::TimeLeftSecondsDouble(std::int64_t endTime) {
  if (endTime < 1) return 0;
  return static_cast<double>(endTime) - timeStampDouble_;
}

double GameTimer::FixedTimeStampTimeLeft(std::int64_t endTime, std::int64_t fixedTime) {
  if (endTime < 1) return 0;
  return static_cast<double>(endTime - fixedTime);
}

std::int64_t GameTimer::ToUnixTimeStamp(const engine::DateTime& dateTime) {
  const engine::DateTime utc =
      dateTime.Kind() == engine::DateTimeKind::Local ? dateTime.ToUniversalTime() : dateTime;
  const std::int64_t ticks = utc.Ticks() - engine::DateTime::UnixEpochTicks;
  return ticks / engine::TimeSpan::TicksPerSecond;
}
