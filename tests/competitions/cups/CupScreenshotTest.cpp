/*
 * Draws two cup screens through a signed-in client with scripted server answers and counts pixels
 * of a known style colour in each picture. One client serves both halves, so their order matters:
 * the live view needs the running cup of the scenario, and the lobby can be reached only after the
 * client has dropped that cup. Waits on client state come before each picture, and each wait has
 * an upper bound, so a screen that never arrives fails the test instead of hanging it.
 */
#include <gtest/gtest.h>

#include <memory>

#include "app/ScreenOpenStep.h"
#include "app/composition/ClientComposition.h"
#include "competitions/cups/CupsStyle.h"
#include "competitions/cups/live/NewCupsPage.h"
#include "competitions/cups/pages/CupsRoomPage.h"
#include "engine/core/GameObject.h"
#include "engine/render/RenderHost.h"
#include "engine/ui/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UiSystem.h"
#include "matches/pages/MatchStyle.h"
#include "matches/renderers/RoomRenderer.h"
#include "shell/navigation/PageNavigatorManager.h"
#include "tests/harness/ShellHarness.h"
#include "tests/home/ScreenshotSupport.h"
#include "toolkit/events/EventsManager.h"
#include "toolkit/timer/GameTimer.h"

namespace cups_screenshot_test {
namespace {

using Tamvire::Game::NavigationPageTypes;
using Tamvire::Game::Views::CupsStyle;
using Tamvire::Game::Views::Pages::CupsRoomPage;
using Tamvire::Game::Views::Pages::MatchStyle;
using Tamvire::Game::Views::Pages::NewCupsPage;

// The lobby of a search and the live view of a cup in its second step, drawn headless.
TEST(CupScreenshotTest, TheLobbyAndTheLiveViewMidStepAreDrawn) {
  hockey_test::HarnessOptions options;
  options.composition = std::make_shared<app::ClientComposition>();
  options.scenario = "cup-running";
  hockey_test::ShellHarness client(options);
  engine::UiSystem::Install();
  app::ClientComposition::RegisterTemplates();
  std::unique_ptr<engine::RenderHost> host = shell_test::AttachRenderHost();
  ASSERT_NE(host, nullptr);
  ASSERT_TRUE(client.StartSignedIn());
  ASSERT_TRUE(client.StepUntil([] { return app::ScreenOpenStep::MainReady(); }, 600));
  // Puts the scripted server on the client's own time, so that times from both sides are measured
  // against the same clock.
  client.Peer().Clock().Set(GameTimer::TimeStamp());
  auto* live = NewCupsPage::Instance();
  ASSERT_NE(live, nullptr);
  // The page object exists before its cup has arrived, so the test waits for the data before it
  // opens the live view.
  ASSERT_TRUE(client.StepUntil([&] { return live->Cup() != nullptr; }, 600));

  auto& navigator = *Tamvire::Game::Navigation::PageNavigatorManager::Instance();
  navigator.GotoPage(NavigationPageTypes::Tournament);
  client.Driver().Step(20);
  const shell_test::Screenshot shot = shell_test::Screenshot::Take(*host, client.Driver(), "cup-live");
  ASSERT_FALSE(shot.empty()) << shot.error();
  // Three calendar rows and four standings rows, at a quarter of their area
  // on the half-size surface.
  const int rowArea = static_cast<int>(CupsStyle::TeamRowSize.x * CupsStyle::TeamRowSize.y / 4);
  // Seven rows are expected but only the area of six is asked for, which leaves room for whatever
  // is drawn over the row colour.
  EXPECT_GT(shot.CountColour(CupsStyle::RowColor, 6), 6 * rowArea) << "the calendar and standings rows";

  // The lobby: the running cup is left to the live view, the search is scripted to wait.
  client.Peer().Route("Tournaments/FindTournament", peer::ScriptedAnswer::Json(200, "null"));
  // Both routes must be in place before the refresh below, or the client would be told of the
  // running cup again.
  client.Peer().Route("Tournaments/GetCurrentTournament", peer::ScriptedAnswer::Json(200, "null"));
  navigator.GotoPage(NavigationPageTypes::Home);
  auto* cups = CupsRoomPage::Instance();
  ASSERT_NE(cups, nullptr);
  // The cup is over as far as the server says: the next refresh forgets it.
  ZRTools::EventsSystem::EventsManager::Instance().Call("gameUnpaused");
  ASSERT_TRUE(client.StepUntil([&] { return cups->FollowedCup() == nullptr; }, 600));
  navigator.GotoPage(NavigationPageTypes::CupRooms);
  // Ten cards also guarantee that index 5, used for the join below, exists.
  ASSERT_TRUE(client.StepUntil([&] { return cups->RoomCards().size() == 10 && !cups->FollowedCup(); }, 600));
  ASSERT_TRUE(client.RunUntilSettled(hockey_test::ShellHarness::kRealTimeBound));
  client.Driver().Step(30);
  cups->OnJoinRoom(6, cups->RoomCards()[5]);
  // Joining is not immediate: the lobby object turns active some frames later, so the picture has
  // to wait for it.
  ASSERT_TRUE(client.StepUntil([&] { return cups->_rooms.lobby->activeSelf(); }, 300));
  ASSERT_TRUE(client.RunUntilSettled(hockey_test::ShellHarness::kRealTimeBound));
  client.Driver().Step(40);
  const shell_test::Screenshot lobby = shell_test::Screenshot::Take(*host, client.Driver(), "cup-lobby");
  ASSERT_FALSE(lobby.empty()) << lobby.error();
  // The bound is 19600 / 8 = 2450 pixels, so a few stray pixels of the same colour do not pass for
  // the spinner.
  EXPECT_GT(lobby.CountColour(MatchStyle::Spinner, 6), 140 * 140 / 8) << "the lobby's spinner";
  // Ends the search that the scripted answer keeps waiting, then lets the client settle before the
  // harness is torn down.
  cups->OnCancelSearching();
  ASSERT_TRUE(client.RunUntilSettled(hockey_test::ShellHarness::kRealTimeBound));
}

}  // namespace
}  // namespace cups_screenshot_test
