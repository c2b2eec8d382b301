/*
 * Drives a LocaleManager from loading its table to formatted text, with the text source, device
 * language and settings store supplied by the fixture. Tests prepare those before calling Make
 * when the start matters, because the first language is chosen from the stored value and the
 * device. The default and supported languages are static configuration shared between managers, so
 * the fixture resets them before and after each test.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/platform/SettingsStore.h"
#include "tests/toolkit/LogCapture.h"
#include "toolkit/locale/LocaleManager.h"
#include "toolkit/utils/TextUtils.h"

namespace ZRTools::Localization {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Records count from 0 with the header, so the row with the empty key is the record 5 named in the
// warning. The gap row is read up to its empty RU cell, and the fifth cell of the wide row has no
// header column.
constexpr const char* kTable =
    "Key,EN,RU,DE\n"
    "row one is never read,x,y,z\n"
    "game.common.closebutton,Close,Закрыть,Schließen\n"
    "gap,One,,Drei\n"
    "game.common.closebutton,Second,Второй,Zweite\n"
    ",orphan,сирота\n"
    "wide,W,Ш,В,beyond the header\n"
    "game.common.million,{0} M,{0} млн,{0} Mio\n"
    "game.common.thousand,{0} K,{0} тыс.,{0} T\n";

// A manager over a settings file of its own, a table text and a device language.
class LocaleManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    LocaleManager::ResetLocaleConfiguration();
    LocaleManager::SetDefaultLocale(LocaleType::EN);
    LocaleManager::AddSupportLocale(LocaleType::RU);
    file_ = std::filesystem::temp_directory_path() /
            ("locale-test-" + std::to_string(::getpid()) + "-" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".settings");
    // A leftover file could hold a stored language, which would win over the device language.
    std::filesystem::remove(file_);
    settings_ = std::make_unique<engine::SettingsStore>(file_);
  }
  void TearDown() override {
    LocaleManager::ResetLocaleConfiguration();
    std::filesystem::remove(file_);
  }

  // The services read table_ and language_ when they are called, so a test can change either one
  // without touching the lambdas. They capture this, so a manager must not outlive the fixture.
  std::unique_ptr<LocaleManager> Make() {
    LocaleManager::Services services;
    services.loadText = [this](std::string_view name) -> std::optional<std::string> {
      if (name != "locales" || !table_) return std::nullopt;
      return table_;
    };
    services.systemLanguage = [this] { return language_; };
    services.settings = [this]() -> engine::SettingsStore& { return *settings_; };
    return std::make_unique<LocaleManager>(std::move(services));
  }

  std::optional<std::string> table_ = kTable;
  engine::SystemLanguage language_ = engine::SystemLanguage::English;
  std::filesystem::path file_;
  std::unique_ptr<engine::SettingsStore> settings_;
};

TEST_F(LocaleManagerTest, LoadsTheTableByItsRules) {
  toolkit_test::LogCapture log;
  auto manager = Make();
  ASSERT_EQ(manager->CurrentLocaleType(), LocaleType::EN);

  EXPECT_EQ(manager->GetText("game.common.closebutton"), "Close") << "the first of two rows counts";
  EXPECT_EQ(manager->GetText("gap"), "One");
  EXPECT_EQ(manager->GetText("wide"), "W");
  EXPECT_EQ(manager->GetText("row one is never read"), "row one is never read");
  EXPECT_EQ(manager->GetText("missing.key"), "missing.key");
  EXPECT_EQ((*manager)[""], "UNDEFINED_KEY");
  EXPECT_TRUE(manager->HasKey("gap"));
  EXPECT_FALSE(manager->HasKey("row one is never read"));
  EXPECT_FALSE(manager->HasKey(""));

  manager->CurrentLocaleType(LocaleType::RU);
  EXPECT_EQ(manager->GetText("game.common.closebutton"), "Закрыть");
  EXPECT_EQ(manager->GetText("gap"), "gap") << "texts after a gap are not read; no fallback to EN";

  const auto warnings = log.Warnings();
  // ElementsAre allows these two warnings and no others, so the unknown key, the gap and the
  // change to RU must log none.
  EXPECT_THAT(warnings, ElementsAre("LocaleManager Duplicate key:game.common.closebutton",
                                    "LocaleManager: empty locale_key!, record:5"));
  EXPECT_THAT(log.Lines(engine::LogType::Info), Contains("LocaleManager: Language loaded"));
}

TEST_F(LocaleManagerTest, HeaderNamingALanguageTwiceKeepsTheFirstColumn) {
  auto manager = Make();
  // The "-" line fills record 1, which is never read; without it the row for k would be lost.
  manager->SetLocalesData("Key,EN,EN\n-\nk,first,second\n");
  EXPECT_EQ(manager->GetText("k"), "first");
}

TEST_F(LocaleManagerTest, MissingAssetWarnsAndLeavesNoTable) {
  toolkit_test::LogCapture log;
  table_.reset();
  auto manager = Make();
  // With no table even a non-empty key gives UNDEFINED_KEY, whereas a key unknown to a loaded
  // table comes back as itself.
  EXPECT_EQ(manager->GetText("game.common.closebutton"), "UNDEFINED_KEY");
  EXPECT_FALSE(manager->HasKey("game.common.closebutton"));
  EXPECT_THAT(log.Warnings(), Contains("LocaleManager: locales csv asset not found!"));
}

// The stored choice comes first, then the device, then the default. DE is a known language without
// support, so it gives the default EN even on a Russian device. Klingon names no language and
// counts as nothing stored, so the device decides. The outcome is written back under "loc" each
// time.
TEST_F(LocaleManagerTest, ChoosesTheStartLanguage) {
  struct Case {
    const char* what;
    std::optional<std::string> stored;
    engine::SystemLanguage device;
    LocaleType expected;
  };
  const Case cases[] = {
      {"stored choice wins", "RU", engine::SystemLanguage::English, LocaleType::RU},
      {"device Russian", std::nullopt, engine::SystemLanguage::Russian, LocaleType::RU},
      {"device Ukrainian", std::nullopt, engine::SystemLanguage::Ukrainian, LocaleType::RU},
      {"device Belarusian", std::nullopt, engine::SystemLanguage::Belarusian, LocaleType::RU},
      {"device English", std::nullopt, engine::SystemLanguage::English, LocaleType::EN},
      {"other device language", std::nullopt, engine::SystemLanguage::Other, LocaleType::EN},
      {"stored unsupported language", "DE", engine::SystemLanguage::Russian, LocaleType::EN},
      {"stored text that is no language", "Klingon", engine::SystemLanguage::Russian, LocaleType::RU},
  };
  for (const Case& c : cases) {
    // The previous round stored its own choice, which would otherwise win in this one.
    settings_->DeleteAll();
    if (c.stored) settings_->SetString("loc", *c.stored);
    language_ = c.device;
    auto manager = Make();
    EXPECT_EQ(manager->CurrentLocaleType(), c.expected) << c.what;
    EXPECT_EQ(settings_->GetString("loc"), ToString(c.expected)) << c.what;
  }
}

TEST_F(LocaleManagerTest, ChangingTheLanguageStoresAndRaises) {
  auto manager = Make();
  int raised = 0;
  manager->LanguageChanged.Add([&raised] { ++raised; });

  manager->CurrentLocaleType(LocaleType::EN);
  EXPECT_EQ(raised, 0) << "the current language again changes nothing";

  // The request is compared, not the outcome: DE ends on EN, which was already current, and the
  // event is still raised.
  manager->CurrentLocaleType(LocaleType::DE);
  EXPECT_EQ(manager->CurrentLocaleType(), LocaleType::EN) << "an unsupported language selects the default";
  EXPECT_EQ(raised, 1);

  manager->CurrentLocaleType(LocaleType::RU);
  EXPECT_EQ(raised, 2);
  // A second store opened on the same file shows that the choice reached the disk and not just the
  // memory of settings_.
  EXPECT_EQ(engine::SettingsStore(file_).GetString("loc"), "RU") << "the choice is saved";

  language_ = engine::SystemLanguage::English;
  // The stored RU does not win here as it would at the start; None ends on EN.
  manager->CurrentLocaleType(LocaleType::None);
  EXPECT_EQ(manager->CurrentLocaleType(), LocaleType::EN);
  EXPECT_EQ(raised, 3);

  manager->SetLocalesData(kTable);
  EXPECT_EQ(raised, 4) << "every table load raises";
}

TEST_F(LocaleManagerTest, SplitTextJoinsThePartsTexts) {
  auto manager = Make();
  EXPECT_EQ(manager->GetSplitText("game.common.closebutton,gap"), "CloseOne");
  EXPECT_EQ(manager->GetSplitText("gap"), "One");
}

TEST_F(LocaleManagerTest, FormatsWithArgumentsOrFallsBackToTheText) {
  auto manager = Make();
  // Capturing starts after Make, so the warnings from loading kTable stay out of the count below.
  toolkit_test::LogCapture log;
  EXPECT_EQ(manager->GetText("game.common.million", {12}), "12 M");
  manager->CurrentLocaleType(LocaleType::RU);
  EXPECT_EQ(manager->GetText("game.common.million", {std::string("3")}), "3 млн");

  // A placeholder without an argument and an unclosed brace both return the raw text and log one
  // warning each.
  EXPECT_EQ(manager->GetText("game.common.million", {}), "{0} млн") << "a placeholder without an argument";
  manager->SetLocalesData("Key,EN,RU\n-\nbroken,x,{0 y\n");
  EXPECT_EQ(manager->GetText("broken", {1}), "{0 y");
  const auto warnings = log.Warnings();
  ASSERT_EQ(warnings.size(), 2u) << ::testing::PrintToString(warnings);
  EXPECT_THAT(warnings[0], HasSubstr("LocaleManager wrong text format: "));
  EXPECT_THAT(warnings[1], HasSubstr("LocaleManager wrong text format: "));
}

TEST_F(LocaleManagerTest, PriceTextsUseTheMillionAndThousandWords) {
  auto manager = Make();
  // Below a million the number stays plain. Above it, what is left under a thousand is dropped:
  // 2000999 has 0 whole thousands and shows just its millions, while 2500000 splits into 2 and
  // 500.
  const std::pair<std::int32_t, const char*> cases[] = {
      {999'999, "999999"}, {1'000'000, "1 M"}, {2'000'999, "2 M"}, {2'500'000, "2 M 500 K"}, {-3, "-3"}};
  for (const auto& [size, expected] : cases) {
    EXPECT_EQ(Utils::TextUtils::GetFormatedPrice(size, *manager), expected) << size;
  }
}

// The last two digits decide: 21 and 101 take the first form, but 111 ends in 11 and takes the
// third, as 12 and 14 do. Negative values take the third form too, even -21.
TEST(LocaleManagerNumeral, FollowsThePluralRule) {
  const std::pair<std::int64_t, const char*> cases[] = {
      {1, "v1"},     {21, "v1"},   {101, "v1"}, {2, "v234"},  {3, "v234"}, {4, "v234"}, {22, "v234"},
      {104, "v234"}, {0, "v5i"},   {5, "v5i"},  {11, "v5i"},  {12, "v5i"}, {14, "v5i"}, {19, "v5i"},
      {25, "v5i"},   {111, "v5i"}, {-1, "v5i"}, {-21, "v5i"}, {-3, "v5i"},
  };
  for (const auto& [value, expected] : cases) {
    EXPECT_EQ(LocaleManager::Numeral(value, "v1", "v234", "v5i"), expected) << value;
  }
  EXPECT_EQ(LocaleManager::CheckNumeral(3, "a", "b", "c", "d"), "c");
  EXPECT_EQ(LocaleManager::CheckNumeral(7, "a", "b", "c", "d"), "d");
  EXPECT_EQ(LocaleManager::CheckNumeral(4, "a", "b", "c"), "b");
}

}  // namespace
}  // namespace ZRTools::Localization
