/*
 * Answers with the system clock and zone unless a fake is installed, in which case both time and
 * offset come from the fake.
 */
#include "engine/core/WallClock.h"

#include <ctime>

namespace engine {
namespace {

struct Fake {
  // Empty means no fake is installed; `offset` is then ignored.
  std::function<WallClock::TimePoint()> now;
  std::chrono::minutes offset{0};
};

Fake& GetFake() {
  static Fake fake;
  return fake;
}

std::chrono::minutes SystemOffset() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // tm_gmtoff is in seconds east of UTC: +05:30 is 19800, which gives 330 minutes. It is read on
  // each call, so a daylight saving change shows up.
  return std::chrono::duration_cast<std::chrono::minutes>(std::chrono::seconds(local.tm_gmtoff));
}

}  // namespace

WallClock::TimePoint WallClock::UtcNow() {
  auto& fake = GetFake();
  return fake.now ? fake.now() : std::chrono::system_clock::now();
}

// A shifted reading rather than a true instant: 12:00 UTC at offset 120 reads 14:00. Comparing it
// with UtcNow values is off by the offset.
WallClock::TimePoint WallClock::LocalNow() { return UtcNow() + UtcOffset(); }

std::chrono::minutes WallClock::UtcOffset() {
  auto& fake = GetFake();
  return fake.now ? fake.offset : SystemOffset();
}

void WallClock::Override(std::function<TimePoint()> utcNow, std::chrono::minutes utcOffset) {
  GetFake() = Fake{std::move(utcNow), utcOffset};
}

void WallClock::ClearOverride() { GetFake() = Fake{}; }

}  // namespace engine
