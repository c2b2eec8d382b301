#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "app/ScreenOpenStep.h"
#include "app/composition/ClientComposition.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/RenderHost.h"
#include "engine/ui/UiSystem.h"
#include "progression/daily/DailyTaskItemRenderer.h"
#include "progression/daily/DailyTasksPage.h"
#include "progression/renderers/RewardsStyle.h"
#include "shell/navigation/BasePage.h"
#include "shell/popups/PopupsManager.h"
#include "shell/scenes/ScreenName.h"
#include "tests/harness/ShellHarness.h"
#include "toolkit/widgets/ShellFacts.h"

// The daily tasks page drawn headless, read back with SDL_image.
namespace progression_daily_screenshot_test {
namespace {

using Tamvire::Game::NavigationPageTypes;
using Tamvire::Game::PopupType;
using Tamvire::Game::ScreenName;
using Tamvire::Game::Views::RewardsStyle;
using Tamvire::Game::Views::Pages::DailyTasksPage;

constexpr int kWidth = 540;
constexpr int kHeight = 960;

bool Near(const Uint8* p, engine::Color colour) {
  return std::abs(p[0] - static_cast<int>(colour.r * 255 + 0.5f)) <= 6 &&
         std::abs(p[1] - static_cast<int>(colour.g * 255 + 0.5f)) <= 6 &&
         std::abs(p[2] - static_cast<int>(colour.b * 255 + 0.5f)) <= 6;
}

// Pixels of the colour in the picture.
int CountColour(SDL_Surface* pixels, engine::Color colour) {
  int count = 0;
  for (int y = 0; y < pixels->h; ++y) {
    const auto* row = static_cast<const Uint8*>(pixels->pixels) + y * pixels->pitch;
    for (int x = 0; x < pixels->w; ++x) count += Near(row + x * 4, colour) ? 1 : 0;
  }
  return count;
}

class DailyTasksScreenshotTest : public ::testing::Test {
 protected:
  DailyTasksScreenshotTest() : client(Options()) {
    engine::UiSystem::Install();
    app::ClientComposition::RegisterTemplates();
    engine::RenderHost::Options surface;
    surface.surface.width = kWidth;
    surface.surface.height = kHeight;
    host = engine::RenderHost::Create(surface);
  }

  static hockey_test::HarnessOptions Options() {
    hockey_test::HarnessOptions options;
    options.composition = std::make_shared<app::ClientComposition>();
    return options;
  }

  bool Open(const ScreenName& screen) {
    app::ScreenOpenStep step(screen);
    return client.StepUntil([&step] {
      step.AfterFrame();
      return !step.Pending();
    }, 600) && step.state() == app::ScreenOpenStep::State::Shown;
  }

  // The frame as drawn now, in RGBA; null when it could not be taken.
  SDL_Surface* Screenshot(const std::string& name) {
    const std::filesystem::path png =
        std::filesystem::temp_directory_path() / ("hockey-" + name + "-" + std::to_string(::getpid()) + ".png");
    host->RequestScreenshot(png);
    client.Driver().Step(1);
    if (host->ScreenshotSaved() != std::optional<bool>(true)) return nullptr;
    SDL_Surface* loaded = IMG_Load(png.string().c_str());
    std::filesystem::remove(png);
    if (loaded == nullptr) return nullptr;
    SDL_Surface* pixels = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    return pixels;
  }

  hockey_test::ShellHarness client;
  std::unique_ptr<engine::RenderHost> host;
};

TEST_F(DailyTasksScreenshotTest, TheDailyPageDrawsTheSummaryAndTwoTaskRows) {
  ASSERT_NE(host, nullptr);
  host->AttachToFrameLoop();
  ASSERT_TRUE(client.StartSignedIn());
  ASSERT_TRUE(client.StepUntil([] { return Tamvire::Game::UI::ShellFacts::LoadingScreenGone(); }, 3000));
  ASSERT_TRUE(Open(ScreenName::Page(NavigationPageTypes::DailyTasks)));
  DailyTasksPage* page = nullptr;
  for (DailyTasksPage* candidate : engine::GameObject::FindObjectsOfType<DailyTasksPage>(true)) {
    if (candidate->_page == NavigationPageTypes::DailyTasks) page = candidate;
  }
  ASSERT_NE(page, nullptr);
  ASSERT_TRUE(client.StepUntil([&] { return page->Rows().size() == 2u; }));
  client.Driver().Step(30);  // the rows grow in
  SDL_Surface* shot = Screenshot("daily");
  ASSERT_NE(shot, nullptr);
  // The summary row and two task rows on their panels; one take button (the
  // complete task) and one go-to.
  const int rows = CountColour(shot, RewardsStyle::Panel);
  const int takes = CountColour(shot, RewardsStyle::Button);
  SDL_FreeSurface(shot);
  EXPECT_GT(rows, 3 * 200 * 40) << "three rows";
  EXPECT_GT(takes, 80 * 30) << "the complete task's take button";
}

}  // namespace
}  // namespace progression_daily_screenshot_test
