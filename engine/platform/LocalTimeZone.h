#pragma once

#include <chrono>
#include <string>

namespace engine {

// The process's local time zone (TZ, else the system's). Tests pin it by
// setting TZ and calling Refresh().
class LocalTimeZone {
 public:
  // The zone name: "Europe/Moscow", or "UTC" when the system names none.
  static std::string Id();
  // The standard (non-summer) offset from UTC.
  static std::chrono::seconds BaseUtcOffset();
  // The offset in force at `when`.
  static std::chrono::seconds UtcOffset(std::chrono::system_clock::time_point when);
  // "(UTC+03:00) Europe/Moscow", "(UTC-05:00) America/New_York": the part
  // between the brackets is always "UTC" with a signed hh:mm offset.
  static std::string DisplayName();
  // Re-reads TZ after it was changed.
  static void Refresh();
};

}  // namespace engine
