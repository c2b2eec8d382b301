#include <gtest/gtest.h>


#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "progression/daily/DailyTaskItemRenderer.h"
#include "progression/daily/DailyTasksPage.h"
#include "progression/renderers/RewardsStyle.h"
#include "shell/navigation/BasePage.h"
#include "shell/popups/PopupsManager.h"
#include "shell/scenes/ScreenName.h"
#include "tests/progression/ProgressionScreenshotTest.h"

// The daily tasks page drawn headless, read back with SDL_image.
namespace progression_daily_screenshot_test {
namespace {

using Tamvire::Game::NavigationPageTypes;
using Tamvire::Game::PopupType;
using Tamvire::Game::ScreenName;
using Tamvire::Game::Views::RewardsStyle;
using Tamvire::Game::Views::Pages::DailyTasksPage;

using DailyTasksScreenshotTest = progression_test::ProgressionScreenshotTest;

TEST_F(DailyTasksScreenshotTest, TheDailyPageDrawsTheSummaryAndTwoTaskRows) {
  ASSERT_NE(host, nullptr);
  ASSERT_TRUE(SignIn());
  ASSERT_TRUE(Open(ScreenName::Page(NavigationPageTypes::DailyTasks)));
  DailyTasksPage* page = nullptr;
  for (DailyTasksPage* candidate : engine::GameObject::FindObjectsOfType<DailyTasksPage>(true)) {
    if (candidate->_page == NavigationPageTypes::DailyTasks) page = candidate;
  }
  ASSERT_NE(page, nullptr);
  ASSERT_TRUE(client.StepUntil([&] { return page->Rows().size() == 2u; }));
  client.Driver().Step(30);  // the rows grow in
  const shell_test::Screenshot shot = Shot("daily");
  ASSERT_FALSE(shot.empty()) << shot.error();
  // The summary row and two task rows on their panels; one take button (the
  // complete task) and one go-to.
  const int rows = shot.CountColour(RewardsStyle::Panel, kTolerance);
  const int takes = shot.CountColour(RewardsStyle::Button, kTolerance);
  EXPECT_GT(rows, 3 * 200 * 40) << "three rows";
  EXPECT_GT(takes, 80 * 30) << "the complete task's take button";
}

}  // namespace
}  // namespace progression_daily_screenshot_test
