/*
 * Checks the facts reported about the device and the local time zone. Both are process-wide, so
 * the device test resets the facts it replaced, and the time zone fixture saves TZ and puts it
 * back. A change of TZ is followed by LocalTimeZone::Refresh() each time, so that the new zone is
 * the one in use.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/platform/Device.h"
#include "engine/platform/LocalTimeZone.h"

namespace engine {
namespace {

// In a list the first language decides, so uk:ru is Ukrainian. The C locale and empty text count
// as English, and a language without a value of its own, such as German, as Other.
TEST(DeviceTest, SystemLanguageFromTheLocaleText) {
  const std::vector<std::pair<std::string, SystemLanguage>> cases = {
      {"ru_RU.UTF-8", SystemLanguage::Russian},   {"be_BY", SystemLanguage::Belarusian},
      {"uk_UA.UTF-8", SystemLanguage::Ukrainian}, {"en_GB:en", SystemLanguage::English},
      {"uk:ru", SystemLanguage::Ukrainian},       {"de_DE.UTF-8", SystemLanguage::Other},
      {"C.UTF-8", SystemLanguage::English},       {"", SystemLanguage::English},
  };
  for (const auto& [locale, language] : cases) EXPECT_EQ(LanguageFromLocale(locale), language) << locale;
}

TEST(DeviceTest, SystemFactsHaveNoUniqueIdentifierAndCanBeReplaced) {
  Device::ResetFacts();
  const DeviceFacts& facts = Device::Facts();
  EXPECT_EQ(facts.deviceUniqueIdentifier, "n/a");
  EXPECT_GE(facts.processorCount, 1);
  EXPECT_GT(facts.systemMemorySize, 0);
  EXPECT_FALSE(facts.operatingSystem.empty());
  EXPECT_FALSE(facts.deviceModel.empty());
  EXPECT_EQ(facts.deviceType, DeviceType::Desktop);

  DeviceFacts fake;
  fake.systemLanguage = SystemLanguage::Ukrainian;
  fake.deviceModel = "Test Phone";
  Device::Facts(fake);
  // The version is kept apart from the other facts: it shows in the replaced ones and is still
  // there after ResetFacts().
  Device::ApplicationVersion("9.8.7");
  EXPECT_EQ(Device::Facts().systemLanguage, SystemLanguage::Ukrainian);
  EXPECT_EQ(Device::Facts().deviceModel, "Test Phone");
  EXPECT_EQ(Device::Facts().version, "9.8.7");
  Device::ResetFacts();
  EXPECT_EQ(Device::Facts().version, "9.8.7");
}

class TimeZoneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Copied into a string because a later setenv() may invalidate the pointer. An empty optional
    // means TZ was not set, which TearDown() restores by unsetting it rather than by setting an
    // empty value.
    if (const char* tz = std::getenv("TZ")) saved_ = tz;
  }
  void TearDown() override {
    if (saved_) {
      ::setenv("TZ", saved_->c_str(), 1);
    } else {
      ::unsetenv("TZ");
    }
    LocalTimeZone::Refresh();
  }
  void Pin(const char* zone) {
    ::setenv("TZ", zone, 1);
    LocalTimeZone::Refresh();
  }
  std::optional<std::string> saved_;
};

// The offset is the standard one whatever the season, so New York shows -05:00 in summer too. The
// leading colon that TZ may carry is left out of the name.
TEST_F(TimeZoneTest, DisplayNameCarriesTheStandardOffset) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"Europe/Moscow", "(UTC+03:00) Europe/Moscow"},  {"America/New_York", "(UTC-05:00) America/New_York"},
      {"Asia/Kolkata", "(UTC+05:30) Asia/Kolkata"},    {"UTC", "(UTC+00:00) UTC"},
      {":Europe/Berlin", "(UTC+01:00) Europe/Berlin"},
  };
  for (const auto& [zone, display] : cases) {
    Pin(zone.c_str());
    EXPECT_EQ(LocalTimeZone::DisplayName(), display) << zone;
  }
}

TEST_F(TimeZoneTest, OffsetAtAnInstantFollowsSummerTime) {
  Pin("Europe/Berlin");
  using namespace std::chrono;
  // Both instants are midnight UTC. Berlin is one hour ahead in January and two in July, while the
  // base offset stays at one.
  auto winter = sys_days{year{2024} / January / 15};
  auto summer = sys_days{year{2024} / July / 15};
  EXPECT_EQ(LocalTimeZone::UtcOffset(winter), hours(1));
  EXPECT_EQ(LocalTimeZone::UtcOffset(summer), hours(2));
  EXPECT_EQ(LocalTimeZone::BaseUtcOffset(), hours(1));
}

}  // namespace
}  // namespace engine
