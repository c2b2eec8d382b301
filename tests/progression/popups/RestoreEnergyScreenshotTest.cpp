#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "progression/popups/ProgressionPopupsStyle.h"
#include "progression/popups/RestoreEnergyPopup.h"
#include "shell/popups/PopupsManager.h"
#include "shell/scenes/ScreenName.h"
#include "tests/progression/ProgressionScreenshotTest.h"

// The energy restore popup drawn headless, read back with SDL_image.
namespace progression_energy_screenshot_test {
namespace {

using Tamvire::Game::PopupType;
using Tamvire::Game::ScreenName;
using Tamvire::Game::Popups::PopupsManager;
using Tamvire::Game::Popups::ProgressionPopupsStyle;
using Tamvire::Game::Views::Popups::RestoreEnergyPopup;

using RestoreEnergyScreenshotTest = progression_test::ProgressionScreenshotTest;

TEST_F(RestoreEnergyScreenshotTest, ThePopupDrawsThePayButtonAndTheBuyButtonsOfItsThreeLots) {
  ASSERT_NE(host, nullptr);
  ASSERT_TRUE(SignIn());
  ASSERT_TRUE(Open(ScreenName::Popup(PopupType::RestoreEnergyPopup)));
  auto* popup = PopupsManager::Instance()->GetCurrentPopup()->As<RestoreEnergyPopup>();
  ASSERT_NE(popup, nullptr);
  ASSERT_TRUE(client.StepUntil([&] {
    auto* fade = popup->gameObject().GetComponent<engine::CanvasGroup>();
    return fade != nullptr && fade->alpha() >= 1;
  }));
  client.Driver().Step(30);  // the panel's overshoot settles
  const shell_test::Screenshot shot = Shot("restore-energy");
  ASSERT_FALSE(shot.empty()) << shot.error();
  // Areas in the canvas's reference pixels (1080 wide), scaled to the surface.
  const double scale = static_cast<double>(shot.width()) / 1080;
  const auto area = [scale](double referencePixels) { return static_cast<int>(referencePixels * scale * scale); };
  // The pay button (320 x 100) and three buy buttons (200 x 90) in the yes
  // colour, less their labels; the close button in the no colour.
  EXPECT_GT(shot.CountColour(ProgressionPopupsStyle::YesColor, kTolerance), area((320 * 100 + 3 * 200 * 90) * 0.6));
  EXPECT_GT(shot.CountColour(ProgressionPopupsStyle::NoColor, kTolerance), area(320 * 100 * 0.6)) << "the close button";
}

}  // namespace
}  // namespace progression_energy_screenshot_test
