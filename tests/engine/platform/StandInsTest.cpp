#include <gtest/gtest.h>

#include "engine/core/MainThreadQueue.h"
#include "engine/platform/Haptics.h"
#include "engine/platform/PlatformServices.h"
#include "engine/platform/fakes/FakeAdvertService.h"
#include "engine/platform/fakes/FakeAnalyticsService.h"
#include "engine/platform/fakes/FakeGameServices.h"
#include "engine/platform/fakes/FakePushService.h"
#include "tests/engine/platform/LogCapture.h"

namespace engine {
namespace {

class StandInsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    PlatformServices::Reset();
    MainThreadQueue::Clear();
  }
  void TearDown() override { PlatformServices::Reset(); }
};

TEST_F(StandInsTest, PushIsUnavailableAndGivesNoToken) {
  std::optional<PushDependencyStatus> status;
  std::optional<bool> granted;
  bool tokenAnswered = false;
  std::optional<std::string> token = "unset";
  PlatformServices::Push().CheckAndFixDependencies([&](PushDependencyStatus s) { status = s; });
  PlatformServices::Push().RequestPermission([&](bool g) { granted = g; });
  PlatformServices::Push().QueryToken([&](std::optional<std::string> t, std::string) {
    tokenAnswered = true;
    token = t;
  });
  EXPECT_FALSE(status.has_value()) << "answers arrive later, as from a real service";
  MainThreadQueue::Drain();
  ASSERT_TRUE(status.has_value());
  EXPECT_NE(*status, PushDependencyStatus::Available);
  EXPECT_EQ(granted, false);
  EXPECT_TRUE(tokenAnswered);
  EXPECT_FALSE(token.has_value());
}

TEST_F(StandInsTest, RewardedAdvertNeverLoadsAndCannotBeShown) {
  std::vector<std::string> events;
  RewardedAdEvents handlers;
  handlers.loaded = [&] { events.push_back("loaded"); };
  handlers.failedToLoad = [&](const std::string& message) { events.push_back("failed: " + message); };
  handlers.rewarded = [&](double, const std::string&) { events.push_back("rewarded"); };
  PlatformServices::Adverts().SetAgeRestricted(true);
  auto ad = PlatformServices::Adverts().CreateRewardedAd("unit", handlers);
  ad->Load();
  MainThreadQueue::Drain();
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].rfind("failed: ", 0), 0u);
  EXPECT_FALSE(ad->IsLoaded());
  EXPECT_FALSE(ad->Show());

  ad->Load();
  ad.reset();
  MainThreadQueue::Drain();
  EXPECT_EQ(events.size(), 1u) << "a destroyed advert raises no event";
}

TEST_F(StandInsTest, GameServicesSignInFailsOnTheNextFrame) {
  std::optional<bool> signedIn;
  PlatformServices::Games().Authenticate([&](bool result) { signedIn = result; });
  EXPECT_FALSE(signedIn.has_value());
  MainThreadQueue::Drain();
  EXPECT_EQ(signedIn, false);
  EXPECT_FALSE(PlatformServices::Games().IsAuthenticated());
}

TEST_F(StandInsTest, AnalyticsAttributionAndHapticsOnlyLog) {
  platform_testing::LogCapture log;
  Haptics::Pulse();
  EXPECT_TRUE(log.Contains(LogType::Info, "Haptics: pulse"));
  PlatformServices::Analytics().SetUserId("user-123");
  PlatformServices::Analytics().TrackEvent("OpenPackX10", {{"pack", "7"}});
  PlatformServices::Attribution().TrackLevel(21);
  EXPECT_TRUE(log.Contains(LogType::Info, "OpenPackX10 pack=7"));
  EXPECT_TRUE(log.Contains(LogType::Info, "level 21"));
  EXPECT_FALSE(log.AnyContains("user-123"));
}

TEST_F(StandInsTest, FakesReplaceTheLocalFormsUntilReset) {
  auto games = std::make_shared<FakeGameServices>();
  auto analytics = std::make_shared<FakeAnalyticsService>();
  auto push = std::make_shared<FakePushService>();
  auto adverts = std::make_shared<FakeAdvertService>();
  PlatformServices::Games(games);
  PlatformServices::Analytics(analytics);
  PlatformServices::Push(push);
  PlatformServices::Adverts(adverts);

  bool signedIn = false;
  PlatformServices::Games().Authenticate([&](bool result) { signedIn = result; });
  PlatformServices::Analytics().TrackEvent("Cup");
  std::string token;
  PlatformServices::Push().OnTokenReceived([&](const std::string& t) { token = t; });
  push->RaiseToken("tok");
  int rewards = 0;
  RewardedAdEvents events;
  events.rewarded = [&](double, const std::string&) { ++rewards; };
  auto ad = PlatformServices::Adverts().CreateRewardedAd("unit", events);
  ad->Load();
  EXPECT_TRUE(ad->Show());
  adverts->Created().at(0)->Reward();
  ad.reset();
  adverts->Created().at(0)->Reward();

  EXPECT_TRUE(signedIn);
  ASSERT_EQ(analytics->events.size(), 1u);
  EXPECT_EQ(analytics->events[0].first, "Cup");
  EXPECT_EQ(token, "tok");
  EXPECT_EQ(rewards, 1) << "a dropped advert raises nothing";

  PlatformServices::Reset();
  EXPECT_FALSE(PlatformServices::Games().IsAuthenticated());
}

}  // namespace
}  // namespace engine
