/*
 * Checks the session's static helpers: the gold price of a timer, the tutorial flag, the user id
 * and the name and time conversions. GameData and GameTimer keep state between tests, so the
 * fixture resets them on both sides of a test and drops the registered platform services
 * afterwards.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "engine/platform/PlatformServices.h"
#include "engine/platform/fakes/FakeAnalyticsService.h"
#include "engine/types/DateTime.h"
#include "shell/session/GS_ScriptData.h"
#include "shell/session/GameData.h"
#include "toolkit/timer/GameTimer.h"

namespace shell_test {
namespace {

using Tamvire::Game::GameData;

class SessionDataTest : public ::testing::Test {
 protected:
  void SetUp() override {
    GameData::ResetForTests();
    GameTimer::ResetForTests();
  }
  void TearDown() override {
    GameData::ResetForTests();
    GameTimer::ResetForTests();
    engine::PlatformServices::Reset();
  }
};

TEST_F(SessionDataTest, TheGoldPriceIsThreePerWholeMinuteAndAtLeastThree) {
  GameTimer::TimeStamp(10'000);
  // Seconds left and expected price: 119 is one whole minute, so 3; 120 is two, so 6; 601 is ten,
  // so 30. Less than a minute, or a time already past, falls to the minimum of 3.
  const std::pair<std::int64_t, int> cases[] = {{0, 3}, {59, 3}, {60, 3}, {119, 3}, {120, 6}, {601, 30}, {-30, 3}};
  for (const auto& [left, price] : cases)
    EXPECT_EQ(GameData::GetTimerGoldPrice(10'000 + left), price) << left;
}

TEST_F(SessionDataTest, TheTutorialAlwaysReadsAsPassed) {
  GameData::IsTutorialPassed(false);
  EXPECT_TRUE(GameData::IsTutorialPassed());
  GameData::IsTutorialPassed(false);
  EXPECT_TRUE(GameData::IsTutorialPassed());
}

TEST_F(SessionDataTest, TheUserIdIsReportedAndCompared) {
  auto analytics = std::make_shared<engine::FakeAnalyticsService>();
  engine::PlatformServices::Analytics(analytics);
  const engine::Guid id = engine::Guid::Parse("5d6e7f80-91a2-4b3c-8d4e-5f60718293a4");
  // Comparing before an id is set throws, so this check has to come before SetUserID.
  EXPECT_THROW(GameData::IsMyUserId(id), std::logic_error);

  GameData::SetUserID(id, true);
  EXPECT_TRUE(GameData::IsNewTeam());
  EXPECT_TRUE(GameData::IsMyUserId(id));
  EXPECT_FALSE(GameData::IsMyUserId(engine::Guid::NewGuid()));
  EXPECT_EQ(analytics->userId, "5d6e7f80-91a2-4b3c-8d4e-5f60718293a4");
  EXPECT_EQ(analytics->registrations, 1);
  // The flag decides what analytics counts: true above was a registration, false is a login.
  GameData::SetUserID(id, false);
  EXPECT_EQ(analytics->logins, 1);
}

TEST_F(SessionDataTest, FullNamesAndOlderTimeStamps) {
  // One-character parts are left out: the "X" here and the "I" below both vanish, while "Ace" is
  // kept in brackets.
  EXPECT_EQ(GameData::GetFullName("Ivan", "X", "Petrov"), "Ivan Petrov");
  EXPECT_EQ(GameData::GetFullName("Ivan", "Ace", "Petrov"), "Ivan [Ace] Petrov");
  EXPECT_EQ(GameData::GetFullName("I", "", "Petrov"), "Petrov");
  const engine::DateTime time = Tamvire::Game::GS_ScriptData::UnixTimeStampToDateTime(1500);
  EXPECT_EQ(time.Kind(), engine::DateTimeKind::Local);
  // The input is in milliseconds: 1500 ms is 15,000,000 ticks of 100 ns. Converting to universal
  // time first keeps the result independent of the machine's time zone.
  EXPECT_EQ(time.ToUniversalTime().Ticks() - engine::DateTime::UnixEpochTicks, 15'000'000);
}

}  // namespace
}  // namespace shell_test
