/*
 * Converts between a count of 100-nanosecond ticks and calendar dates, Unix times, system clock
 * points and ISO text. Year, month and day are not stored; the day-number helpers in the anonymous
 * namespace work them out from the ticks and back. Conversions between UTC and local time ask a
 * zone function for the offset at a UTC instant. The clock and the zone are process-wide state
 * behind one mutex: readers copy a shared pointer under the lock and call the function after
 * releasing it. Constructors and arithmetic throw when out of range, TryCreate and ParseIso return
 * nullopt, and zone conversions clamp.
 */
#include "engine/types/DateTime.h"

#include <cmath>
#include <ctime>
#include <memory>
#include <mutex>
#include <stdexcept>

#include <fmt/format.h>

namespace engine {

namespace {

// Days from tick zero (0001-01-01) to 1970-01-01. DateTime::UnixEpochTicks is built from the same
// count, so the two must stay equal.
constexpr std::int64_t kDaysTo1970 = 719'162;

// A null pointer means the default source. The functions are held by shared pointer so that a
// reader's copy keeps one alive while a setter replaces it.
struct TimeSources {
  std::mutex mutex;
  std::shared_ptr<const DateTime::Clock> clock;
  std::shared_ptr<const DateTime::ZoneOffset> zone;
};

TimeSources& Sources() {
  static TimeSources sources;
  return sources;
}

std::int64_t SystemUtcTicks() {
  const auto since = std::chrono::system_clock::now().time_since_epoch();
  return kDaysTo1970 * TimeSpan::TicksPerDay +
         std::chrono::duration_cast<std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>>(since)
             .count();
}

// The offset includes daylight saving time, since localtime_r resolves it for this very instant.
// An instant it cannot convert counts as UTC.
TimeSpan ProcessZoneOffset(std::int64_t utcTicks) {
  const std::int64_t seconds = (utcTicks - kDaysTo1970 * TimeSpan::TicksPerDay) / TimeSpan::TicksPerSecond;
  const auto t = static_cast<std::time_t>(seconds);
  std::tm local{};
  if (localtime_r(&t, &local) == nullptr) return TimeSpan::Zero();
  return TimeSpan(static_cast<std::int64_t>(local.tm_gmtoff) * TimeSpan::TicksPerSecond);
}

// Keeps a shifted time inside the range the constructor accepts. Tick 0 read as local time at
// +03:00 would be three hours before the first tick in UTC; it becomes 0 instead of throwing.
std::int64_t Clamp(std::int64_t ticks) {
  return ticks < 0 ? 0 : ticks > DateTime::MaxTicks ? DateTime::MaxTicks : ticks;
}

// Days since 1970-01-01 of a proleptic Gregorian date.
std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d) {
  // January and February count as the end of the previous year, so a leap day is the last day of
  // its year and shifts no later month.
  y -= m <= 2;
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const auto yoe = static_cast<unsigned>(y - era * 400);
  // Day of the year counted from 1 March as 0. For 29 February, m + 9 is 11, (153 * 11 + 2) / 5 is
  // 337, and adding 28 gives 365, the last possible index.
  const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

// Inverse of DaysFromCivil, over the same 400-year eras of 146097 days and years starting in
// March.
void CivilFromDays(std::int64_t z, int& year, int& month, int& day) {
  z += 719468;
  const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const auto doe = static_cast<unsigned>(z - era * 146097);
  // The corrections take out the leap days before dividing by 365. On the last day of an era,
  // 146096, this is (146096 - 100 + 4 - 1) / 365 = 399; without the final term it would be 400, a
  // year too far.
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  year = static_cast<int>(static_cast<std::int64_t>(yoe) + era * 400 + (month <= 2));
}

std::int64_t DateTicks(int year, int month, int day) {
  return (DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) + kDaysTo1970) *
         TimeSpan::TicksPerDay;
}

// Reads exactly `count` ASCII digits, with no sign or blank allowed. `pos` moves only on success,
// but `value` may hold a partial number after a failure.
bool ReadDigits(std::string_view text, std::size_t& pos, int count, int& value) {
  if (pos + static_cast<std::size_t>(count) > text.size()) return false;
  value = 0;
  for (int i = 0; i < count; ++i) {
    const char c = text[pos + static_cast<std::size_t>(i)];
    if (c < '0' || c > '9') return false;
    value = value * 10 + (c - '0');
  }
  pos += static_cast<std::size_t>(count);
  return true;
}

bool Expect(std::string_view text, std::size_t& pos, char c) {
  if (pos >= text.size() || text[pos] != c) return false;
  ++pos;
  return true;
}

}  // namespace

DateTime::DateTime(std::int64_t ticks, DateTimeKind kind) : ticks_(ticks), kind_(kind) {
  if (ticks < 0 || ticks > MaxTicks) throw std::out_of_range("DateTime ticks out of range");
}

DateTime::DateTime(int year, int month, int day, DateTimeKind kind)
    : DateTime(year, month, day, 0, 0, 0, 0, kind) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
                   DateTimeKind kind) {
  const auto made = TryCreate(year, month, day, hour, minute, second, millisecond, kind);
  if (!made)
    throw std::out_of_range(fmt::format("DateTime components out of range: {}-{}-{} {}:{}:{}.{}", year, month,
                                        day, hour, minute, second, millisecond));
  *this = *made;
}

std::optional<DateTime> DateTime::TryCreate(int year, int month, int day, int hour, int minute, int second,
                                            int millisecond, DateTimeKind kind) {
  // The month is tested before the day, whose limit depends on it. A second of 60 is refused, so
  // leap seconds cannot be represented.
  if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month) ||
      hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 || millisecond < 0 ||
      millisecond > 999) {
    return std::nullopt;
  }
  const std::int64_t ticks = DateTicks(year, month, day) + hour * TimeSpan::TicksPerHour +
                             minute * TimeSpan::TicksPerMinute + second * TimeSpan::TicksPerSecond +
                             millisecond * TimeSpan::TicksPerMillisecond;
  return DateTime(ticks, kind);
}

bool DateTime::IsLeapYear(int year) { return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }

int DateTime::DaysInMonth(int year, int month) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month < 1 || month > 12) return 0;
  return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

void DateTime::SetClock(Clock clock) {
  auto& s = Sources();
  std::lock_guard lock(s.mutex);
  // An empty function is stored as null, so readers need to test only the pointer to choose the
  // default.
  s.clock = clock ? std::make_shared<const Clock>(std::move(clock)) : nullptr;
}

void DateTime::SetZone(ZoneOffset zone) {
  auto& s = Sources();
  std::lock_guard lock(s.mutex);
  s.zone = zone ? std::make_shared<const ZoneOffset>(std::move(zone)) : nullptr;
}

void DateTime::SetFixedZone(TimeSpan offset) {
  SetZone([offset](std::int64_t) { return offset; });
}

TimeSpan DateTime::UtcOffsetAt(DateTime time) {
  // Must run before the lock below: LocalToUtcTicks takes the same mutex, which is not recursive.
  // Unspecified times are treated as local here.
  const std::int64_t utc = time.kind_ == DateTimeKind::Utc ? time.ticks_ : LocalToUtcTicks(time.ticks_);
  std::shared_ptr<const ZoneOffset> zone;
  {
    auto& s = Sources();
    std::lock_guard lock(s.mutex);
    zone = s.zone;
  }
  // Called outside the lock, so a zone function may itself use the DateTime calls that take the
  // mutex.
  return zone ? (*zone)(utc) : ProcessZoneOffset(utc);
}

DateTime DateTime::UtcNow() {
  std::shared_ptr<const Clock> clock;
  {
    auto& s = Sources();
    std::lock_guard lock(s.mutex);
    clock = s.clock;
  }
  return DateTime(Clamp(clock ? (*clock)() : SystemUtcTicks()), DateTimeKind::Utc);
}

DateTime DateTime::Now() { return UtcNow().ToLocalTime(); }

DateTime DateTime::Today() { return Now().Date(); }

std::int64_t DateTime::UtcToLocalTicks(std::int64_t utcTicks) {
  return Clamp(utcTicks + UtcOffsetAt(DateTime(utcTicks, DateTimeKind::Utc)).Ticks());
}

std::int64_t DateTime::LocalToUtcTicks(std::int64_t localTicks) {
  // The offset depends on the UTC instant, which is what we are looking for:
  // guess with the offset at the local ticks read as UTC, then correct once.
  std::shared_ptr<const ZoneOffset> zone;
  {
    auto& s = Sources();
    std::lock_guard lock(s.mutex);
    zone = s.zone;
  }
  auto offsetAt = [&](std::int64_t utc) { return zone ? (*zone)(utc) : ProcessZoneOffset(utc); };
  const std::int64_t guess = Clamp(localTicks - offsetAt(localTicks).Ticks());
  // Say the offset goes from +1 to +2 hours at 01:00 UTC. Local 01:30 read as UTC gives +2 and a
  // guess of 23:30 the day before, where the offset is +1, so the result is 00:30 UTC. The skipped
  // local time 02:30 comes out as 01:30 UTC, which is 03:30 local.
  return Clamp(localTicks - offsetAt(guess).Ticks());
}

DateTime DateTime::ToUniversalTime() const {
  if (kind_ == DateTimeKind::Utc) return *this;
  return DateTime(LocalToUtcTicks(ticks_), DateTimeKind::Utc);
}

DateTime DateTime::ToLocalTime() const {
  if (kind_ == DateTimeKind::Local) return *this;
  return DateTime(UtcToLocalTicks(ticks_), DateTimeKind::Local);
}

DateTime DateTime::FromUnixTimeSeconds(std::int64_t seconds) {
  // Checked in seconds, before the multiplication, so that a huge input cannot overflow the tick
  // count.
  if (seconds < -UnixEpochTicks / TimeSpan::TicksPerSecond ||
      seconds > (MaxTicks - UnixEpochTicks) / TimeSpan::TicksPerSecond) {
    throw std::out_of_range("Unix seconds out of range");
  }
  return DateTime(UnixEpochTicks + seconds * TimeSpan::TicksPerSecond, DateTimeKind::Utc);
}

DateTime DateTime::FromUnixTimeMilliseconds(std::int64_t milliseconds) {
  if (milliseconds < -UnixEpochTicks / TimeSpan::TicksPerMillisecond ||
      milliseconds > (MaxTicks - UnixEpochTicks) / TimeSpan::TicksPerMillisecond) {
    throw std::out_of_range("Unix milliseconds out of range");
  }
  return DateTime(UnixEpochTicks + milliseconds * TimeSpan::TicksPerMillisecond, DateTimeKind::Utc);
}

std::int64_t DateTime::ToUnixTimeSeconds() const {
  const std::int64_t ticks = ToUniversalTime().ticks_ - UnixEpochTicks;
  // Floor division, so times before 1970 round towards the past.
  return ticks >= 0 ? ticks / TimeSpan::TicksPerSecond
                    : -((-ticks + TimeSpan::TicksPerSecond - 1) / TimeSpan::TicksPerSecond);
}

std::int64_t DateTime::ToUnixTimeMilliseconds() const {
  const std::int64_t ticks = ToUniversalTime().ticks_ - UnixEpochTicks;
  // Floors as ToUnixTimeSeconds does: one tick before 1970 gives -1, not 0.
  return ticks >= 0 ? ticks / TimeSpan::TicksPerMillisecond
                    : -((-ticks + TimeSpan::TicksPerMillisecond - 1) / TimeSpan::TicksPerMillisecond);
}

DateTime DateTime::FromTimePoint(std::chrono::system_clock::time_point time) {
  // The duration's unit is one tick, so its count can be added to the epoch directly. Any finer
  // part of the clock is cut towards zero.
  const auto ticks =
      std::chrono::duration_cast<std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>>(
          time.time_since_epoch())
          .count();
  return DateTime(UnixEpochTicks + ticks, DateTimeKind::Utc);
}

std::chrono::system_clock::time_point DateTime::ToTimePoint() const {
  const std::int64_t ticks = ToUniversalTime().ticks_ - UnixEpochTicks;
  return std::chrono::system_clock::time_point(
      std::chrono::duration_cast<std::chrono::system_clock::duration>(
          std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>(ticks)));
}

void DateTime::Civil(int& year, int& month, int& day) const {
  CivilFromDays(ticks_ / TimeSpan::TicksPerDay - kDaysTo1970, year, month, day);
}

int DateTime::Year() const {
  int y = 0, m = 0, d = 0;
  Civil(y, m, d);
  return y;
}

int DateTime::Month() const {
  int y = 0, m = 0, d = 0;
  Civil(y, m, d);
  return m;
}

int DateTime::Day() const {
  int y = 0, m = 0, d = 0;
  Civil(y, m, d);
  return d;
}

int DateTime::DayOfYear() const {
  const int year = Year();
  // Both tick counts start at the same origin, so the difference is the time since New Year; 1
  // January gives 1.
  return static_cast<int>((ticks_ - DateTicks(year, 1, 1)) / TimeSpan::TicksPerDay) + 1;
}

engine::DayOfWeek DateTime::DayOfWeek() const {
  // 0001-01-01 was a Monday.
  return static_cast<engine::DayOfWeek>((ticks_ / TimeSpan::TicksPerDay + 1) % 7);
}

DateTime DateTime::AddTicks(std::int64_t ticks) const {
  // Compares against the room left on each side instead of adding first, since the sum could
  // overflow.
  if ((ticks > 0 && ticks > MaxTicks - ticks_) || (ticks < 0 && ticks < -ticks_)) {
    throw std::out_of_range("DateTime arithmetic out of range");
  }
  return DateTime(ticks_ + ticks, kind_);
}

DateTime DateTime::AddMilliseconds(double value) const {
  // Rounds to the nearest tick, so the smallest step is 0.0001 ms. The other fractional Add
  // methods scale to milliseconds and end up here.
  const double ticks = std::round(value * TimeSpan::TicksPerMillisecond);
  // Written as a negated comparison so that NaN throws too. The cast below is undefined for a
  // double that does not fit the integer.
  if (!(std::fabs(ticks) <= static_cast<double>(MaxTicks)))
    throw std::out_of_range("DateTime arithmetic out of range");
  return AddTicks(static_cast<std::int64_t>(ticks));
}

DateTime DateTime::AddSeconds(double value) const { return AddMilliseconds(value * 1000.0); }
DateTime DateTime::AddMinutes(double value) const { return AddMilliseconds(value * 60'000.0); }
DateTime DateTime::AddHours(double value) const { return AddMilliseconds(value * 3'600'000.0); }
DateTime DateTime::AddDays(double value) const { return AddMilliseconds(value * 86'400'000.0); }

DateTime DateTime::AddMonths(int months) const {
  // Bounds the shift so that the int sum below cannot overflow.
  if (months < -120'000 || months > 120'000) throw std::out_of_range("DateTime arithmetic out of range");
  int y = 0, m = 0, d = 0;
  Civil(y, m, d);
  // Months counted from year 0, with January as 0. 2024-01-31 plus one month gives 24289, which is
  // year 2024, remainder 1, so February; the day is then cut from 31 to 29.
  const int index = y * 12 + (m - 1) + months;
  const int year = index / 12;
  const int month = index % 12 + 1;
  // Comes before the month is used: a negative index leaves a negative remainder, but its year is
  // below 1 and is refused here.
  if (year < 1 || year > 9999) throw std::out_of_range("DateTime arithmetic out of range");
  const int day = std::min(d, DaysInMonth(year, month));
  return DateTime(DateTicks(year, month, day) + ticks_ % TimeSpan::TicksPerDay, kind_);
}

DateTime DateTime::AddYears(int years) const {
  if (years < -10'000 || years > 10'000) throw std::out_of_range("DateTime arithmetic out of range");
  // Shares the month-end rule of AddMonths: 2024-02-29 plus one year is 2025-02-28.
  return AddMonths(years * 12);
}

std::string DateTime::ToIsoString() const {
  int y = 0, m = 0, d = 0;
  Civil(y, m, d);
  std::string out = fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:07}", y, m, d, Hour(), Minute(),
                                Second(), ticks_ % TimeSpan::TicksPerSecond);
  if (kind_ == DateTimeKind::Utc) {
    out += 'Z';
  } else if (kind_ == DateTimeKind::Local) {
    const std::int64_t offsetMinutes = UtcOffsetAt(*this).Ticks() / TimeSpan::TicksPerMinute;
    // The sign is split off first because division and remainder would both be negative. An offset
    // of -210 minutes prints as "-03:30".
    const std::int64_t magnitude = offsetMinutes < 0 ? -offsetMinutes : offsetMinutes;
    out += fmt::format("{}{:02}:{:02}", offsetMinutes < 0 ? '-' : '+', magnitude / 60, magnitude % 60);
  }
  return out;
}

std::optional<DateTime> DateTime::ParseIso(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  std::size_t pos = 0;
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
  std::int64_t fraction = 0;
  if (!ReadDigits(text, pos, 4, year) || !Expect(text, pos, '-') || !ReadDigits(text, pos, 2, month) ||
      !Expect(text, pos, '-') || !ReadDigits(text, pos, 2, day)) {
    return std::nullopt;
  }
  if (pos < text.size() && (text[pos] == 'T' || text[pos] == 't' || text[pos] == ' ')) {
    ++pos;
    if (!ReadDigits(text, pos, 2, hour) || !Expect(text, pos, ':') || !ReadDigits(text, pos, 2, minute)) {
      return std::nullopt;
    }
    if (pos < text.size() && text[pos] == ':') {
      ++pos;
      if (!ReadDigits(text, pos, 2, second)) return std::nullopt;
      if (pos < text.size() && (text[pos] == '.' || text[pos] == ',')) {
        ++pos;
        int digits = 0;
        while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
          // Digits past the seventh are still consumed, so that the suffix after them can be read,
          // but they do not change the value.
          if (digits < 7) fraction = fraction * 10 + (text[pos] - '0');
          ++digits;
          ++pos;
        }
        if (digits == 0) return std::nullopt;
        // Scales a short fraction to ticks: ".5" reads as 5 and is multiplied by ten six times,
        // giving 5,000,000.
        for (int i = digits; i < 7; ++i) fraction *= 10;
      }
    }
  }
  const auto base = TryCreate(year, month, day, hour, minute, second, 0, DateTimeKind::Unspecified);
  if (!base) return std::nullopt;
  const std::int64_t ticks = base->ticks_ + fraction;
  // Must come before the suffix tests, which read text[pos].
  if (pos == text.size()) return DateTime(ticks, DateTimeKind::Unspecified);
  if ((text[pos] == 'Z' || text[pos] == 'z') && pos + 1 == text.size())
    return DateTime(ticks, DateTimeKind::Utc);
  if (text[pos] != '+' && text[pos] != '-') return std::nullopt;
  const bool negative = text[pos] == '-';
  ++pos;
  int offsetHours = 0, offsetMinutes = 0;
  if (!ReadDigits(text, pos, 2, offsetHours)) return std::nullopt;
  if (pos < text.size()) {
    if (text[pos] == ':') ++pos;
    if (!ReadDigits(text, pos, 2, offsetMinutes)) return std::nullopt;
  }
  // Refuses trailing text as well as offsets out of range.
  if (pos != text.size() || offsetHours > 14 || offsetMinutes > 59) return std::nullopt;
  const std::int64_t offset =
      (offsetHours * TimeSpan::TicksPerHour + offsetMinutes * TimeSpan::TicksPerMinute) * (negative ? -1 : 1);
  // Local time minus offset is UTC: 10:00+03:00 is 07:00Z. The range is tested here because the
  // constructor would throw, while parsing reports bad input as nullopt.
  const std::int64_t utc = ticks - offset;
  if (utc < 0 || utc > MaxTicks) return std::nullopt;
  // The result is in this process's zone, so the offset written in the text is not kept.
  return DateTime(utc, DateTimeKind::Utc).ToLocalTime();
}

}  // namespace engine
