/*
 * Drives a headless client through the running regular cup and checks that its details view is
 * really painted. The harness supplies a signed-in client with a scripted peer, and a render host
 * attached before sign-in serves both screenshots. The page is opened first and captured as a
 * baseline, then the details are opened on the same page and captured again. The verdict is the
 * growth in row-coloured pixels between the two pictures.
 */
#include <gtest/gtest.h>

#include <memory>

#include "app/ScreenOpenStep.h"
#include "app/composition/ClientComposition.h"
#include "competitions/cups/CupsStyle.h"
#include "competitions/regular/RegularCupsPage.h"
#include "engine/core/GameObject.h"
#include "engine/render/RenderHost.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiSystem.h"
#include "shell/navigation/PageNavigatorManager.h"
#include "tests/harness/ShellHarness.h"
#include "tests/home/ScreenshotSupport.h"
#include "toolkit/timer/GameTimer.h"

namespace regular_test {
namespace {

using Tamvire::Game::NavigationPageTypes;
using Tamvire::Game::Views::CupsStyle;
using Tamvire::Game::Views::Pages::RegularCupsPage;

// The details view of the running cup drawn headless: the calendar and the
// room's standings fill the screen with rows.
TEST(RegularCupsScreenshotTest, TheDetailsViewDrawsTheCalendarAndTheStandings) {
  hockey_test::HarnessOptions options;
  options.composition = std::make_shared<app::ClientComposition>();
  options.scenario = "regular-running";
  hockey_test::ShellHarness client(options);
  engine::UiSystem::Install();
  app::ClientComposition::RegisterTemplates();
  std::unique_ptr<engine::RenderHost> host = shell_test::AttachRenderHost();
  ASSERT_NE(host, nullptr);
  ASSERT_TRUE(client.StartSignedIn());
  ASSERT_TRUE(client.StepUntil([] { return app::ScreenOpenStep::MainReady(); }, 600));
  client.Peer().Clock().Set(GameTimer::TimeStamp());

  Tamvire::Game::Navigation::PageNavigatorManager::Instance()->GotoPage(NavigationPageTypes::Regularka);
  // Waiting for the request first means that the settling below covers the time after the page has
  // asked for its cup.
  ASSERT_TRUE(client.StepUntil([&] { return !client.Peer().Requests("RegularCup/GetCurrent").empty(); }, 600));
  ASSERT_TRUE(client.RunUntilSettled(hockey_test::ShellHarness::kRealTimeBound));
  auto* page = engine::GameObject::FindObjectOfType<RegularCupsPage>(true);
  ASSERT_NE(page, nullptr);
  ASSERT_TRUE(client.StepUntil([&] { return page->Week() != nullptr; }, 300));
  // The baseline has to be taken before the details click, because the page already shows rows in
  // the same colour.
  const shell_test::Screenshot before = shell_test::Screenshot::Take(*host, client.Driver(), "regularka-page");
  ASSERT_FALSE(before.empty()) << before.error();

  page->OnDetailsClick();
  ASSERT_TRUE(client.StepUntil([&] { return !client.Peer().Requests("RegularCup/GetCupDetails").empty(); }, 300));
  ASSERT_TRUE(client.RunUntilSettled(hockey_test::ShellHarness::kRealTimeBound));
  // A recorded request does not show that the details have reached the page, so the static round
  // number is awaited as well.
  ASSERT_TRUE(client.StepUntil([] { return RegularCupsPage::DetailsRoundNum > 0; }, 30));
  client.Driver().Step(10);
  const shell_test::Screenshot shot = shell_test::Screenshot::Take(*host, client.Driver(), "regularka-details");
  ASSERT_FALSE(shot.empty()) << shot.error();
  // Five calendar rows and six standings rows against the page's six
  // standings rows, at a quarter of their area on the half-size surface.
  const int rowArea = static_cast<int>(CupsStyle::TeamRowSize.x * CupsStyle::TeamRowSize.y / 4);
  // With 5 + 6 rows after and 6 before, about five rows of colour are gained; asking for more than
  // three leaves room for whatever covers part of a row.
  EXPECT_GT(shot.CountColour(CupsStyle::RowColor, 6) - before.CountColour(CupsStyle::RowColor, 6), 3 * rowArea)
      << "the calendar's rows";
}

}  // namespace
}  // namespace regular_test
