#pragma once

#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "data/json/Json.h"
#include "engine/platform/SettingsStore.h"
#include "engine/text/CultureInfo.h"
#include "toolkit/locale/LocaleManager.h"

namespace records_test {

// Decodes a fixture, fails the test on a reader error and checks that the
// writer gives the fixture back byte for byte (the fixtures are written in
// the writer's canonical form: every key, in declaration order).
template <class T>
T DecodeCanonical(std::string_view fixture) {
  T record;
  std::string error = data::json::Populate(fixture, record);
  EXPECT_EQ(error, "");
  EXPECT_EQ(data::json::Serialize(record), fixture);
  return record;
}

// The process's localisation manager over a small English table (the rows
// of Table(), after the header), and the en-US culture for numbers.
class LocaleFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    using ZRTools::Localization::LocaleManager;
    engine::CultureInfo::Current(engine::CultureInfo::EnUs());
    LocaleManager::ResetLocaleConfiguration();
    LocaleManager::SetDefaultLocale(ZRTools::Localization::LocaleType::EN);
    LocaleManager::Services services;
    services.loadText = [table = Table()](std::string_view) -> std::optional<std::string> {
      return "Key,EN\n-\n" + table;
    };
    services.systemLanguage = [] { return engine::SystemLanguage::English; };
    services.settings = []() -> engine::SettingsStore& { return Store(); };
    LocaleManager::Instance(std::make_unique<LocaleManager>(std::move(services)));
  }
  void TearDown() override {
    ZRTools::Localization::LocaleManager::ResetLocaleConfiguration();
    engine::CultureInfo::ResetCurrentToDevice();
  }

  virtual std::string Table() const {
    return "jqw.skills.Strength,Strength\n"
           "jqw.skills.Speed,Speed\n"
           "jqw.skills.Agility,Agility\n"
           "jqw.skills.Pass,Pass\n"
           "jqw.skills.Balance,Balance\n"
           "jqw.skills.Stamina,Stamina\n"
           "talent.bonus,Talent +{0}\n";
  }

 private:
  // Kept for the whole process: the installed manager may outlive the test.
  static engine::SettingsStore& Store() {
    static engine::SettingsStore store(std::filesystem::temp_directory_path() /
                                       ("records-test-" + std::to_string(::getpid()) + ".settings"));
    return store;
  }
};

}  // namespace records_test
