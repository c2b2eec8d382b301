#pragma once

#include <chrono>
#include <compare>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/types/TimeSpan.h"

namespace engine {

enum class DateTimeKind { Unspecified, Utc, Local };
enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

// A calendar date and time: 100-nanosecond ticks since 0001-01-01 00:00:00 and
// a kind telling whether the ticks are UTC, local time or unspecified.
// Comparison and subtraction look at the ticks only, whatever the kind.
// Out-of-range components or arithmetic throw std::out_of_range (a caller's
// mistake); untrusted input goes through TryCreate and ParseIso instead.
class DateTime {
 public:
  static constexpr std::int64_t MaxTicks = 3'652'059LL * TimeSpan::TicksPerDay - 1;
  static constexpr std::int64_t UnixEpochTicks = 719'162LL * TimeSpan::TicksPerDay;

  // The UTC time now, in ticks; replaceable for tests.
  using Clock = std::function<std::int64_t()>;
  // The offset of local time from UTC at a UTC instant (in ticks).
  using ZoneOffset = std::function<TimeSpan(std::int64_t utcTicks)>;

  constexpr DateTime() = default;
  explicit DateTime(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
  DateTime(int year, int month, int day, DateTimeKind kind = DateTimeKind::Unspecified);
  DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond = 0,
           DateTimeKind kind = DateTimeKind::Unspecified);
  static std::optional<DateTime> TryCreate(int year, int month, int day, int hour = 0, int minute = 0,
                                           int second = 0, int millisecond = 0,
                                           DateTimeKind kind = DateTimeKind::Unspecified);

  static DateTime MinValue() { return DateTime(); }
  static DateTime MaxValue() { return DateTime(MaxTicks); }
  static DateTime UnixEpoch() { return DateTime(UnixEpochTicks, DateTimeKind::Utc); }

  static DateTime UtcNow();
  static DateTime Now();
  static DateTime Today();
  // Tests pin the clock and the zone; an empty function restores the default
  // (the system clock; the process time zone).
  static void SetClock(Clock clock);
  static void SetZone(ZoneOffset zone);
  static void SetFixedZone(TimeSpan offset);
  static TimeSpan UtcOffsetAt(DateTime time);

  static DateTime FromUnixTimeSeconds(std::int64_t seconds);
  static DateTime FromUnixTimeMilliseconds(std::int64_t milliseconds);
  // A local or unspecified value is taken as local time and converted first.
  std::int64_t ToUnixTimeSeconds() const;
  std::int64_t ToUnixTimeMilliseconds() const;
  static DateTime FromTimePoint(std::chrono::system_clock::time_point time);
  std::chrono::system_clock::time_point ToTimePoint() const;

  static bool IsLeapYear(int year);
  static int DaysInMonth(int year, int month);
  static DateTime SpecifyKind(DateTime value, DateTimeKind kind) { return DateTime(value.ticks_, kind); }

  std::int64_t Ticks() const { return ticks_; }
  DateTimeKind Kind() const { return kind_; }
  int Year() const;
  int Month() const;
  int Day() const;
  int Hour() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerHour % 24); }
  int Minute() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerMinute % 60); }
  int Second() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerSecond % 60); }
  int Millisecond() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerMillisecond % 1000); }
  int DayOfYear() const;
  engine::DayOfWeek DayOfWeek() const;
  DateTime Date() const { return DateTime(ticks_ - ticks_ % TimeSpan::TicksPerDay, kind_); }
  TimeSpan TimeOfDay() const { return TimeSpan(ticks_ % TimeSpan::TicksPerDay); }

  // An unspecified value is taken as local by ToUniversalTime and as UTC by
  // ToLocalTime, as the runtime the client was designed on does.
  DateTime ToUniversalTime() const;
  DateTime ToLocalTime() const;

  DateTime Add(TimeSpan span) const { return AddTicks(span.Ticks()); }
  DateTime AddTicks(std::int64_t ticks) const;
  DateTime AddMilliseconds(double value) const;
  DateTime AddSeconds(double value) const;
  DateTime AddMinutes(double value) const;
  DateTime AddHours(double value) const;
  DateTime AddDays(double value) const;
  DateTime AddMonths(int months) const;
  DateTime AddYears(int years) const;
  DateTime Subtract(TimeSpan span) const { return AddTicks(-span.Ticks()); }
  TimeSpan Subtract(DateTime other) const { return TimeSpan(ticks_ - other.ticks_); }

  DateTime operator+(TimeSpan span) const { return Add(span); }
  DateTime operator-(TimeSpan span) const { return Subtract(span); }
  TimeSpan operator-(DateTime other) const { return Subtract(other); }
  DateTime& operator+=(TimeSpan span) { return *this = Add(span); }
  DateTime& operator-=(TimeSpan span) { return *this = Subtract(span); }
  bool operator==(const DateTime& other) const { return ticks_ == other.ticks_; }
  std::strong_ordering operator<=>(const DateTime& other) const { return ticks_ <=> other.ticks_; }

  // Round-trip text: "2024-05-01T10:20:30.1234567Z" (UTC), "...+03:00" (local,
  // with the zone's offset at that time), no suffix (unspecified).
  std::string ToIsoString() const;
  // Reads "yyyy-MM-dd", optionally followed by 'T' or ' ' and "HH:mm[:ss[.f...]]"
  // and then "Z" (UTC kind), an offset "+hh:mm", "+hhmm" or "+hh" (converted to
  // local kind) or nothing (unspecified). Digits past the seventh are dropped.
  static std::optional<DateTime> ParseIso(std::string_view text);

 private:
  void Civil(int& year, int& month, int& day) const;
  static std::int64_t LocalToUtcTicks(std::int64_t localTicks);
  static std::int64_t UtcToLocalTicks(std::int64_t utcTicks);

  std::int64_t ticks_ = 0;
  DateTimeKind kind_ = DateTimeKind::Unspecified;
};

}  // namespace engine
