#include "engine/platform/DeviceFacts.h"

#include <cctype>
#include <string>

namespace engine {

std::string_view ToString(RuntimePlatform platform) {
  switch (platform) {
    case RuntimePlatform::Linux: return "Linux";
    case RuntimePlatform::Windows: return "Windows";
    case RuntimePlatform::MacOS: return "MacOS";
    case RuntimePlatform::Android: return "Android";
    case RuntimePlatform::IOS: return "IOS";
  }
  return "Linux";
}

std::string_view ToString(SystemLanguage language) {
  switch (language) {
    case SystemLanguage::English: return "English";
    case SystemLanguage::Russian: return "Russian";
    case SystemLanguage::Belarusian: return "Belarusian";
    case SystemLanguage::Ukrainian: return "Ukrainian";
    case SystemLanguage::Other: return "Unknown";
  }
  return "Unknown";
}

std::string_view ToString(DeviceType type) {
  switch (type) {
    case DeviceType::Unknown: return "Unknown";
    case DeviceType::Handheld: return "Handheld";
    case DeviceType::Console: return "Console";
    case DeviceType::Desktop: return "Desktop";
  }
  return "Unknown";
}

SystemLanguage LanguageFromLocale(std::string_view locale) {
  // LANGUAGE may list several; the first one is the user's choice.
  locale = locale.substr(0, locale.find(':'));
  std::string code;
  for (char c : locale) {
    if (!std::isalpha(static_cast<unsigned char>(c))) break;
    code += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  if (code == "en") return SystemLanguage::English;
  if (code == "ru") return SystemLanguage::Russian;
  if (code == "be") return SystemLanguage::Belarusian;
  if (code == "uk") return SystemLanguage::Ukrainian;
  // The C and POSIX locales carry no language; English is what they show.
  if (code == "c" || code == "posix" || code.empty()) return SystemLanguage::English;
  return SystemLanguage::Other;
}

}  // namespace engine
