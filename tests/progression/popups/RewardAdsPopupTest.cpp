/*
 * Opens the timed reward popup in a running client and checks how it ends and what it shows
 * without data. One test hands it a short offer with a decline counter, hides and shows the
 * countdown control, and watches the counter while frames are stepped. The other hands it a null
 * reward and reads the label. The fixture brings the client to the main screen first, since both
 * tests go through the popup manager.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "game/progression/RewardModel.h"
#include "progression/popups/RewardAdsPopup.h"
#include "shell/popups/PopupsManager.h"
#include "tests/app/client/ClientFixture.h"
#include "toolkit/timer/GameTimer.h"
#include "toolkit/widgets/ShellFacts.h"
#include "toolkit/widgets/TextIconControl.h"

namespace progression_reward_ads_test {
namespace {

using Tamvire::Game::PopupType;
using Tamvire::Game::Models::RewardModel;
using Tamvire::Game::Popups::IPopup;
using Tamvire::Game::Popups::PopupsManager;
using Tamvire::Game::Popups::RewardAdsPopup;

class RewardAdsPopupTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(client.StartInMain());
    ASSERT_TRUE(client.harness.StepUntil([] { return Tamvire::Game::UI::ShellFacts::LoadingScreenGone(); }));
  }

  // The offer, ending `seconds` from the client's now, with 7 gold.
  RewardAdsPopup* Open(std::int64_t seconds, int& declines) {
    const std::int64_t peerNow = client.harness.Peer().Clock().Now();
    // TimeLeftSeconds gives a time minus the client's now, so taking it from that time leaves the
    // client's now. If the peer says 1000 and 3 seconds are left until then, the client is at 997.
    const std::int64_t now = peerNow - GameTimer::TimeLeftSeconds(peerNow);
    RewardModel::Record record;
    record.Gold = 7;
    record.Data["endShowTime"] = std::to_string(now + seconds);
    record.Data["count"] = "1";
    IPopup* popup = PopupsManager::Instance()->AddPopup(PopupType::RewardAdsPopup, false, true);
    if (popup == nullptr) return nullptr;
    popup->SetData(std::make_shared<RewardModel>(record)).SetCallbacks({}, [&declines] { ++declines; });
    return popup->As<RewardAdsPopup>();
  }

  app_test::ClientFixture client;
};

TEST_F(RewardAdsPopupTest, TheOfferDeclinesItselfAtItsEndOnlyWhileTheCountdownShows) {
  int declines = 0;
  RewardAdsPopup* popup = Open(2, declines);
  ASSERT_NE(popup, nullptr);
  auto& controls = popup->_basePopupControls.controls;
  ASSERT_EQ(controls.size(), 2u);
  EXPECT_EQ(controls[0]->_label->text(), "7");
  // The countdown text starts empty, so a filled label proves the countdown ran before it is
  // hidden.
  ASSERT_TRUE(client.harness.StepUntil([&] { return !controls[1]->_label->text().empty(); }));

  // Without the countdown the ended offer stays.
  controls[1]->gameObject().SetActive(false);
  ASSERT_TRUE(client.harness.StepUntil([&] { return GameTimer::TimeLeftSeconds(popup->EndTime()) < 0; }));
  // A further second past the end gives a wrong decline time to appear before the counter is read.
  ASSERT_TRUE(client.harness.StepUntil([&] { return GameTimer::TimeLeftSeconds(popup->EndTime()) < -1; }));
  EXPECT_EQ(declines, 0);

  controls[1]->gameObject().SetActive(true);
  ASSERT_TRUE(client.harness.StepUntil([&] { return declines == 1; }));
}

TEST_F(RewardAdsPopupTest, WithoutARewardThePopupShowsItsEmptyState) {
  IPopup* popup = PopupsManager::Instance()->AddPopup(PopupType::RewardAdsPopup, false, true);
  ASSERT_NE(popup, nullptr);
  // A null pointer of the model's type, so the popup receives the expected kind of data with no
  // reward in it.
  popup->SetData(std::shared_ptr<RewardModel>());
  auto* ads = popup->As<RewardAdsPopup>();
  ASSERT_NE(ads, nullptr);
  EXPECT_EQ(ads->Reward(), nullptr);
  EXPECT_TRUE(ads->_basePopupControls.controls[0]->_label->text().empty());
}

}  // namespace
}  // namespace progression_reward_ads_test
