/*
 * Collects facts about the Linux machine and the application version. Facts() reads the system on
 * first use and then answers from a stored copy, which callers can replace or reset. The version
 * is stored separately, so it outlives a reset and goes into the next reading.
 */
#include "engine/platform/Device.h"

#include <sys/utsname.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <thread>

#include <fmt/format.h>

namespace engine {
namespace {

#ifndef HOCKEY_VERSION
// Used only when the build defines no version of its own.
#define HOCKEY_VERSION "0.1.0"
#endif

std::string& VersionText() {
  static std::string version = HOCKEY_VERSION;
  return version;
}

// Empty means not read yet, or reset.
std::optional<DeviceFacts>& Current() {
  static std::optional<DeviceFacts> facts;
  return facts;
}

// A missing or unreadable file gives an empty string, which callers take as "unknown".
std::string FirstLine(const char* file) {
  std::ifstream in(file);
  std::string line;
  std::getline(in, line);
  while (!line.empty() && std::isspace(static_cast<unsigned char>(line.back()))) line.pop_back();
  return line;
}

std::string OsRelease() {
  std::ifstream in("/etc/os-release");
  std::string line;
  while (std::getline(in, line)) {
    if (line.rfind("PRETTY_NAME=", 0) == 0) {
      // 12 is the length of "PRETTY_NAME=". The quotes around the value are then removed.
      std::string value = line.substr(12);
      value.erase(std::remove(value.begin(), value.end(), '"'), value.end());
      return value;
    }
  }
  return {};
}

int ProcessorMegahertz() {
  std::string max = FirstLine("/sys/devices/system/cpu/cpu0/cpufreq/cpuinfo_max_freq");
  // The kernel gives this value in kHz, so 3600000 becomes 3600 MHz. Systems without this file
  // fall through to /proc/cpuinfo, and 0 means neither source had it.
  if (!max.empty()) return static_cast<int>(std::strtol(max.c_str(), nullptr, 10) / 1000);
  std::ifstream in("/proc/cpuinfo");
  std::string line;
  while (std::getline(in, line)) {
    if (line.rfind("cpu MHz", 0) == 0) {
      auto colon = line.find(':');
      if (colon != std::string::npos) return static_cast<int>(std::strtod(line.c_str() + colon + 1, nullptr));
    }
  }
  return 0;
}

std::string LocaleText() {
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANGUAGE", "LANG"}) {
    // The first variable that is set and not empty wins; an empty one counts as unset.
    if (const char* value = std::getenv(name); value && *value) return value;
  }
  return {};
}

}  // namespace

// The reference points into the stored copy, so it must not be used after ResetFacts().
const DeviceFacts& Device::Facts() {
  auto& facts = Current();
  if (!facts) facts = ReadSystemFacts();
  return *facts;
}

void Device::Facts(DeviceFacts facts) { Current() = std::move(facts); }

void Device::ResetFacts() { Current().reset(); }

void Device::ApplicationVersion(std::string version) {
  VersionText() = std::move(version);
  // Facts already read hold their own copy of the version and would keep the old one without this.
  if (Current()) Current()->version = VersionText();
}

DeviceFacts Device::ReadSystemFacts() {
  DeviceFacts facts;
  facts.version = VersionText();
  facts.platform = RuntimePlatform::Linux;
  utsname uts{};
  std::string kernel;
  if (::uname(&uts) == 0) {
    kernel = fmt::format("{} {}", uts.sysname, uts.release);
    facts.deviceName = uts.nodename;
  }
  std::string release = OsRelease();
  // With both sources the text reads like "Some Linux 1 (Linux 6.1.0)"; without a release name it
  // is the kernel text alone.
  facts.operatingSystem = release.empty() ? kernel : fmt::format("{} ({})", release, kernel);
  facts.installerName = "n/a";
  facts.systemLanguage = LanguageFromLocale(LocaleText());
  facts.deviceModel = FirstLine("/sys/devices/virtual/dmi/id/product_name");
  if (facts.deviceModel.empty()) facts.deviceModel = "PC";
  facts.deviceType = DeviceType::Desktop;
  // hardware_concurrency() may return 0 when the count is unknown, so at least 1 is reported.
  facts.processorCount = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  facts.processorFrequency = ProcessorMegahertz();
  long pages = ::sysconf(_SC_PHYS_PAGES);
  long pageSize = ::sysconf(_SC_PAGESIZE);
  if (pages > 0 && pageSize > 0) {
    // Bytes to MiB, multiplied in long long to avoid overflow where long has 32 bits: 4194304
    // pages of 4096 bytes give 16384.
    facts.systemMemorySize = static_cast<int>(static_cast<long long>(pages) * pageSize / (1024 * 1024));
  }
  facts.deviceUniqueIdentifier = "n/a";
  return facts;
}

}  // namespace engine
