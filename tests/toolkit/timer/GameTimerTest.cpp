/*
 * Checks the game clock: the time stamp it keeps, the events it raises as frames pass, its
 * conversion to dates and the texts it makes from durations. The clock and the event bus are
 * process-wide, so the fixture resets both before and after a test. The tests set a stamp, feed
 * frame times through Update and read back the stamp or the recorded events. The text tests also
 * install a locale manager, because the unit names come from the table below.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/TestDriver.h"
#include "engine/platform/SettingsStore.h"
#include "engine/types/DateTime.h"
#include "toolkit/events/EventsManager.h"
#include "toolkit/locale/LocaleManager.h"
#include "toolkit/timer/GameTimer.h"

namespace {

using ZRTools::EventsSystem::EventsManager;
using ZRTools::Localization::LocaleManager;
using ZRTools::Localization::LocaleType;

// English unit texts and plural forms, enough to read every duration form.
constexpr const char* kUnits =
    "Key,EN,RU\n"
    "-\n"
    "game.common.sec,s,с\n"
    "game.common.min,m,м\n"
    "game.common.hour,h,ч\n"
    "game.common.day,d,д\n"
    "game.common.1day,{0} day,{0} день\n"
    "game.common.2days,{0} days,{0} дня\n"
    "game.common.5days,{0} days,{0} дней\n"
    "game.common.1week,{0} week,{0} неделя\n"
    "game.common.2week,{0} weeks,{0} недели\n"
    "game.common.5week,{0} weeks,{0} недель\n"
    "game.common.1month,{0} month,{0} месяц\n"
    "game.common.2month,{0} months,{0} месяца\n"
    "game.common.5month,{0} months,{0} месяцев\n";

class GameTimerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    GameTimer::ResetForTests();
    EventsManager::Instance().Clear();
  }
  void TearDown() override {
    GameTimer::ResetForTests();
    EventsManager::Instance().Clear();
  }
};

class GameTimerTextTest : public GameTimerTest {
 protected:
  void SetUp() override {
    GameTimerTest::SetUp();
    LocaleManager::ResetLocaleConfiguration();
    LocaleManager::SetDefaultLocale(LocaleType::EN);
    settingsFile_ = std::filesystem::temp_directory_path() / ("timer-text-" + std::to_string(::getpid()));
    settings_ = std::make_unique<engine::SettingsStore>(settingsFile_);
    LocaleManager::Services services;
    services.loadText = [](std::string_view) -> std::optional<std::string> { return kUnits; };
    services.systemLanguage = [] { return engine::SystemLanguage::English; };
    // The manager gets a reference into this fixture, so it has to go before settings_ does;
    // TearDown sees to that by installing null.
    services.settings = [this]() -> engine::SettingsStore& { return *settings_; };
    LocaleManager::Instance(std::make_unique<LocaleManager>(std::move(services)));
  }
  void TearDown() override {
    LocaleManager::Instance(nullptr);
    LocaleManager::ResetLocaleConfiguration();
    std::filesystem::remove(settingsFile_);
    GameTimerTest::TearDown();
  }

  std::filesystem::path settingsFile_;
  std::unique_ptr<engine::SettingsStore> settings_;
};

// An end of 0 means no end and reads as 0 left. Other ends give end minus stamp, so 900 against
// 1000 is -100 and is not cut at zero.
TEST_F(GameTimerTest, TimeLeftReadsNoEndAsZeroAndAPastEndAsNegative) {
  GameTimer::TimeStamp(1000);
  EXPECT_EQ(GameTimer::TimeLeftSeconds(0), 0);
  EXPECT_EQ(GameTimer::TimeLeftSeconds(1060), 60);
  EXPECT_EQ(GameTimer::TimeLeftSeconds(900), -100);
  EXPECT_EQ(GameTimer::TimeLeftSecondsDouble(0), 0);
  EXPECT_EQ(GameTimer::FixedTimeStampTimeLeft(0, 5), 0);
  EXPECT_EQ(GameTimer::FixedTimeStampTimeLeft(50, 20), 30);
  // A full day already counts as bigger than a day: the limit of 86400 is included.
  EXPECT_FALSE(GameTimer::IsBiggerThanDay(86399));
  EXPECT_TRUE(GameTimer::IsBiggerThanDay(86400));
}

// The second, 20-second and minute events in their order over one minute.
TEST_F(GameTimerTest, TicksRaiseTheSecondTwentySecondAndMinuteEventsInOrder) {
  std::vector<std::string> seen;
  int seconds = 0;
  EventsManager& bus = EventsManager::Instance();
  bus.Add<>(GameTimer::TikTakSecondEvent, [&] { ++seconds; });
  // The entry records how many second events came first, so "20s@20" also proves that the second
  // event precedes the 20-second one within a tick.
  bus.Add<>(GameTimer::TikTak20SecondsEvent, [&] { seen.push_back("20s@" + std::to_string(seconds)); });
  bus.Add<>(GameTimer::TikTakMinuteEvent, [&] { seen.push_back("minute@" + std::to_string(seconds)); });
  GameTimer::OnMinutesChanged().Add(engine::Delegate<void()>([&] { seen.push_back("OnMinutes"); }));
  GameTimer::TimeStamp(500);
  // 120 frames of 0.5 s make 60 s, and 0.5 is exact in a float, so the last tick falls on the last
  // frame: 500 + 60 = 560.
  for (int i = 0; i < 120; ++i) GameTimer::Update(0.5F);
  EXPECT_EQ(seconds, 60);
  EXPECT_EQ(GameTimer::TimeStamp(), 560);
  EXPECT_EQ(seen, (std::vector<std::string>{"20s@20", "20s@40", "20s@60", "minute@60", "OnMinutes"}));
}

// A long frame ticks once; its overshoot is carried, so the missed seconds
// follow one per frame and the clock catches up with the fractional one.
TEST_F(GameTimerTest, ALongFrameTicksOnceAndItsRemainderIsCarried) {
  int ticks = 0;
  GameTimer::OnSecondsChanged().Add(engine::Delegate<void()>([&] { ++ticks; }));
  // 3.0 s gives one tick and carries 2.0. The next two short frames tick at 2.01 and 1.02, and the
  // third finds only 0.03, so the stamp stays at 3.
  GameTimer::Update(3.0F);
  EXPECT_EQ(ticks, 1);
  EXPECT_EQ(GameTimer::TimeStamp(), 1);
  GameTimer::Update(0.01F);
  GameTimer::Update(0.01F);
  EXPECT_EQ(GameTimer::TimeStamp(), 3);
  GameTimer::Update(0.01F);
  EXPECT_EQ(GameTimer::TimeStamp(), 3);
  // 100 frames of 0.3 s are 30 s: whole seconds and the fractional clock agree.
  GameTimer::TimeStamp(0);
  // Setting the stamp has to drop the 0.03 s still carried, or the fractional clock would miss 70
  // by more than the tolerance.
  for (int i = 0; i < 100; ++i) GameTimer::Update(0.3F);
  EXPECT_EQ(GameTimer::TimeStamp(), 30);
  EXPECT_NEAR(GameTimer::TimeLeftSecondsDouble(100), 70.0, 1e-3);
}

TEST_F(GameTimerTest, ConvertsBetweenUnixSecondsAndDateTimes) {
  engine::TestDriver driver;
  // With the zone at UTC+3, 86400 s is midnight UTC on 2 January 1970 and reads 03:00 local.
  engine::DateTime::SetFixedZone(engine::TimeSpan::FromHours(3));
  const engine::DateTime local = GameTimer::ToDateTime(std::int64_t{86400});
  EXPECT_EQ(local.Kind(), engine::DateTimeKind::Local);
  EXPECT_EQ(local.Hour(), 3);
  EXPECT_EQ(GameTimer::ToUnixTimeStamp(local), 86400);
  // The 999 ms are cut off, not rounded up: one day and 1.999 s gives 86401.
  EXPECT_EQ(GameTimer::ToUnixTimeStamp(engine::DateTime(1970, 1, 2, 0, 0, 1, 999, engine::DateTimeKind::Utc)),
            86401);
  GameTimer::TimeStamp(1500000000);
  EXPECT_EQ(GameTimer::GetServerTimeString(), "07/14/2017 05:40:00");
  EXPECT_EQ(GameTimer::GetUtcDateTime().Kind(), engine::DateTimeKind::Utc);
  engine::DateTime::SetZone(nullptr);
}

TEST_F(GameTimerTextTest, DurationTexts) {
  struct Case {
    std::int64_t seconds;
    const char* shortText;
    const char* longText;
  };
  // The short text goes on to weeks and months, the long one stops at days. Exactly 30 days still
  // reads as weeks (30 / 7 gives 4), one second more as a month. Months round halves to the even
  // number: 45 days are 1.5 and give 2, 75 days are 2.5 and also give 2. Trailing spaces are part
  // of the text.
  const Case cases[] = {
      {-5, "0s", "0s"},
      {59, "59s", "59s"},
      {60, "1m ", "1m "},
      {150, "2m 30s", "2m 30s"},
      {3600, "1h 0m ", "1h 0m "},
      {3725, "1h 2m 5s", "1h 2m 5s"},
      {86400, "1 day 0h", "1d"},
      {90000, "1 day 1h", "1d 1h"},
      {2 * 86400 + 3600 + 120, "2 days 1h", "2d 1h 2m"},
      {604800, "1 week", "7d"},
      {2592000, "4 weeks", "30d"},
      {2592001, "1 month", "30d"},
      {3 * 2592000 / 2, "2 months", "45d"},
      {5 * 2592000 / 2, "2 months", "75d"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(GameTimer::GetGameTimeString(c.seconds), c.shortText) << c.seconds;
    EXPECT_EQ(GameTimer::GetGameTimeStringLong(c.seconds), c.longText) << c.seconds;
  }
}

TEST_F(GameTimerTextTest, SpansToADateTime) {
  const engine::DateTime now(2025, 3, 1, 12, 0, 0, 0, engine::DateTimeKind::Utc);
  // A frozen clock makes the spans exact: 15 days / 7 gives 2 weeks and 65 days / 30 gives 2
  // months. It is process-wide, so the test ends by taking it out again.
  engine::DateTime::SetClock([now] { return now.Ticks(); });
  EXPECT_EQ(GameTimer::GetGameTimeString(now.AddSeconds(3600 + 5)), "1h  5s");
  EXPECT_EQ(GameTimer::GetGameTimeString(now.AddSeconds(2 * 86400 + 7200 + 30)), "2 days 2h ");
  EXPECT_EQ(GameTimer::GetGameTimeString(now.AddDays(15)), "2 weeks");
  EXPECT_EQ(GameTimer::GetGameTimeString(now.AddDays(65)), "2 months");
  engine::DateTime::SetClock(nullptr);
}

}  // namespace
