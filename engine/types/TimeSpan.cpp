/*
 * Converts between calendar-like components, floating-point unit counts, text and one signed
 * 64-bit tick count. The floating-point paths meet in Saturate, which clamps to the 64-bit range,
 * while the component constructor throws on overflow and Parse returns nullopt. ToString and Parse
 * mirror each other, so text written by the first reads back to the same ticks, including the
 * minimum value, whose magnitude has no positive signed counterpart.
 */
#include "engine/types/TimeSpan.h"

#include <fmt/format.h>
#include <cmath>
#include <stdexcept>

namespace engine {

namespace {

// Casting a NaN or an out-of-range double to an integer is undefined behaviour, so those inputs
// are settled before the cast.
std::int64_t Saturate(double ticks) {
  if (std::isnan(ticks)) return 0;
  // 2^63 is exactly representable; anything at or past it saturates.
  if (ticks >= 9223372036854775807.0) return INT64_MAX;
  if (ticks <= -9223372036854775808.0) return INT64_MIN;
  return static_cast<std::int64_t>(ticks);
}

// Reads unsigned decimal digits at `pos`; returns false when there are none.
bool ReadNumber(std::string_view text, std::size_t& pos, std::int64_t& value, int& digits) {
  value = 0;
  digits = 0;
  while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
    // Past this bound, ten times the value plus a digit of 9 might not fit, so the read fails
    // before it can overflow.
    if (value > (INT64_MAX - 9) / 10) return false;
    value = value * 10 + (text[pos] - '0');
    ++pos;
    ++digits;
  }
  return digits > 0;
}

}  // namespace

TimeSpan::TimeSpan(int hours, int minutes, int seconds) : TimeSpan(0, hours, minutes, seconds, 0) {}

TimeSpan::TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds) {
  // Whole milliseconds fit a 64-bit count for any int inputs; the ticks may not.
  const std::int64_t ms = ((static_cast<std::int64_t>(days) * 24 + hours) * 60 + minutes) * 60'000 +
                          static_cast<std::int64_t>(seconds) * 1000 + milliseconds;
  // Both quotients truncate toward zero, so a count that passes can be multiplied by
  // TicksPerMillisecond without overflowing.
  if (ms > INT64_MAX / TicksPerMillisecond || ms < INT64_MIN / TicksPerMillisecond) {
    throw std::out_of_range("TimeSpan components out of range");
  }
  ticks_ = ms * TicksPerMillisecond;
}

// std::round sends halves away from zero, and rounding precedes saturation: 1.5 milliseconds times
// 10,000 gives exactly 15,000 ticks.
TimeSpan TimeSpan::FromUnits(double value, double ticksPerUnit) {
  return TimeSpan(Saturate(std::round(value * ticksPerUnit)));
}

TimeSpan TimeSpan::FromMilliseconds(double value) { return FromUnits(value, TicksPerMillisecond); }
TimeSpan TimeSpan::FromSeconds(double value) { return FromUnits(value, TicksPerSecond); }
TimeSpan TimeSpan::FromMinutes(double value) { return FromUnits(value, TicksPerMinute); }
TimeSpan TimeSpan::FromHours(double value) { return FromUnits(value, TicksPerHour); }
TimeSpan TimeSpan::FromDays(double value) { return FromUnits(value, TicksPerDay); }

TimeSpan TimeSpan::operator*(double factor) const {
  return TimeSpan(Saturate(std::round(static_cast<double>(ticks_) * factor)));
}

// Three ticks divided by 2 give 1.5 and round to 2. A zero divisor yields an infinity that
// saturates by sign, or a NaN that becomes zero when the span is zero too.
TimeSpan TimeSpan::operator/(double divisor) const {
  return TimeSpan(Saturate(std::round(static_cast<double>(ticks_) / divisor)));
}

std::string TimeSpan::ToString() const {
  // Work on the magnitude in unsigned arithmetic so MinValue has no overflow.
  const bool negative = ticks_ < 0;
  // Adding 1 before negating keeps the signed step in range: INT64_MIN becomes 2^63 - 1, and the
  // final unsigned + 1 restores 2^63.
  const std::uint64_t magnitude =
      negative ? static_cast<std::uint64_t>(-(ticks_ + 1)) + 1 : static_cast<std::uint64_t>(ticks_);
  const std::uint64_t perDay = TicksPerDay;
  const std::uint64_t days = magnitude / perDay;
  std::uint64_t rest = magnitude % perDay;
  const auto hours = rest / TicksPerHour;
  rest %= TicksPerHour;
  const auto minutes = rest / TicksPerMinute;
  rest %= TicksPerMinute;
  const auto seconds = rest / TicksPerSecond;
  const auto fraction = rest % TicksPerSecond;

  std::string out;
  if (negative) out += '-';
  if (days != 0) out += fmt::format("{}.", days);
  out += fmt::format("{:02}:{:02}:{:02}", hours, minutes, seconds);
  // A second holds 10^7 ticks, so seven padded digits keep the place value: 1.5 seconds prints as
  // "00:00:01.5000000".
  if (fraction != 0) out += fmt::format(".{:07}", fraction);
  return out;
}

std::optional<TimeSpan> TimeSpan::Parse(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  std::size_t pos = 0;
  bool negative = false;
  if (pos < text.size() && text[pos] == '-') {
    negative = true;
    ++pos;
  }
  std::int64_t first = 0;
  int digits = 0;
  if (!ReadNumber(text, pos, first, digits)) return std::nullopt;

  std::int64_t days = 0;
  std::int64_t hours = 0;
  std::int64_t minutes = 0;
  std::int64_t seconds = 0;
  std::int64_t fraction = 0;
  // The first number's meaning depends on what follows it: nothing or '.' makes it days, ':' makes
  // it hours. So "7" is seven days and "7:30" is seven and a half hours.
  if (pos == text.size()) {
    days = first;
  } else {
    if (text[pos] == '.') {
      days = first;
      ++pos;
      if (!ReadNumber(text, pos, hours, digits)) return std::nullopt;
    } else {
      hours = first;
    }
    if (pos >= text.size() || text[pos] != ':') return std::nullopt;
    ++pos;
    if (!ReadNumber(text, pos, minutes, digits) || digits > 2) return std::nullopt;
    if (pos < text.size() && text[pos] == ':') {
      ++pos;
      if (!ReadNumber(text, pos, seconds, digits) || digits > 2) return std::nullopt;
      if (pos < text.size() && text[pos] == '.') {
        ++pos;
        if (!ReadNumber(text, pos, fraction, digits) || digits > 7) return std::nullopt;
        // Scales a short fraction to ticks: ".5" reads as 5 with one digit, and six
        // multiplications make it 5,000,000, half a second.
        for (int i = digits; i < 7; ++i) fraction *= 10;
      }
    }
    if (pos != text.size()) return std::nullopt;
    // Larger units don't carry over, so "24:00" is rejected and must be written "1.00:00".
    if (hours > 23 || minutes > 59 || seconds > 59) return std::nullopt;
  }
  // Sum in unsigned arithmetic: MinValue's magnitude is one past INT64_MAX.
  if (days > INT64_MAX / TicksPerDay) return std::nullopt;
  const std::uint64_t magnitude = static_cast<std::uint64_t>(days) * TicksPerDay +
                                  static_cast<std::uint64_t>(hours * TicksPerHour + minutes * TicksPerMinute +
                                                             seconds * TicksPerSecond + fraction);
  const std::uint64_t limit = static_cast<std::uint64_t>(INT64_MAX) + (negative ? 1 : 0);
  if (magnitude > limit) return std::nullopt;
  // A magnitude of 2^63 doesn't fit the signed type, so it maps straight to INT64_MIN instead of
  // being cast and negated.
  if (negative) return TimeSpan(magnitude == limit ? INT64_MIN : -static_cast<std::int64_t>(magnitude));
  return TimeSpan(static_cast<std::int64_t>(magnitude));
}

}  // namespace engine
