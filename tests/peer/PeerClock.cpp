/*
 * Keeps a clock that either stands at a base second or counts on from it, and fills time
 * placeholders in JSON text. Set and Run change the shared state under one mutex, which Now takes
 * to read it. The member Stamp reads Now once and passes that second to the static overload, which
 * needs no lock, so the placeholders of one body agree.
 */
#include "tests/peer/PeerClock.h"

#include <cctype>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <optional>

namespace peer {

namespace {

std::string UtcText(std::int64_t seconds) {
  using namespace std::chrono;
  const sys_seconds moment{std::chrono::seconds(seconds)};
  // Rounding down to the day leaves a time of day that is never negative: 90061 seconds gives day
  // 1 and "1970-01-02T01:01:01Z".
  const auto day = floor<days>(moment);
  const year_month_day date{day};
  const hh_mm_ss time{moment - day};
  char text[40];
  std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02d:%02d:%02dZ", static_cast<int>(date.year()),
                static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                static_cast<int>(time.hours().count()), static_cast<int>(time.minutes().count()),
                static_cast<int>(time.seconds().count()));
  return text;
}

// The offset of a placeholder's text after "@now" or "@utc": empty, or a sign
// and decimal digits. Anything else is not a placeholder.
std::optional<std::int64_t> Offset(std::string_view text) {
  if (text.empty()) return 0;
  if (text.size() < 2 || (text[0] != '+' && text[0] != '-')) return std::nullopt;
  std::int64_t value = 0;
  // from_chars takes no leading '+', so parsing starts behind the sign, which the return applies:
  // "-90" reads 90 and gives -90.
  const char* first = text.data() + 1;
  const char* last = text.data() + text.size();
  const auto [end, error] = std::from_chars(first, last, value);
  if (error != std::errc() || end != last) return std::nullopt;
  return text[0] == '-' ? -value : value;
}

}  // namespace

std::int64_t PeerClock::Now() const {
  std::lock_guard lock(mutex_);
  if (!running_) return base_;
  // The steady clock is unaffected by changes of the system time; the cast below drops fractions,
  // so 2.9 seconds add 2.
  const auto elapsed = std::chrono::steady_clock::now() - started_;
  return base_ + std::chrono::duration_cast<std::chrono::seconds>(elapsed).count();
}

void PeerClock::Set(std::int64_t now) {
  std::lock_guard lock(mutex_);
  base_ = now;
  running_ = false;
}

void PeerClock::Run(std::int64_t now) {
  std::lock_guard lock(mutex_);
  base_ = now;
  running_ = true;
  started_ = std::chrono::steady_clock::now();
}

std::string PeerClock::Stamp(std::string_view body) const { return Stamp(body, Now()); }

std::string PeerClock::Stamp(std::string_view body, std::int64_t now) {
  std::string out;
  std::size_t done = 0;
  for (std::size_t at = body.find("\"@"); at != std::string_view::npos; at = body.find("\"@", at + 1)) {
    const std::size_t close = body.find('"', at + 1);
    if (close == std::string_view::npos) break;
    const std::string_view inner = body.substr(at + 1, close - at - 1);
    const std::string_view kind = inner.substr(0, 4);
    if (kind != "@now" && kind != "@utc") continue;
    const std::optional<std::int64_t> offset = Offset(inner.substr(4));
    if (!offset) continue;
    if (out.empty()) out.reserve(body.size());
    out.append(body.substr(done, at - done));
    // "@now+5" at second 100 becomes 105 with its quotes gone, while a date gets its quotes back
    // to stay a JSON string.
    out += kind == "@now" ? std::to_string(now + *offset) : "\"" + UtcText(now + *offset) + "\"";
    done = close + 1;
    at = close;
  }
  if (done == 0) return std::string(body);
  out.append(body.substr(done));
  return out;
}

}  // namespace peer
