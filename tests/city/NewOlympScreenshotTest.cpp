/*
 * Signs a client in with a render host attached, pictures the main screen, opens the ladder page
 * and pictures that too. The checks compare how many pixels of the panel and button colours the
 * second picture has over the first, so pixels of those colours on the main screen do not pass for
 * rows or a button. The waits between the pictures go from data, to a settled client, to rows at
 * full size.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "app/ScreenOpenStep.h"
#include "app/composition/ClientComposition.h"
#include "city/olymp/NewOlympPage.h"
#include "common/olymp/OlympStyle.h"
#include "engine/core/GameObject.h"
#include "engine/render/RenderHost.h"
#include "engine/ui/UiSystem.h"
#include "game/city/NewOlympController.h"
#include "shell/navigation/PageNavigatorManager.h"
#include "shell/root/GameRoot.h"
#include "tests/harness/ShellHarness.h"
#include "tests/home/ScreenshotSupport.h"

namespace city_test {
namespace {

using Tamvire::Game::NavigationPageTypes;
using Tamvire::Game::Controllers::NewOlympController;
using Tamvire::Game::Views::OlympStyle;
using Tamvire::Game::Views::Pages::NewOlympPage;

// The ladder page drawn headless: the leaderboard rows and the play button
// are on the screen.
TEST(NewOlympScreenshotTest, TheLadderPageDrawsItsRowsAndPlayButton) {
  hockey_test::HarnessOptions options;
  options.composition = std::make_shared<app::ClientComposition>();
  hockey_test::ShellHarness client(options);
  engine::UiSystem::Install();
  app::ClientComposition::RegisterTemplates();
  std::unique_ptr<engine::RenderHost> host = shell_test::AttachRenderHost();
  ASSERT_NE(host, nullptr);
  ASSERT_TRUE(client.StartSignedIn());
  ASSERT_TRUE(client.StepUntil([] { return app::ScreenOpenStep::MainReady(); }, 600));
  auto* ladder = Tamvire::Game::GameRoot::Instance()->GetController<NewOlympController>();
  // The baseline has to be taken before the page is opened, because both checks below subtract its
  // colour counts.
  const shell_test::Screenshot before = shell_test::Screenshot::Take(*host, client.Driver(), "olymp-ladder-before");
  ASSERT_FALSE(before.empty()) << before.error();

  Tamvire::Game::Navigation::PageNavigatorManager::Instance()->GotoPage(NavigationPageTypes::NewOlymp);
  ASSERT_TRUE(client.StepUntil([&] { return ladder->Leaderboard != nullptr; }, 600));
  ASSERT_TRUE(client.RunUntilSettled(hockey_test::ShellHarness::kRealTimeBound));
  auto* page = engine::GameObject::FindObjectOfType<NewOlympPage>(true);
  ASSERT_NE(page, nullptr);
  // The pool must be seen non-empty first: all_of is true for an empty range, so the wait for
  // full-size rows would otherwise end at once with no rows.
  ASSERT_TRUE(client.StepUntil([&] { return page->gameObject().activeInHierarchy() && !page->Pool().empty(); }, 300));
  // The rows grow in when the page opens; the picture is of them entered.
  ASSERT_TRUE(client.StepUntil([&] {
    return std::all_of(page->Pool().begin(), page->Pool().end(),
                       [](const auto& row) { return row->gameObject().localScale().x >= 1; });
  }, 300));
  const shell_test::Screenshot shot = shell_test::Screenshot::Take(*host, client.Driver(), "olymp-ladder");
  ASSERT_FALSE(shot.empty()) << shot.error();
  // Rows are 1000 x 110 reference pixels, a quarter of that on the half-size surface.
  const int rowArea = static_cast<int>(1000 * OlympStyle::RowHeight / 4);
  // Half the width and half the height leave 1000 * 110 / 4 = 27500 pixels for a row, so more than
  // 82500 new panel pixels are needed.
  EXPECT_GT(shot.CountColour(OlympStyle::Panel, 6) - before.CountColour(OlympStyle::Panel, 6), 3 * rowArea)
      << "several leaderboard rows";
  // The area gets the same quarter scale, and a third of it is enough, which leaves room for
  // pixels of the button that have another colour.
  EXPECT_GT(shot.CountColour(OlympStyle::Button, 6) - before.CountColour(OlympStyle::Button, 6),
            static_cast<int>(NewOlympPage::MaskWidth * 100 / 4 / 3))
      << "the play button";
}

}  // namespace
}  // namespace city_test
