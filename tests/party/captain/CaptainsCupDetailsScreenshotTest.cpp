#include <gtest/gtest.h>

#include <memory>

#include "app/ScreenOpenStep.h"
#include "app/composition/ClientComposition.h"
#include "competitions/cups/CupsStyle.h"
#include "engine/core/GameObject.h"
#include "engine/render/RenderHost.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiSystem.h"
#include "party/captain/CaptainPartyPage.h"
#include "party/captain/CaptainsPartyRegularkaView.h"
#include "shell/scenes/OpenScreenRegistry.h"
#include "tests/harness/ShellHarness.h"
#include "tests/home/ScreenshotSupport.h"

namespace captains_cup_view_test {
namespace {

using Tamvire::Game::NavigationPageTypes;
using Tamvire::Game::ScreenName;
using Tamvire::Game::Views::Pages::CaptainPartyPage;
using Tamvire::Game::Views::Pages::CaptainsPartyRegularkaView;

// The day's details drawn headless with the own calendar over the day's
// table: the calendar's rows join the table's in the shot.
TEST(CaptainsCupDetailsScreenshotTest, TheDetailsShowTheCalendarOverTheTable) {
  hockey_test::HarnessOptions options;
  options.composition = std::make_shared<app::ClientComposition>();
  options.scenario = "cap-cup-running";
  hockey_test::ShellHarness client(options);
  engine::UiSystem::Install();
  app::ClientComposition::RegisterTemplates();
  CaptainsPartyRegularkaView::DetailsRoundNum = 0;
  CaptainsPartyRegularkaView::DetailsRoundNumDesired = 0;
  std::unique_ptr<engine::RenderHost> host = shell_test::AttachRenderHost();
  ASSERT_NE(host, nullptr);
  ASSERT_TRUE(client.StartSignedIn());
  ASSERT_TRUE(client.StepUntil([] { return app::ScreenOpenStep::MainReady(); }, 600));
  app::ScreenOpenStep step(ScreenName::Page(NavigationPageTypes::PartyCaptains));
  ASSERT_TRUE(client.StepUntil([&step] {
    step.AfterFrame();
    return !step.Pending();
  }, 400));
  ASSERT_TRUE(client.StepUntil([] { return !CaptainPartyPage::LoopLockIsLoading; }, 400));
  CaptainPartyPage* page = CaptainPartyPage::Instance();
  ASSERT_NE(page, nullptr);
  page->_toggleMission->isOn(true);
  CaptainsPartyRegularkaView* view = page->_regularka.Get();
  ASSERT_TRUE(client.StepUntil([&] { return view->GlobalTableRoomN() == 2; }, 400));
  client.Driver().Step(10);
  const shell_test::Screenshot table = shell_test::Screenshot::Take(*host, client.Driver(), "cap-cup-table");
  ASSERT_FALSE(table.empty()) << table.error();
  view->OnDetailsClick();
  ASSERT_TRUE(client.StepUntil([&] { return view->DetailsCalendar().size() == 3u; }, 400));
  client.Driver().Step(10);
  const shell_test::Screenshot details = shell_test::Screenshot::Take(*host, client.Driver(), "cap-cup-details");
  ASSERT_FALSE(details.empty()) << details.error();
  // The calendar's rows come on top of the table's (which the phone's
  // screen cuts lower down): at least one more row of 1000 x 100, at a
  // quarter of its area on the half-size surface, with room for its texts.
  const auto row = Tamvire::Game::Views::CupsStyle::RowColor;
  EXPECT_GT(details.CountColour(row, 6) - table.CountColour(row, 6), 1000 * 100 / 4 / 2);
}

}  // namespace
}  // namespace captains_cup_view_test
