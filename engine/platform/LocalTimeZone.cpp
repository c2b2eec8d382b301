#include "engine/platform/LocalTimeZone.h"

#include <unistd.h>

#include <cstdlib>
#include <ctime>
#include <fstream>

#include <fmt/format.h>

namespace engine {
namespace {

std::tm LocalTm(std::time_t when) {
  std::tm local{};
  localtime_r(&when, &local);
  return local;
}

std::string ZoneFromLink() {
  char target[512];
  ssize_t length = ::readlink("/etc/localtime", target, sizeof target - 1);
  if (length <= 0) return {};
  std::string path(target, static_cast<std::size_t>(length));
  auto at = path.find("zoneinfo/");
  return at == std::string::npos ? std::string() : path.substr(at + 9);
}

}  // namespace

std::string LocalTimeZone::Id() {
  if (const char* tz = std::getenv("TZ"); tz && *tz) {
    std::string zone = *tz == ':' ? tz + 1 : tz;
    if (auto at = zone.find("zoneinfo/"); at != std::string::npos) zone = zone.substr(at + 9);
    if (!zone.empty()) return zone;
  }
  std::ifstream file("/etc/timezone");
  std::string zone;
  if (std::getline(file, zone) && !zone.empty()) return zone;
  zone = ZoneFromLink();
  return zone.empty() ? "UTC" : zone;
}

std::chrono::seconds LocalTimeZone::UtcOffset(std::chrono::system_clock::time_point when) {
  return std::chrono::seconds(LocalTm(std::chrono::system_clock::to_time_t(when)).tm_gmtoff);
}

std::chrono::seconds LocalTimeZone::BaseUtcOffset() {
  // Look at mid-winter and mid-summer of this year; the one without summer
  // time is the standard offset on either hemisphere.
  std::tm now = LocalTm(std::time(nullptr));
  for (int month : {0, 6}) {
    std::tm probe{};
    probe.tm_year = now.tm_year;
    probe.tm_mon = month;
    probe.tm_mday = 15;
    probe.tm_hour = 12;
    probe.tm_isdst = -1;
    std::time_t when = std::mktime(&probe);
    std::tm local = LocalTm(when);
    if (local.tm_isdst == 0) return std::chrono::seconds(local.tm_gmtoff);
  }
  return std::chrono::seconds(now.tm_gmtoff);
}

std::string LocalTimeZone::DisplayName() {
  long offset = static_cast<long>(BaseUtcOffset().count());
  char sign = offset < 0 ? '-' : '+';
  long minutes = (offset < 0 ? -offset : offset) / 60;
  return fmt::format("(UTC{}{:02}:{:02}) {}", sign, minutes / 60, minutes % 60, Id());
}

void LocalTimeZone::Refresh() { tzset(); }

}  // namespace engine
