/*
 * Keeps server time in two static clocks, one stepping in whole seconds and one following every
 * frame, and turns times and durations into text. Update drives both clocks and raises the tick
 * events, while TimeStamp(value) sets them to the same moment. The time-left methods measure
 * against these clocks, but the date-time overload of GetGameTimeString uses the device's clock.
 * Unit texts come from the locale manager, so results depend on the current language.
 */
#include "toolkit/timer/GameTimer.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/text/CultureInfo.h"
#include "engine/text/DateTimeFormatter.h"
#include "engine/text/Rounding.h"
#include "toolkit/events/EventsManager.h"
#include "toolkit/locale/LocaleManager.h"

using ZRTools::EventsSystem::EventsManager;
using ZRTools::Localization::LocaleManager;

std::int64_t GameTimer::timeStamp_ = 0;
double GameTimer::timeStampDouble_ = 0;
// Seconds left until the next tick; it drops below zero when a frame runs past it.
float GameTimer::tick_ = 1.0F;
int GameTimer::minutesTick_ = 0;

namespace {

constexpr std::int64_t kMinute = 60;
constexpr std::int64_t kHour = 3600;
constexpr std::int64_t kDay = 86400;
constexpr std::int64_t kWeek = 604800;
constexpr std::int64_t kMonth = 2592000;

// A number followed directly by the text of a unit key: "5s".
std::string Part(std::int64_t value, std::string_view key) {
  return std::to_string(value) + LocaleManager::Instance().GetText(key);
}

std::string Seconds(std::int64_t value) { return Part(value, "game.common.sec"); }
std::string Minutes(std::int64_t value) { return Part(value, "game.common.min"); }
std::string Hours(std::int64_t value) { return Part(value, "game.common.hour"); }

// The plural key for the number, its text formatted with the number.
std::string Plural(std::int64_t value, std::string_view one, std::string_view few, std::string_view many) {
  const std::string key = LocaleManager::Numeral(value, one, few, many);
  return LocaleManager::Instance().GetText(key, {value});
}

std::string Days(std::int64_t value) {
  return Plural(value, "game.common.1day", "game.common.2days", "game.common.5days");
}
std::string Weeks(std::int64_t value) {
  return Plural(value, "game.common.1week", "game.common.2week", "game.common.5week");
}
std::string Months(std::int64_t value) {
  return Plural(value, "game.common.1month", "game.common.2month", "game.common.5month");
}

// Only bus events pass through this check; the engine events are invoked directly.
void RaiseIfHeard(std::string_view name) {
  EventsManager& bus = EventsManager::Instance();
  if (bus.HasEventType(name)) bus.Call(name);
}

}  // namespace

std::int64_t GameTimer::TimeStamp() { return timeStamp_; }

void GameTimer::TimeStamp(std::int64_t value) {
  timeStamp_ = value;
  timeStampDouble_ = static_cast<double>(value);
}

void GameTimer::Update(float deltaSeconds) {
  tick_ -= deltaSeconds;
  timeStampDouble_ += deltaSeconds;
  // With tick_ at 1, a frame of 2.5 s leaves -1.5: one tick follows and tick_ becomes -0.5, so the
  // next frame ticks again. The fractional clock has taken the whole 2.5 s at once.
  if (tick_ > 0.0F) return;
  // Advanced before any event is raised, so listeners already read the new second.
  timeStamp_ += 1;
  tick_ += 1.0F;
  RaiseIfHeard(TikTakSecondEvent);
  OnSecondsChanged().Invoke();
  minutesTick_ += 1;
  if (minutesTick_ % 20 == 0) RaiseIfHeard(TikTak20SecondsEvent);
  // The 60th second is also a multiple of 20, so both bus events are raised, the 20-second one
  // first. The counter then restarts and stays below 60 between ticks.
  if (minutesTick_ % 60 == 0) {
    RaiseIfHeard(TikTakMinuteEvent);
    minutesTick_ = 0;
    OnMinutesChanged().Invoke();
  }
}

engine::Event<>& GameTimer::OnSecondsChanged() {
  // Created on first use, so a listener can be added even while other static objects are being
  // initialised.
  static engine::Event<> event;
  return event;
}

engine::Event<>& GameTimer::OnMinutesChanged() {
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

engine::DateTime GameTimer::ToDateTime(double unixTimeStamp) {
  return engine::DateTime::UnixEpoch().AddSeconds(unixTimeStamp).ToLocalTime();
}

engine::DateTime GameTimer::ToDateTime(std::int64_t unixTimeStamp) {
  return engine::DateTime::FromUnixTimeSeconds(unixTimeStamp).ToLocalTime();
}

engine::DateTime GameTimer::GetUtcDateTime() {
  return engine::DateTime::UnixEpoch().AddSeconds(timeStampDouble_);
}

engine::DateTime GameTimer::GetLocalDateTime() { return GetUtcDateTime().ToLocalTime(); }

std::int64_t GameTimer::ToUnixTimeStamp(const engine::DateTime& dateTime) {
  // Only a date-time marked as local is converted; one of any other kind is taken as UTC already.
  const engine::DateTime utc =
      dateTime.Kind() == engine::DateTimeKind::Local ? dateTime.ToUniversalTime() : dateTime;
  const std::int64_t ticks = utc.Ticks() - engine::DateTime::UnixEpochTicks;
  // Integer division cuts towards zero, so half a second before the epoch gives 0, not -1.
  return ticks / engine::TimeSpan::TicksPerSecond;
}

std::string GameTimer::GetServerTimeString() {
  const auto text =
      engine::DateTimeFormatter::Format(ToDateTime(timeStamp_), "MM/dd/yyyy HH:mm:ss",
                                        engine::CultureInfo::InvariantCulture().DateTimeFormat());
  return text.value_or(std::string());
}

std::string GameTimer::GetGameTimeString(std::int64_t seconds) {
  if (seconds < 0) seconds = 0;
  const std::string secondsPart = seconds % kMinute != 0 ? Seconds(seconds % kMinute) : std::string();
  if (seconds < kMinute) return Seconds(seconds);
  if (seconds < kHour) return Minutes(seconds / kMinute) + " " + secondsPart;
  // Below a day, a zero seconds part is left out but the space before it stays: 3600 gives one
  // hour, zero minutes and a trailing space.
  if (seconds < kDay)
    return Hours(seconds / kHour) + " " + Minutes(seconds % kHour / kMinute) + " " + secondsPart;
  if (seconds < kWeek) return Days(seconds / kDay) + " " + Hours(seconds % kDay / kHour);
  // Exactly 30 days still counts as weeks and gives 4; one second more gives 1 month.
  if (seconds <= kMonth) return Weeks(seconds / kWeek);
  // Halves go to the even number: 75 days is 2.5 and gives 2 months, 105 days is 3.5 and gives 4.
  const double months =
      engine::Rounding::HalfToEven(static_cast<double>(seconds) / static_cast<double>(kMonth));
  return Months(static_cast<std::int64_t>(months));
}

std::string GameTimer::GetGameTimeStringLong(std::int64_t seconds) {
  if (seconds < 0) seconds = 0;
  if (seconds < kDay) return GetGameTimeString(seconds);
  std::string text = Part(seconds / kDay, "game.common.day");
  const std::int64_t hours = seconds % kDay / kHour;
  const std::int64_t minutes = seconds % kHour / kMinute;
  if (hours == 0 && minutes == 0) return text;
  // Zero hours are still written when minutes follow: one day and five minutes reads as day, 0
  // hours, 5 minutes.
  text += " " + Hours(hours);
  if (minutes != 0) text += " " + Minutes(minutes);
  return text;
}

std::string GameTimer::GetGameTimeString(const engine::DateTime& dateTime) {
  const engine::DateTime end =
      dateTime.Kind() == engine::DateTimeKind::Local ? dateTime.ToUniversalTime() : dateTime;
  const engine::TimeSpan span = end - engine::DateTime::UtcNow();
  const int days = span.Days();
  if (days >= 7 && days <= 30) return Weeks(days / 7);
  // Whole months are cut off here, not rounded as in the seconds overload: 59 days gives 1 month.
  if (days > 30) return Months(days / 30);
  if (days >= 1) return Days(days) + " " + Hours(span.Hours()) + " ";
  const std::string hours = span.Hours() > 0 ? Hours(span.Hours()) : std::string();
  const std::string minutes = span.Minutes() > 0 ? Minutes(span.Minutes()) : std::string();
  const std::string secondsPart = span.Seconds() > 0 ? Seconds(span.Seconds()) : std::string();
  // A part at 0 or below is empty but both separating spaces remain, so a span already over gives
  // just two spaces.
  return hours + " " + minutes + " " + secondsPart;
}

void GameTimer::SetActiveIfNeed(engine::GameObject* object, bool isActive) {
  if (object != nullptr && object->activeSelf() != isActive) object->SetActive(isActive);
}

void GameTimer::ResetForTests() {
  timeStamp_ = 0;
  timeStampDouble_ = 0;
  tick_ = 1.0F;
  minutesTick_ = 0;
  OnSecondsChanged().RemoveAll();
  OnMinutesChanged().RemoveAll();
}
