/*
 * Draws the captain party page to an offscreen surface and compares two screenshots, one before
 * and one after the first card starts a swap. The client signs in against scripted data, opens the
 * page through a ScreenOpenStep and waits for its load. The check counts pixels in the swap
 * button's colour, so it proves what was drawn and not just which objects are active.
 */
#include <gtest/gtest.h>

#include <memory>

#include "app/ScreenOpenStep.h"
#include "app/composition/ClientComposition.h"
#include "engine/core/GameObject.h"
#include "engine/render/RenderHost.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiSystem.h"
#include "party/captain/CaptainPartyPage.h"
#include "shell/navigation/PageNavigatorManager.h"
#include "shell/scenes/OpenScreenRegistry.h"
#include "tests/harness/ShellHarness.h"
#include "tests/home/ScreenshotSupport.h"
#include "toolkit/events/EventsManager.h"

namespace captain_party_test {
namespace {

using Tamvire::Game::NavigationPageTypes;
using Tamvire::Game::ScreenName;
using Tamvire::Game::Views::Pages::CaptainPartyPage;

// The team field drawn headless while the leader's swap is half built: the
// picked card shows its cancel button, every other card has lost its swap
// button.
TEST(CaptainPartyFieldScreenshotTest, AHalfBuiltSwapLeavesOneButtonOnTheField) {
  hockey_test::HarnessOptions options;
  options.composition = std::make_shared<app::ClientComposition>();
  options.scenario = "cap-party-list";
  hockey_test::ShellHarness client(options);
  engine::UiSystem::Install();
  app::ClientComposition::RegisterTemplates();
  std::unique_ptr<engine::RenderHost> host = shell_test::AttachRenderHost();
  ASSERT_NE(host, nullptr);
  ASSERT_TRUE(client.StartSignedIn());
  ASSERT_TRUE(client.StepUntil([] { return app::ScreenOpenStep::MainReady(); }, 600));
  app::ScreenOpenStep step(ScreenName::Page(NavigationPageTypes::PartyCaptains));
  // The step only moves on when AfterFrame is called, so the condition itself drives it once per
  // check.
  ASSERT_TRUE(client.StepUntil([&step] {
    step.AfterFrame();
    return !step.Pending();
  }, 400));
  ASSERT_TRUE(client.StepUntilRequested("CaptainParty/GetParty"));
  ASSERT_TRUE(client.StepUntil([] { return !CaptainPartyPage::LoopLockIsLoading; }, 400));
  CaptainPartyPage* page = CaptainPartyPage::Instance();
  ASSERT_NE(page, nullptr);
  client.Driver().Step(10);
  // Read before the swap starts, because this colour is the marker counted in both pictures.
  const engine::Color button = page->_players[0]->_btnSwap->GetComponent<engine::Image>()->color();
  const shell_test::Screenshot before = shell_test::Screenshot::Take(*host, client.Driver(), "cap-party-field");
  ASSERT_FALSE(before.empty()) << before.error();

  page->_players[0]->OnSwapClick();
  client.Driver().Step(10);
  const shell_test::Screenshot shot = shell_test::Screenshot::Take(*host, client.Driver(), "cap-party-half-swap");
  ASSERT_FALSE(shot.empty()) << shot.error();
  // Six swap buttons became one cancel button, at a quarter of their area
  // on the half-size surface.
  const engine::Vector2 size = engine::RectTransform::Of(&page->_players[0]->_btnSwap->gameObject())->sizeDelta();
  // Half the width times half the height is a quarter of the area: a 120 by 40 button covers 60 by
  // 20, or 1200 pixels.
  const int buttonArea = static_cast<int>(size.x * size.y / 4);
  // Five button areas should be gone if the cancel button shares the colour, six if it does not.
  // Asking for more than four leaves room for labels and soft edges.
  EXPECT_GT(before.CountColour(button, 6) - shot.CountColour(button, 6), 4 * buttonArea);
  EXPECT_TRUE(page->_players[0]->_cancelCastlingButton->gameObject().activeSelf());
}

}  // namespace
}  // namespace captain_party_test
