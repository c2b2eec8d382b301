#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/events/Event.h"
#include "engine/types/DateTime.h"

namespace engine {
class GameObject;
}

// The server's clock on the client. The server time arrives as Unix seconds
// (every sign-in, the resume answer, the explicit time request); between two
// settings the frame update advances it and raises the tick events that
// countdowns listen to: every second, every 20 seconds and every minute. It
// also converts between Unix seconds and date-times and writes durations as
// short localised texts. All state is static; main thread only.
class GameTimer {
 public:
  GameTimer() = delete;

  // Bus events, raised without payload and only when they have listeners.
  static constexpr std::string_view TikTakSecondEvent = "tikTakEventSecond";
  static constexpr std::string_view TikTak20SecondsEvent = "tikTakEvent20Seconds";
  static constexpr std::string_view TikTakMinuteEvent = "tikTakEventMinute";

  // The server time in whole seconds, advanced by the one-second tick.
  static std::int64_t TimeStamp();
  // Sets both the whole-second clock and the fractional clock; the tick
  // counters keep running as they were. No checks, no events.
  static void TimeStamp(std::int64_t value);

  // The per-frame step with the frame's duration in seconds. At most one
  // second tick happens per frame. The part of a frame beyond the second is
  // carried into the next second, so the whole-second clock keeps pace with
  // the fractional one: after a long frame the missed ticks follow one per
  // frame. Allocates nothing unless a tick event has listeners.
  static void Update(float deltaSeconds);

  // Raised on every one-second tick and on every minute tick. Listeners are
  // added and removed by delegate identity.
  static engine::Event<>& OnSecondsChanged();
  static engine::Event<>& OnMinutesChanged();

  // 0 when endTime is below 1 (no end set); otherwise endTime minus the
  // whole-second clock, negative once the end has passed.
  static std::int64_t TimeLeftSeconds(std::int64_t endTime);
  // The same against the frame-advanced fractional clock.
  static double TimeLeftSecondsDouble(std::int64_t endTime);
  // 0 when endTime is below 1, otherwise endTime - fixedTime.
  static double FixedTimeStampTimeLeft(std::int64_t endTime, std::int64_t fixedTime);
  static bool IsBiggerThanDay(int seconds) { return seconds > 86399; }

  // The epoch plus the seconds, as local time.
  static engine::DateTime ToDateTime(double unixTimeStamp);
  static engine::DateTime ToDateTime(std::int64_t unixTimeStamp);
  // The epoch plus the fractional clock, in UTC and as local time.
  static engine::DateTime GetUtcDateTime();
  static engine::DateTime GetLocalDateTime();
  // Whole seconds from 1970-01-01 UTC; a local date-time is converted to UTC
  // first and the fraction is cut off.
  static std::int64_t ToUnixTimeStamp(const engine::DateTime& dateTime);
  // The whole-second clock as local time, "MM/dd/yyyy HH:mm:ss" in every culture.
  static std::string GetServerTimeString();

  // Durations in the current language: "5s", "2m 30s", "1h 0m ", "3 days 4h",
  // "2 weeks", "3 months" (the texts come from the locale table).
  static std::string GetGameTimeString(std::int64_t seconds);
  static std::string GetGameTimeStringLong(std::int64_t seconds);
  // The span from the device's UTC time now to `dateTime`.
  static std::string GetGameTimeString(const engine::DateTime& dateTime);

  // Switches the object on or off only when its own active flag differs.
  static void SetActiveIfNeed(engine::GameObject* object, bool isActive);

  // Tests: the clock, the tick counters and the listeners back to the start.
  static void ResetForTests();

 private:
  static std::int64_t timeStamp_;
  static double timeStampDouble_;
  static float tick_;
  static int minutesTick_;
};
