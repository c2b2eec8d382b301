#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/events/Event.h"
#include "engine/platform/DeviceFacts.h"
#include "engine/text/FormatArg.h"
#include "toolkit/locale/LocaleType.h"

namespace engine {
class SettingsStore;
}

namespace ZRTools::Localization {

// The table of interface texts by key and language, and the current language
// (stored in the settings under "loc"). Main thread only.
class LocaleManager {
 public:
  static constexpr std::string_view LOCALE_ASSET_NAME = "locales";
  static constexpr std::string_view kSettingsKey = "loc";
  static constexpr std::string_view kUndefinedKey = "UNDEFINED_KEY";

  // What the manager reads from the engine; tests give their own.
  struct Services {
    std::function<std::optional<std::string>(std::string_view name)> loadText;
    std::function<engine::SystemLanguage()> systemLanguage;
    std::function<engine::SettingsStore&()> settings;
    static Services Engine();
  };

  // Builds the manager: current language = default, loads the table asset,
  // then takes the stored language or else the device's.
  explicit LocaleManager(Services services);
  LocaleManager(const LocaleManager&) = delete;
  LocaleManager& operator=(const LocaleManager&) = delete;

  static LocaleManager& Instance();
  // Replaces the process's manager (tests); the next Instance() returns it.
  static void Instance(std::unique_ptr<LocaleManager> replacement);

  static void SetDefaultLocale(LocaleType type);
  static void AddSupportLocale(LocaleType type);
  static LocaleType DefaultLocale();
  // Tests: the default back to RU and no supported list.
  static void ResetLocaleConfiguration();

  LocaleType CurrentLocaleType() const { return current_; }
  void CurrentLocaleType(LocaleType value);

  // Reads and loads the built-in table (the asset "locales").
  void LocalLoadLocale();
  // The built-in table, read only when another table (or none) is held: the
  // manager loads it when it is made, so a step that needs its texts before
  // it shows them does not read and parse it again.
  void EnsureLocalLocale();
  // Loads a table given as text, in place of the one held.
  void SetLocalesData(std::string_view csvText);

  std::string GetText(std::string_view key) const;
  std::string operator[](std::string_view key) const { return GetText(key); }
  // The key's text formatted with composite placeholders {0}, {1}, …; when the
  // text cannot be formatted, a warning and the text unformatted.
  std::string GetText(std::string_view key, std::span<const engine::FormatArg> formatArgs) const;
  std::string GetText(std::string_view key, std::initializer_list<engine::FormatArg> formatArgs) const {
    return GetText(key, std::span<const engine::FormatArg>(formatArgs.begin(), formatArgs.size()));
  }
  bool HasKey(std::string_view locale_key) const;
  std::string GetSplitText(std::string_view keyToSplit) const;

  // Every key looked up since the table's last load or ClearMissingKeys that
  // had no text in the current language (the key itself was answered). The
  // screen check reads it to find keys shown instead of texts.
  const std::set<std::string, std::less<>>& MissingKeys() const { return missing_; }
  void ClearMissingKeys() { missing_.clear(); }

  // Picks one of the keys by the Russian plural rule; the caller looks it up.
  static std::string Numeral(std::int64_t value, std::string_view v1, std::string_view v234,
                             std::string_view v5i);
  static std::string CheckNumeral(std::int64_t mod, std::string_view v1, std::string_view v234,
                                  std::string_view v5i);
  static std::string CheckNumeral(std::int64_t mod, std::string_view v1, std::string_view v2,
                                  std::string_view v3, std::string_view v4567);

  // Raised after a language change and after every table load.
  engine::Event<> LanguageChanged;

 private:
  using Texts = std::map<std::string, std::string, std::less<>>;

  LocaleType DeviceLanguage() const;
  void ChooseDeviceLanguage();
  void StoreLanguage();
  bool IsSupported(LocaleType type) const;
  void LoadTable(std::string_view csvText);

  Services services_;
  std::optional<std::map<std::string, Texts, std::less<>>> records_;
  // Whether the table held is the built-in one, as read by LocalLoadLocale.
  bool localHeld_ = false;
  LocaleType current_ = LocaleType::EN;
  std::string locale_;
  mutable std::set<std::string, std::less<>> missing_;
};

}  // namespace ZRTools::Localization
