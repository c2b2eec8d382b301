#include <gtest/gtest.h>

#include <string>

#include "game/admin/GSAdminController.h"
#include "net/realtime/hub/WSChat.h"
#include "shell/popups/BasePopup.h"
#include "shell/root/GameRoot.h"
#include "game/team/TeamController.h"
#include "tests/app/client/ClientFixture.h"

namespace app_test {
namespace {

using namespace Tamvire::Game::Controllers;
using Tamvire::Game::Popups::BasePopup;

namespace client_test_support {

// The alert on top of the popup stack, or none.
BasePopup* Alert() {
  auto* manager = ClientFixture::PopupsManager::Instance();
  if (manager == nullptr || manager->Stack().empty()) return nullptr;
  auto* popup = manager->Stack().front()->As<BasePopup>();
  return popup != nullptr && popup->Type() == ClientFixture::PopupType::AlertPopup ? popup : nullptr;
}

}  // namespace client_test_support

// The hub's services as the application installs them, on a signed-in client.
TEST(ClientHubHostTest, TheAlertReloadsOnCloseAndTheControllersTakeTheFlags) {
  ClientFixture client;
  ASSERT_TRUE(client.StartInMain());
  auto* host = WSChat::Host();
  ASSERT_NE(host, nullptr) << "installed with the root's controllers";

  host->ShowReloadAlert("game.main.popup.youBanned");
  auto* manager = ClientFixture::PopupsManager::Instance();
  ASSERT_EQ(manager->Stack().size(), 1u);
  auto* alert = manager->Stack().front()->As<BasePopup>();
  ASSERT_NE(alert, nullptr);
  EXPECT_EQ(alert->Type(), ClientFixture::PopupType::AlertPopup);
  EXPECT_EQ(alert->_basePopupControls.title->text(), "Your account has been blocked.");
  EXPECT_FALSE(alert->_basePopupControls.yesButton->gameObject().activeSelf());
  auto* closeLabel = alert->_basePopupControls.noButton->gameObject().GetComponentInChildren<engine::Label>();
  ASSERT_NE(closeLabel, nullptr);
  EXPECT_EQ(closeLabel->text(), "CLOSE");
  client.harness.Driver().Step(45);
  client.Click(alert->_basePopupControls.noButton->gameObject());
  EXPECT_TRUE(manager->Stack().empty());
  EXPECT_TRUE(Tamvire::Game::GameRoot::IsReloading());

  IGameRoot* root = Tamvire::Game::GameRoot::Instance();
  auto* admin = root->GetController<GSAdminController>();
  ASSERT_NE(admin, nullptr);
  EXPECT_FALSE(host->IsAdmin());
  host->IsTechWorks(true);
  EXPECT_TRUE(admin->IsTechWorks());

  host->CurrentSingleModeTokensPayed(6);
  auto* team = root->GetController<TeamController>();
  ASSERT_TRUE(team && team->TeamData() && team->TeamData()->TeamInfo().UserInfo());
  EXPECT_EQ(team->TeamData()->TeamInfo().UserInfo()->CurrentSingleModeTokensPayed, 6);
}

// The server blocks a player who is in the game.
TEST(ClientHubHostTest, APushedBlockShowsTheBlockingAlertOverTheGame) {
  ClientFixture client;
  ASSERT_TRUE(client.StartInMain());
  ASSERT_TRUE(client.harness.StepUntil([] { return WSChat::State() == Network::Hub::HubConnectionState::Connected; }));
  ASSERT_TRUE(client.harness.Peer().Hub().PushFixture("UserBlockedMessage"));
  ASSERT_TRUE(client.harness.StepUntil([] { return client_test_support::Alert() != nullptr; }, 200));
  EXPECT_EQ(client_test_support::Alert()->_basePopupControls.title->text(), "Your account has been blocked.");
  EXPECT_TRUE(client.harness.Driver().LogContains("[EVENT] UserBlockedMessage: spam in chat // 86400",
                                                  engine::LogType::Warning));
}

// The server blocks a player while the game is still loading: the alert opened
// on the loading scene goes with it, and is shown again over the game until
// the player closes it.
TEST(ClientHubHostTest, ABlockPushedDuringTheLoadIsShownAgainOverTheGame) {
  ClientFixture client("blocked-on-load");
  ASSERT_TRUE(client.StartInMain());
  ASSERT_TRUE(client.harness.StepUntil([] { return client_test_support::Alert() != nullptr; }, 200));
  auto* alert = client_test_support::Alert();
  EXPECT_EQ(alert->_basePopupControls.title->text(), "Your account has been blocked.");
  EXPECT_TRUE(client.harness.Driver().LogContains("[EVENT] UserBlockedMessage: spam in chat // 86400",
                                                  engine::LogType::Warning));
  client.harness.Driver().Step(45);
  client.Click(alert->_basePopupControls.noButton->gameObject());
  EXPECT_TRUE(Tamvire::Game::GameRoot::IsReloading());
}

// A new root (the account restore, a reload) keeps the one host, and with it
// the alert the player has not closed yet.
TEST(ClientHubHostTest, ANewRootKeepsTheHostAndTheAlertItStillOwes) {
  ClientFixture client;
  ASSERT_TRUE(client.StartInMain());
  auto* host = WSChat::Host();
  ASSERT_NE(host, nullptr);
  host->ShowReloadAlert("game.main.popup.youBanned");
  ASSERT_NE(client_test_support::Alert(), nullptr);
  Tamvire::Game::GameRoot::RestartFromPreloadScene();
  ASSERT_TRUE(client.harness.StepUntilScene(Tamvire::Game::GameRoot::PreloadSceneName));
  ASSERT_TRUE(client.harness.StepUntilScene(Tamvire::Game::GameRoot::MainSceneName));
  EXPECT_EQ(WSChat::Host(), host);
  ASSERT_TRUE(client.harness.StepUntil([] { return client_test_support::Alert() != nullptr; }, 200));
  EXPECT_EQ(client_test_support::Alert()->_basePopupControls.title->text(), "Your account has been blocked.");
}

}  // namespace
}  // namespace app_test
