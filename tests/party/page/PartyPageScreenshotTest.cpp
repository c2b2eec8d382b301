/*
 * Draws the party page into an off-screen surface and checks by counting pixels that one tab has
 * its on look. The harness, the UI system, the templates and the render host are set up by hand,
 * in that order, before the client signs in. The page is then opened, its own load is awaited, a
 * few more frames run, and the screenshot is taken.
 */
#include <gtest/gtest.h>

#include <memory>

#include "app/ScreenOpenStep.h"
#include "app/composition/ClientComposition.h"
#include "engine/core/GameObject.h"
#include "engine/render/RenderHost.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiSystem.h"
#include "party/page/PartyPage.h"
#include "shell/scenes/OpenScreenRegistry.h"
#include "tests/harness/ShellHarness.h"
#include "tests/home/ScreenshotSupport.h"

namespace party_test {
namespace {

using Tamvire::Game::NavigationPageTypes;
using Tamvire::Game::ScreenName;
using Tamvire::Game::Views::Pages::PartyPage;

// The member state drawn headless: exactly one tab shows its on look (the
// missions tab), and the running mission's card is on screen.
TEST(PartyPageScreenshotTest, TheMemberStateShowsOneTabOnAndTheRunningMission) {
  hockey_test::HarnessOptions options;
  options.composition = std::make_shared<app::ClientComposition>();
  options.scenario = "party-member";
  hockey_test::ShellHarness client(options);
  engine::UiSystem::Install();
  app::ClientComposition::RegisterTemplates();
  std::unique_ptr<engine::RenderHost> host = shell_test::AttachRenderHost();
  ASSERT_NE(host, nullptr);
  ASSERT_TRUE(client.StartSignedIn());
  ASSERT_TRUE(client.StepUntil([] { return app::ScreenOpenStep::MainReady(); }, 600));
  app::ScreenOpenStep step(ScreenName::Page(NavigationPageTypes::Party));
  ASSERT_TRUE(client.StepUntil([&step] {
    step.AfterFrame();
    return !step.Pending();
  }, 400));
  ASSERT_TRUE(client.StepUntilRequested("Party/GetParty"));
  // A picture taken before the answer would show the page still loading; the flag drops once the
  // load has ended.
  ASSERT_TRUE(client.StepUntil([] { return !PartyPage::LoopLockIsLoading; }, 400));
  PartyPage* page = PartyPage::Instance();
  ASSERT_NE(page, nullptr);
  client.Driver().Step(10);
  ASSERT_TRUE(page->_selectedCard->gameObject().activeInHierarchy());
  const shell_test::Screenshot shot = shell_test::Screenshot::Take(*host, client.Driver(), "party-member");
  ASSERT_FALSE(shot.empty()) << shot.error();
  const engine::Image* on = page->_toggleMissions->gameObject().Find("On")->GetComponent<engine::Image>();
  ASSERT_NE(on, nullptr);
  // A tab's area on the half-size surface.
  const engine::Vector2 size = engine::RectTransform::Of(&page->_toggleMissions->gameObject())->sizeDelta();
  // The surface is half size in both directions, hence the division by four: a 200 by 80 tab
  // covers 4000 pixels. The count must then lie between 2000 and 6000, while two tabs drawn on
  // would give about 8000.
  const int tabArea = static_cast<int>(size.x * size.y / 4);
  const int shown = shot.CountColour(on->color(), 6);
  EXPECT_GT(shown, tabArea / 2) << "the missions tab is drawn on";
  EXPECT_LT(shown, tabArea * 3 / 2) << "and only that one";
}

}  // namespace
}  // namespace party_test
