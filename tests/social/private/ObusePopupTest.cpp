#include <gtest/gtest.h>

#include <chrono>

#include "shell/popups/PopupsManager.h"
#include "shell/scenes/OpenScreenRegistry.h"
#include "social/private/ObusePopup.h"
#include "tests/social/SocialClientTest.h"

// The complaint popup in the signed-in client: OK shows the fixed preloader
// for 0.3 to 2 s of real time, then the "unavailable" text (never the
// confirmation) and hides OK; nothing reaches the server.
namespace social_test {
namespace {

using Tamvire::Game::Popups::PopupsManager;
using Tamvire::Game::Views::Popups::ObusePopup;

class ObusePopupTest : public SocialClientTest {};

TEST_F(ObusePopupTest, OkWaitsUnderThePreloaderThenSaysUnavailableAndSendsNothing) {
  auto* opened = PopupsManager::Instance()->AddPopup(Tamvire::Game::PopupType::ObusePopup);
  ASSERT_NE(opened, nullptr);
  auto* popup = dynamic_cast<ObusePopup*>(opened);
  ASSERT_NE(popup, nullptr);
  ASSERT_TRUE(Run([] {
    return Tamvire::Game::OpenScreenRegistry::IsShown(
        Tamvire::Game::ScreenName::Popup(Tamvire::Game::PopupType::ObusePopup));
  }, 300));
  client.Peer().ClearRequests();

  const auto start = client.Driver().WallClockNow();
  Click(popup->_okButton->gameObject());
  EXPECT_TRUE(PopupsManager::Instance()->IsFixedPreloader());
  ASSERT_TRUE(Run([&] { return popup->_unavailable->activeSelf(); }, 300));
  const double waited = std::chrono::duration<double>(client.Driver().WallClockNow() - start).count();
  EXPECT_GE(waited, ObusePopup::MinDelay - 0.05);
  EXPECT_LE(waited, ObusePopup::MaxDelay + 0.1);
  EXPECT_FALSE(PopupsManager::Instance()->IsFixedPreloader());
  EXPECT_FALSE(popup->_okButton->gameObject().activeSelf());
  EXPECT_FALSE(popup->_complete->activeSelf()) << "nothing was sent, so nothing is confirmed";
  EXPECT_EQ(Text(popup->_unavailable->GetComponentInChildren<engine::Label>()), "Complaints are not available yet");
  EXPECT_TRUE(client.Peer().Requests().empty());
}

}  // namespace
}  // namespace social_test
