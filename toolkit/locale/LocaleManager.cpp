/*
 * Answers interface texts by key in a current language and keeps that language in the settings
 * store. CSV text, from the built-in asset or from a caller, goes through LoadTable into records_,
 * where GetText looks up the key first and the language name second. A language change updates
 * current_ and locale_ together, saves the name and then raises LanguageChanged, which table loads
 * raise too. The default and supported languages are shared by the whole process and already
 * consulted in the constructor, so they need to be set before the first Instance() call to guide
 * the starting language.
 */
#include "toolkit/locale/LocaleManager.h"

#include <algorithm>

#include "engine/core/Resources.h"
#include "engine/log/Log.h"
#include "engine/platform/Device.h"
#include "engine/platform/SettingsStore.h"
#include "engine/text/TextFormat.h"
#include "toolkit/locale/CsvParser2.h"

namespace ZRTools::Localization {
namespace {

struct LocaleConfiguration {
  LocaleType defaultLocale = LocaleType::RU;
  // No value means no restriction, which is not the same as an empty list.
  std::optional<std::vector<LocaleType>> supported;
};

LocaleConfiguration& Configuration() {
  static LocaleConfiguration configuration;
  return configuration;
}

}  // namespace

LocaleManager::Services LocaleManager::Services::Engine() {
  return Services{
      [](std::string_view name) { return engine::Resources::LoadText(name); },
      [] { return engine::Device::Facts().systemLanguage; },
      []() -> engine::SettingsStore& { return engine::SettingsStore::Instance(); },
  };
}

LocaleManager::LocaleManager(Services services) : services_(std::move(services)) {
  current_ = Configuration().defaultLocale;
  // Needed here because the setter below returns early when the stored language equals the
  // default, and StoreLanguage then never fills locale_.
  locale_ = std::string(ToString(current_));
  LocalLoadLocale();
  auto& settings = services_.settings();
  if (settings.HasKey(kSettingsKey)) {
    // A stored name that is no language (never written by this class) counts
    // as no choice: the device language decides.
    const auto stored = LocaleTypeFromName(settings.GetString(kSettingsKey));
    CurrentLocaleType(stored.value_or(LocaleType::None));
  } else {
    ChooseDeviceLanguage();
  }
}

namespace {
// Created on first use and kept to the end of the process.
std::unique_ptr<LocaleManager>& InstanceSlot() {
  static auto* slot = new std::unique_ptr<LocaleManager>();
  return *slot;
}
}  // namespace

LocaleManager& LocaleManager::Instance() {
  auto& slot = InstanceSlot();
  if (!slot) slot = std::make_unique<LocaleManager>(Services::Engine());
  return *slot;
}

// The old manager is destroyed by the assignment, so references from earlier Instance() calls
// dangle. After a null replacement the next call builds a new engine-backed manager.
void LocaleManager::Instance(std::unique_ptr<LocaleManager> replacement) {
  InstanceSlot() = std::move(replacement);
}

// Also starts the supported list: if no list exists yet, setting EN as default leaves EN as the
// only accepted language until others are added.
void LocaleManager::SetDefaultLocale(LocaleType type) {
  Configuration().defaultLocale = type;
  AddSupportLocale(type);
}

void LocaleManager::AddSupportLocale(LocaleType type) {
  auto& supported = Configuration().supported;
  if (!supported) supported.emplace();
  if (std::find(supported->begin(), supported->end(), type) == supported->end()) supported->push_back(type);
}

LocaleType LocaleManager::DefaultLocale() { return Configuration().defaultLocale; }

void LocaleManager::ResetLocaleConfiguration() { Configuration() = LocaleConfiguration{}; }

bool LocaleManager::IsSupported(LocaleType type) const {
  // Before the application names its languages every language is accepted.
  const auto& supported = Configuration().supported;
  return !supported || std::find(supported->begin(), supported->end(), type) != supported->end();
}

void LocaleManager::CurrentLocaleType(LocaleType value) {
  // The test is on the requested value, before it is resolved. With RU current, default and alone
  // supported, asking for EN passes it, ends at RU again and still saves and notifies.
  if (value == current_) return;
  if (value == LocaleType::None) {
    current_ = DeviceLanguage();
  } else {
    current_ = IsSupported(value) ? value : Configuration().defaultLocale;
  }
  // Comes before the event because listeners that fetch texts depend on the new locale_.
  StoreLanguage();
  LanguageChanged.Invoke();
}

// The device's language is used only if it is supported: a Ukrainian device maps to RU, but with
// EN as default and only EN supported the answer is EN.
LocaleType LocaleManager::DeviceLanguage() const {
  LocaleType chosen = Configuration().defaultLocale;
  switch (services_.systemLanguage()) {
    case engine::SystemLanguage::Belarusian:
    case engine::SystemLanguage::Russian:
    case engine::SystemLanguage::Ukrainian: chosen = LocaleType::RU; break;
    case engine::SystemLanguage::English: chosen = LocaleType::EN; break;
    default: break;
  }
  const auto& supported = Configuration().supported;
  if (supported && std::find(supported->begin(), supported->end(), chosen) == supported->end()) {
    chosen = Configuration().defaultLocale;
  }
  return chosen;
}

// Raises no event; it runs only in the constructor, before anyone can subscribe.
void LocaleManager::ChooseDeviceLanguage() {
  current_ = DeviceLanguage();
  StoreLanguage();
}

void LocaleManager::StoreLanguage() {
  // The name serves both as the stored setting and as the column looked up in the table, so it has
  // to match the header cell exactly.
  locale_ = std::string(ToString(current_));
  auto& settings = services_.settings();
  settings.SetString(kSettingsKey, locale_);
  settings.Save();
}

void LocaleManager::LocalLoadLocale() {
  engine::Log::Info("Loading Local Locales");
  const std::optional<std::string> text = services_.loadText(LOCALE_ASSET_NAME);
  if (!text) {
    engine::Log::Warning(fmt::format("LocaleManager: {0} csv asset not found!", LOCALE_ASSET_NAME));
    // The table held so far, if there is one, stays in use.
    return;
  }
  // Set before the load because LoadTable raises LanguageChanged; a listener calling
  // EnsureLocalLocale would otherwise start the load again.
  localHeld_ = true;
  LoadTable(*text);
}

void LocaleManager::EnsureLocalLocale() {
  if (!localHeld_) LocalLoadLocale();
}

void LocaleManager::SetLocalesData(std::string_view csvText) {
  localHeld_ = false;
  LoadTable(csvText);
}

// Row 0 names the languages from column 1 on, row 1 is skipped, and texts start at row 2. With the
// header "key,RU,EN", a row "ok,Да,Yes" gives "ok" two texts, under RU and EN. Fewer than three
// rows leave an empty table, and listeners are still told.
void LocaleManager::LoadTable(std::string_view csvText) {
  const CsvTable rows = CsvParser2::Parse(csvText);
  if (!records_) records_.emplace();
  records_->clear();
  missing_.clear();
  if (rows.size() >= 3) {
    const CsvRow& header = rows[0];
    for (std::size_t r = 2; r < rows.size(); ++r) {
      const CsvRow& row = rows[r];
      // A row with no cells at all (a blank line) carries nothing to warn about.
      if (row.empty()) continue;
      Texts texts;
      for (std::size_t c = 1; c < header.size(); ++c) {
        // Reading stops at the first empty or absent cell, so texts to the right of a gap are not
        // loaded.
        if (c >= row.size() || row[c].empty()) break;
        texts.emplace(header[c], row[c]);
      }
      const std::string& key = row[0];
      if (key.empty()) {
        engine::Log::Warning(fmt::format("LocaleManager: empty locale_key!, record:{0}", r));
      } else if (records_->count(key) != 0) {
        // The first row with a key wins; later ones are only reported.
        engine::Log::Warning("LocaleManager Duplicate key:" + key);
      } else {
        records_->emplace(key, std::move(texts));
      }
    }
  }
  engine::Log::Info("LocaleManager: Language loaded");
  LanguageChanged.Invoke();
}

std::string LocaleManager::GetText(std::string_view key) const {
  // An empty key, or a lookup before any table is loaded, is not recorded in missing_.
  if (key.empty() || !records_) return std::string(kUndefinedKey);
  const auto entry = records_->find(key);
  // The placeholder iterator for an absent key is never compared: the test below stops at its
  // first half.
  const auto text = entry == records_->end() ? Texts::const_iterator() : entry->second.find(locale_);
  if (entry == records_->end() || text == entry->second.end()) {
    if (missing_.find(key) == missing_.end()) missing_.emplace(key);
    return std::string(key);
  }
  return text->second;
}

std::string LocaleManager::GetText(std::string_view key,
                                   std::span<const engine::FormatArg> formatArgs) const {
  // An absent key comes back as its own text and is then formatted like any other.
  std::string text = GetText(key);
  engine::FormatResult formatted = engine::TextFormat::FormatList(text, formatArgs);
  if (!formatted.ok()) {
    engine::Log::Warning("LocaleManager wrong text format: " + formatted.error);
    return text;
  }
  return std::move(formatted.text);
}

// Looks at the key alone: it can be true while GetText answers the key itself, because the current
// language has no text for it.
bool LocaleManager::HasKey(std::string_view locale_key) const {
  return !locale_key.empty() && records_ && records_->find(locale_key) != records_->end();
}

// Joins the texts with nothing between them. Parts are not trimmed, and an empty part adds
// kUndefinedKey, so "a," gives the text of a followed by "UNDEFINED_KEY".
std::string LocaleManager::GetSplitText(std::string_view keyToSplit) const {
  std::string result;
  std::size_t pos = 0;
  for (;;) {
    const std::size_t comma = keyToSplit.find(',', pos);
    result += GetText(
        keyToSplit.substr(pos, comma == std::string_view::npos ? std::string_view::npos : comma - pos));
    if (comma == std::string_view::npos) break;
    pos = comma + 1;
  }
  return result;
}

std::string LocaleManager::Numeral(std::int64_t value, std::string_view v1, std::string_view v234,
                                   std::string_view v5i) {
  const std::int64_t r100 = value % 100;
  const std::int64_t r10 = value % 10;
  // The last two digits decide up to 19, beyond that the last one: 21 gives 1 and picks v1, while
  // 11 and 112 give 11 and 12 and pick v5i. Zero and negative values also end at v5i, since a
  // negative value has no positive remainder.
  return CheckNumeral(r100 > 19 ? r10 : r100, v1, v234, v5i);
}

std::string LocaleManager::CheckNumeral(std::int64_t mod, std::string_view v1, std::string_view v234,
                                        std::string_view v5i) {
  if (mod == 1) return std::string(v1);
  if (mod >= 2 && mod <= 4) return std::string(v234);
  return std::string(v5i);
}

// Selects by exact value with no plural rule; 0, negatives and everything from 4 up share v4567.
std::string LocaleManager::CheckNumeral(std::int64_t mod, std::string_view v1, std::string_view v2,
                                        std::string_view v3, std::string_view v4567) {
  switch (mod) {
    case 1: return std::string(v1);
    case 2: return std::string(v2);
    case 3: return std::string(v3);
    default: return std::string(v4567);
  }
}

}  // namespace ZRTools::Localization
