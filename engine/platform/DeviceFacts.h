#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

enum class RuntimePlatform { Linux, Windows, MacOS, Android, IOS };
// The languages the client tells apart; every other language is Other.
enum class SystemLanguage { English, Russian, Belarusian, Ukrainian, Other };
enum class DeviceType { Unknown, Handheld, Console, Desktop };

std::string_view ToString(RuntimePlatform platform);
std::string_view ToString(SystemLanguage language);
std::string_view ToString(DeviceType type);

// What the client may know about the machine and itself. Read once from the
// system; tests replace the whole set through Device::Facts(value).
struct DeviceFacts {
  std::string version;
  RuntimePlatform platform = RuntimePlatform::Linux;
  std::string operatingSystem;
  std::string installerName;
  SystemLanguage systemLanguage = SystemLanguage::English;
  std::string deviceModel;
  std::string deviceName;
  DeviceType deviceType = DeviceType::Desktop;
  // Whether the screen takes touches; a desktop has none (its pointer is the mouse).
  bool touchSupported = false;
  int processorCount = 1;
  // Megahertz; 0 when the system does not say.
  int processorFrequency = 0;
  // Megabytes of system memory.
  int systemMemorySize = 0;
  // A desktop offers no stable hardware identifier to an application, so
  // the answer is "n/a" and the client keeps a stored random one instead.
  std::string deviceUniqueIdentifier = "n/a";
};

// The language a locale text ("ru_RU.UTF-8", "uk", "en_GB:en") names.
SystemLanguage LanguageFromLocale(std::string_view locale);

}  // namespace engine
