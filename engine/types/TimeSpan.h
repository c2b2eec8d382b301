#pragma once

#include <chrono>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// A signed duration in 100-nanosecond ticks, with the component and total
// accessors and the constant text form "[-][d.]hh:mm:ss[.fffffff]".
class TimeSpan {
 public:
  static constexpr std::int64_t TicksPerMillisecond = 10'000;
  static constexpr std::int64_t TicksPerSecond = TicksPerMillisecond * 1000;
  static constexpr std::int64_t TicksPerMinute = TicksPerSecond * 60;
  static constexpr std::int64_t TicksPerHour = TicksPerMinute * 60;
  static constexpr std::int64_t TicksPerDay = TicksPerHour * 24;

  constexpr TimeSpan() = default;
  constexpr explicit TimeSpan(std::int64_t ticks) : ticks_(ticks) {}
  // Components may be negative or exceed their unit; a total beyond the range
  // throws std::out_of_range.
  TimeSpan(int hours, int minutes, int seconds);
  TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds = 0);

  static constexpr TimeSpan Zero() { return TimeSpan(0); }
  static constexpr TimeSpan MaxValue() { return TimeSpan(INT64_MAX); }
  static constexpr TimeSpan MinValue() { return TimeSpan(INT64_MIN); }

  static constexpr TimeSpan FromTicks(std::int64_t ticks) { return TimeSpan(ticks); }
  // Fractional inputs are rounded to the nearest tick; values beyond the range
  // saturate at MinValue/MaxValue (a NaN gives Zero).
  static TimeSpan FromMilliseconds(double value);
  static TimeSpan FromSeconds(double value);
  static TimeSpan FromMinutes(double value);
  static TimeSpan FromHours(double value);
  static TimeSpan FromDays(double value);

  template <typename Rep, typename Period>
  static TimeSpan FromDuration(std::chrono::duration<Rep, Period> d) {
    return TimeSpan(
        std::chrono::duration_cast<std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>>(d)
            .count());
  }
  std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>> ToDuration() const {
    return std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>(ticks_);
  }

  constexpr std::int64_t Ticks() const { return ticks_; }
  // Components carry the sign of the whole value, as in "-1.02:03:04".
  int Days() const { return static_cast<int>(ticks_ / TicksPerDay); }
  int Hours() const { return static_cast<int>(ticks_ / TicksPerHour % 24); }
  int Minutes() const { return static_cast<int>(ticks_ / TicksPerMinute % 60); }
  int Seconds() const { return static_cast<int>(ticks_ / TicksPerSecond % 60); }
  int Milliseconds() const { return static_cast<int>(ticks_ / TicksPerMillisecond % 1000); }

  double TotalDays() const { return static_cast<double>(ticks_) / TicksPerDay; }
  double TotalHours() const { return static_cast<double>(ticks_) / TicksPerHour; }
  double TotalMinutes() const { return static_cast<double>(ticks_) / TicksPerMinute; }
  double TotalSeconds() const { return static_cast<double>(ticks_) / TicksPerSecond; }
  double TotalMilliseconds() const { return static_cast<double>(ticks_) / TicksPerMillisecond; }

  TimeSpan Duration() const { return TimeSpan(ticks_ < 0 ? -ticks_ : ticks_); }
  TimeSpan Negate() const { return TimeSpan(-ticks_); }

  constexpr TimeSpan operator-() const { return TimeSpan(-ticks_); }
  constexpr TimeSpan operator+(TimeSpan other) const { return TimeSpan(ticks_ + other.ticks_); }
  constexpr TimeSpan operator-(TimeSpan other) const { return TimeSpan(ticks_ - other.ticks_); }
  TimeSpan& operator+=(TimeSpan other) {
    ticks_ += other.ticks_;
    return *this;
  }
  TimeSpan& operator-=(TimeSpan other) {
    ticks_ -= other.ticks_;
    return *this;
  }
  TimeSpan operator*(double factor) const;
  TimeSpan operator/(double divisor) const;
  double operator/(TimeSpan other) const {
    return static_cast<double>(ticks_) / static_cast<double>(other.ticks_);
  }

  constexpr auto operator<=>(const TimeSpan&) const = default;

  // The constant form: "[-][d.]hh:mm:ss[.fffffff]" (1500 minutes -> "1.01:00:00").
  std::string ToString() const;
  // Reads the constant form and its shorter variants ("hh:mm", "d", "d.hh:mm:ss.fff").
  static std::optional<TimeSpan> Parse(std::string_view text);

 private:
  static TimeSpan FromUnits(double value, double ticksPerUnit);
  std::int64_t ticks_ = 0;
};

}  // namespace engine
