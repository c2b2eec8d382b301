#pragma once

#include <cstdint>

#include "engine/events/Event.h"
#include "engine/types/DateTime.h"

// The server's clock on the client. The server time arrives as Unix seconds
// (sign-in, the explicit time request); between two settings the frame update
// advances it. This is the part the data layer relies on: the clock itself,
// its once-per-second event and the seconds-left reading. The shell completes
// the class with its minute events and duration texts. All state is static;
// main thread only.
class GameTimer {
 public:
  GameTimer() = delete;

  // The server time in whole seconds, advanced by the one-second tick.
  static std::int64_t TimeStamp();
  // Sets both the whole-second clock and the fractional clock; the tick
  // counter keeps running as it was. No checks, no events.
  static void TimeStamp(std::int64_t value);

  // The per-frame step with the frame's duration in seconds. At most one
  // second tick happens per frame, however long the frame; the part of the
  // frame beyond the second is not carried over.
  static void Update(float deltaSeconds);

  // Raised on every one-second tick. Listeners are added and removed by
  // delegate identity.
  static engine::Event<>& OnSecondsChanged();

  // 0 when endTime is below 1 (no end set); otherwise endTime minus the
  // whole-second clock, negative once the end has passed.
  static std::int64_t TimeLeftSeconds(std::int64_t endTime);
  // The same against the frame-advanced fractional clock.
  static double TimeLeftSecondsDouble(std::int64_t endTime);
  // 0 when endTime is below 1, otherwise endTime - fixedTime.
  static double FixedTimeStampTimeLeft(std::int64_t endTime, std::int64_t fixedTime);
  // Whole seconds from 1970-01-01 UTC; a local date-time is converted to UTC
  // first and the fraction is cut off.
  static std::int64_t ToUnixTimeStamp(const engine::DateTime& dateTime);

 private:
  static std::int64_t timeStamp_;
  static double timeStampDouble_;
  static float tick_;
};
