/*
 * Drives a RewardedVideoAd component through loading, rewards, failed shows and retries against an
 * advertising service that acts only when told to. The fake stores the event callbacks passed with
 * the advert, and the tests invoke them by hand to play the service's part. The load counter and
 * the list of answers then show whether the component asked for another advert and what it told
 * its caller.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/TestDriver.h"
#include "engine/platform/PlatformServices.h"
#include "shell/analytics/AdverstimentManager.h"
#include "shell/analytics/RewardedVideoAd.h"

namespace shell_test {
namespace {

using Tamvire::Game::Analytics::AdverstimentManager;
using Tamvire::Game::Analytics::RewardedVideoAd;

// An advertising service whose adverts the test loads, rewards, dismisses
// or fails by hand through the events the client subscribed to.
class FakeAdverts : public engine::IAdvertService {
 public:
  struct Ad : engine::IRewardedAd {
    explicit Ad(FakeAdverts& owner) : owner(owner) {}
    // Only counts the request; the advert becomes loaded when the test calls LoadNow, so the test
    // decides when, or whether, loading succeeds.
    void Load() override { ++owner.loads; }
    bool IsLoaded() const override { return loaded; }
    bool Show() override { return loaded && owner.showWorks; }
    void Destroy() override { loaded = false; }
    // A plain reference, so the service must outlive the adverts it creates.
    FakeAdverts& owner;
    bool loaded = false;
  };
  void SetAgeRestricted(bool restricted) override { ageRestricted = restricted; }
  std::unique_ptr<engine::IRewardedAd> CreateRewardedAd(std::string_view unitId,
                                                       engine::RewardedAdEvents e) override {
    units.emplace_back(unitId);
    events = std::move(e);
    auto ad = std::make_unique<Ad>(*this);
    // The caller owns the advert; this pointer is only valid while the caller keeps it, and a
    // newer advert replaces it.
    current = ad.get();
    return ad;
  }
  void LoadNow() {
    // The flag is set before the event, so a handler that asks IsLoaded at once gets true.
    current->loaded = true;
    events.loaded();
  }

  engine::RewardedAdEvents events;
  Ad* current = nullptr;
  std::vector<std::string> units;
  int loads = 0;
  bool ageRestricted = false;
  bool showWorks = true;
};

class RewardedVideoAdTest : public ::testing::Test {
 protected:
  RewardedVideoAdTest() {
    // The service is registered before the component exists, and unitId is set before the first
    // Step, so both are in place when the component requests its advert.
    engine::PlatformServices::Adverts(adverts);
    ad = engine::GameObject::Create("Ads")->AddComponent<RewardedVideoAd>();
    ad->unitId = "unit-7";
    driver.Step();
  }
  ~RewardedVideoAdTest() override { engine::PlatformServices::Reset(); }

  engine::TestDriver driver;
  std::shared_ptr<FakeAdverts> adverts = std::make_shared<FakeAdverts>();
  RewardedVideoAd* ad = nullptr;
  std::vector<bool> answers;
};

TEST_F(RewardedVideoAdTest, ARewardPaysOnceAndAFreshAdvertIsRequested) {
  ASSERT_EQ(adverts->loads, 1);
  EXPECT_TRUE(adverts->ageRestricted);
  EXPECT_EQ(adverts->units, std::vector<std::string>{"unit-7"});
  EXPECT_FALSE(ad->Show([&](bool ok) { answers.push_back(ok); })) << "nothing loaded yet";

  adverts->LoadNow();
  ASSERT_TRUE(ad->Show([&](bool ok) { answers.push_back(ok); }));
  // Copied, because creating an advert assigns adverts->events, and the handler may do so while it
  // runs. Both calls below thus go to the same handler, as a service reporting one reward twice
  // would do.
  auto rewarded = adverts->events.rewarded;
  rewarded(1, "coins");
  rewarded(1, "coins");
  EXPECT_EQ(answers, std::vector<bool>{true});
  // The initial load plus one after the reward; the repeated reward adds neither a load nor an
  // answer.
  EXPECT_EQ(adverts->loads, 2);
  EXPECT_TRUE(driver.LogContains("HandleRewarded event received: amout = 1, type = coins"));
}

TEST_F(RewardedVideoAdTest, AFailedShowAnswersFalseAndADismissalAnswersNothing) {
  adverts->LoadNow();
  ASSERT_TRUE(ad->Show([&](bool ok) { answers.push_back(ok); }));
  adverts->events.failedToShow("no fill");
  EXPECT_EQ(answers, std::vector<bool>{false});

  adverts->showWorks = false;
  // A refused show is reported by the return value alone: its callback is not run, so the list
  // still holds one answer at the end.
  EXPECT_FALSE(ad->Show([&](bool ok) { answers.push_back(ok); })) << "the service refused to show";

  adverts->showWorks = true;
  ASSERT_TRUE(ad->Show([&](bool ok) { answers.push_back(ok); }));
  adverts->events.dismissed();
  EXPECT_EQ(answers, std::vector<bool>{false});
  EXPECT_EQ(adverts->loads, 2);
  EXPECT_FALSE(AdverstimentManager::ShowRewardAd());
}

TEST_F(RewardedVideoAdTest, FailedLoadsAreRetriedWithADoublingPauseUpToTenMinutes) {
  // Raises the cap on a single step's time, so that the long steps below, up to 599 s, are not cut
  // short.
  driver.MaximumDeltaTime(1000);
  // The pause doubles from 30 to 480; the next would be 960 and is held at 600, where it stays.
  const std::vector<float> pauses = {30, 60, 120, 240, 480, 600, 600};
  for (float pause : pauses) {
    const int loads = adverts->loads;
    adverts->events.failedToLoad("timeout");
    // Brackets the moment: for a pause of 30, nothing at 29 s and a new load by 31 s. The extra
    // Step gives the request a further frame to go out.
    driver.Step(1, pause - 1);
    EXPECT_EQ(adverts->loads, loads) << "not before " << pause << " s";
    driver.Step(1, 2);
    driver.Step();
    EXPECT_EQ(adverts->loads, loads + 1) << "after " << pause << " s";
  }
  adverts->LoadNow();
  // A successful load puts the pause back to its first value, so a later failure does not inherit
  // the long one.
  EXPECT_EQ(ad->RetrySeconds(), RewardedVideoAd::FirstRetrySeconds);
}

}  // namespace
}  // namespace shell_test
