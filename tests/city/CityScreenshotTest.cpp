/*
 * Draws the city page through an attached render host and judges it by counting pixels close to a
 * style colour. Both tests bring a signed-in client to the main screen, open the city page, let it
 * settle and take a screenshot. A shot taken just before the step under test is the baseline: its
 * count is subtracted from the later one, so pixels that already had the colour do not pass for
 * the new view. The two tests share no state; each builds its own client, composition and host.
 */
#include <gtest/gtest.h>

#include <memory>

#include "app/ScreenOpenStep.h"
#include "app/composition/ClientComposition.h"
#include "city/views/CityPage.h"
#include "city/views/CityStyle.h"
#include "common/olymp/OlympStyle.h"
#include "engine/core/GameObject.h"
#include "engine/render/RenderHost.h"
#include "engine/ui/UiSystem.h"
#include "game/city/CityController.h"
#include "shell/navigation/PageNavigatorManager.h"
#include "shell/root/GameRoot.h"
#include "tests/harness/ShellHarness.h"
#include "tests/home/ScreenshotSupport.h"

namespace city_test {
namespace {

using Tamvire::Game::NavigationPageTypes;
using Tamvire::Game::Views::CityStyle;
using Tamvire::Game::Views::Pages::CityPage;

// The city drawn headless: the map's ground fills the page and the income
// badges show their fill.
TEST(CityScreenshotTest, TheMapDrawsItsGroundAndIncomeBadges) {
  hockey_test::HarnessOptions options;
  options.composition = std::make_shared<app::ClientComposition>();
  options.scenario = "city-incomes";
  hockey_test::ShellHarness client(options);
  engine::UiSystem::Install();
  app::ClientComposition::RegisterTemplates();
  std::unique_ptr<engine::RenderHost> host = shell_test::AttachRenderHost();
  ASSERT_NE(host, nullptr);
  ASSERT_TRUE(client.StartSignedIn());
  // Navigation and the baseline shot both wait for the main screen, otherwise the baseline would
  // count a screen that is still opening.
  ASSERT_TRUE(client.StepUntil([] { return app::ScreenOpenStep::MainReady(); }, 600));
  auto* city = Tamvire::Game::GameRoot::Instance()->GetController<Tamvire::Game::Controllers::CityController>();
  const shell_test::Screenshot before = shell_test::Screenshot::Take(*host, client.Driver(), "city-before");
  ASSERT_FALSE(before.empty()) << before.error();

  CityPage::GoHere();
  // Selecting the page and loading its map are separate conditions, and a shot taken after just
  // one of them could miss the ground or the badges. The wait is bounded, so a map that never
  // loads fails here and not in the pixel counts.
  ASSERT_TRUE(client.StepUntil(
      [&] {
        return city->MapLoaded &&
               Tamvire::Game::Navigation::PageNavigatorManager::Instance()->SelectedPage() == NavigationPageTypes::City;
      },
      900));
  ASSERT_TRUE(client.RunUntilSettled(hockey_test::ShellHarness::kRealTimeBound));
  client.Driver().Step(30);
  // The ground threshold is 1080 x 800 = 864000 page units. Halving both sides of the surface
  // leaves a quarter of that, so the count has to grow by more than 216000 pixels.
  const shell_test::Screenshot shot = shell_test::Screenshot::Take(*host, client.Driver(), "city-map");
  ASSERT_FALSE(shot.empty()) << shot.error();
  // The page is 1080 wide; a quarter of the area on the half-size surface.
  EXPECT_GT(shot.CountColour(CityStyle::MapGround, 6) - before.CountColour(CityStyle::MapGround, 6), 1080 * 800 / 4)
      << "the map's ground";
  // No baseline is subtracted here, so a single matching pixel is enough.
  EXPECT_GT(shot.CountColour(CityStyle::BadgeFill, 6), 0) << "a filled income badge";
}

// The city olymp popup drawn over the map: its panel covers most of the page.
TEST(CityScreenshotTest, TheOlympPopupDrawsItsPanel) {
  hockey_test::HarnessOptions options;
  options.composition = std::make_shared<app::ClientComposition>();
  options.scenario = "city-olymp";
  hockey_test::ShellHarness client(options);
  engine::UiSystem::Install();
  app::ClientComposition::RegisterTemplates();
  std::unique_ptr<engine::RenderHost> host = shell_test::AttachRenderHost();
  ASSERT_NE(host, nullptr);
  ASSERT_TRUE(client.StartSignedIn());
  ASSERT_TRUE(client.StepUntil([] { return app::ScreenOpenStep::MainReady(); }, 600));
  auto* city = Tamvire::Game::GameRoot::Instance()->GetController<Tamvire::Game::Controllers::CityController>();
  CityPage::GoHere();
  ASSERT_TRUE(client.StepUntil(
      [&] {
        return city->MapLoaded &&
               Tamvire::Game::Navigation::PageNavigatorManager::Instance()->SelectedPage() == NavigationPageTypes::City;
      },
      900));
  ASSERT_TRUE(client.RunUntilSettled(hockey_test::ShellHarness::kRealTimeBound));
  client.Driver().Step(30);
  // The baseline is the settled map, not the main screen, so panel or button colours that the map
  // itself uses cancel out.
  const shell_test::Screenshot map = shell_test::Screenshot::Take(*host, client.Driver(), "city-map-under-olymp");
  ASSERT_FALSE(map.empty()) << map.error();
  auto* page = engine::GameObject::FindObjectOfType<CityPage>(true);
  ASSERT_NE(page, nullptr);
  // The popup is opened through the page's own handler, with no press on a building, so the test
  // does not depend on where the olymp stands on the map.
  page->OnShowPopup(Network::Data::Enums::BuildingType::Olymp);
  ASSERT_TRUE(client.RunUntilSettled(hockey_test::ShellHarness::kRealTimeBound));
  client.Driver().Step(30);
  const shell_test::Screenshot shot = shell_test::Screenshot::Take(*host, client.Driver(), "city-olymp-popup");
  ASSERT_FALSE(shot.empty()) << shot.error();
  // Half of the 920 x 1200 panel at least, on the half-size surface.
  using Tamvire::Game::Views::OlympStyle;
  // Half the panel is 920 x 600 = 552000 units, which is 138000 pixels on the surface.
  EXPECT_GT(shot.CountColour(OlympStyle::Panel, 6) - map.CountColour(OlympStyle::Panel, 6), 920 * 600 / 4)
      << "the popup's panel";
  EXPECT_GT(shot.CountColour(OlympStyle::Button, 6), map.CountColour(OlympStyle::Button, 6)) << "its toggles and buttons";
}

}  // namespace
}  // namespace city_test
