/*
 * Renders the older rink page off screen, saves a screenshot and counts coloured pixels to see
 * that each side's points lie in the right half. The harness, UI system, templates and render host
 * are set up before signing in, and the page is opened by stepping frames until it is shown. The
 * saved picture is then loaded back through SDL, so the check covers what was really drawn and not
 * just the page's state.
 */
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
#include "engine/render/RenderHost.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "matches/older/AreaPage.h"
#include "matches/pages/MatchStyle.h"
#include "shell/scenes/OpenScreenRegistry.h"
#include "tests/harness/ShellHarness.h"
#include "toolkit/timer/GameTimer.h"

namespace matches_test {
namespace {

using Tamvire::Game::NavigationPageTypes;
using Tamvire::Game::ScreenName;
using Tamvire::Game::Views::Pages::AreaPage;
using Tamvire::Game::Views::Pages::MatchStyle;

constexpr int kWidth = 540;
constexpr int kHeight = 960;

// Compares red, green and blue within 6 steps and ignores alpha. A channel of 0.5 becomes 128
// after rounding, so bytes from 122 to 134 match; edge pixels blended further away do not count.
bool Near(const Uint8* p, engine::Color colour) {
  return std::abs(p[0] - static_cast<int>(colour.r * 255 + 0.5f)) <= 6 &&
         std::abs(p[1] - static_cast<int>(colour.g * 255 + 0.5f)) <= 6 &&
         std::abs(p[2] - static_cast<int>(colour.b * 255 + 0.5f)) <= 6;
}

// Pixels of the colour in the rectangle [x0, x1) x [y0, y1) of the picture.
int CountColour(SDL_Surface* pixels, engine::Color colour, int x0, int x1, int y0, int y1) {
  // Rows are clamped to the picture but columns are not, so callers must keep x0 and x1 within its
  // width. Rows are found by pitch, as they may be padded, and a pixel takes 4 bytes.
  int count = 0;
  for (int y = std::max(y0, 0); y < std::min(y1, pixels->h); ++y) {
    const auto* row = static_cast<const Uint8*>(pixels->pixels) + y * pixels->pitch;
    for (int x = x0; x < x1; ++x) count += Near(row + x * 4, colour) ? 1 : 0;
  }
  return count;
}

// The older rink page 100 s into the stand-in's older match, drawn headless
// on the executable's default 540 x 960 surface: the events already past are
// drawn at once, each side's points in its own half of the rink.
TEST(AreaPageScreenshotTest, MidMatchShowsEachSidesPointsInItsHalf) {
  hockey_test::HarnessOptions options;
  options.composition = std::make_shared<app::ClientComposition>();
  hockey_test::ShellHarness client(options);
  engine::UiSystem::Install();
  app::ClientComposition::RegisterTemplates();
  engine::RenderHost::Options surface;
  surface.surface.width = kWidth;
  surface.surface.height = kHeight;
  std::unique_ptr<engine::RenderHost> host = engine::RenderHost::Create(surface);
  ASSERT_NE(host, nullptr);
  host->AttachToFrameLoop();

  ASSERT_TRUE(client.StartSignedIn());
  // Has to come before the page is opened: with the peer's clock 100 s behind, the match it serves
  // is already 100 s old.
  client.Peer().Clock().Set(GameTimer::TimeStamp() - 100);
  app::ScreenOpenStep step(ScreenName::Page(NavigationPageTypes::Area));
  ASSERT_TRUE(client.StepUntil([&step] {
    step.AfterFrame();
    return !step.Pending();
  }, 400));
  ASSERT_EQ(step.state(), app::ScreenOpenStep::State::Shown);
  client.Driver().Step(60);  // the points grow in
  AreaPage* page = AreaPage::Instance();
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->CreatedPoints().size(), 8U) << "the shots and goals of the first 100 s";
  EXPECT_EQ(page->myScore->text(), "1");
  EXPECT_EQ(page->enemyScore->text(), "1");

  // The process id keeps test runs going on at the same time from sharing a file.
  const std::filesystem::path png =
      std::filesystem::temp_directory_path() / ("hockey-area-" + std::to_string(::getpid()) + ".png");
  host->RequestScreenshot(png);
  client.Driver().Step(1);
  ASSERT_EQ(host->ScreenshotSaved(), std::optional<bool>(true));
  SDL_Surface* loaded = IMG_Load(png.string().c_str());
  ASSERT_NE(loaded, nullptr) << IMG_GetError();
  // RGBA32 puts the bytes in the order red, green, blue, alpha on either endianness, which Near
  // and CountColour rely on.
  SDL_Surface* pixels = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  ASSERT_NE(pixels, nullptr);

  // Only the rink's rows: the panel's goal marks use the same colours.
  const auto corners = engine::RectTransform::Of(page->gameObject().Find("Rink"))->GetWorldCorners();
  // World y grows upwards and picture rows grow downwards, so the height is flipped: a corner at y
  // 800 lies on row 960 - 800 = 160. Corner 1 is the top left and corner 0 the bottom left.
  const int top = kHeight - static_cast<int>(corners[1].y);
  const int bottom = kHeight - static_cast<int>(corners[0].y);
  // A quarter of the goal point's box. A 20 x 20 box would give 100, so the checks below would ask
  // for more than 200 pixels on a side's own half and none on the other.
  const int point = static_cast<int>(MatchStyle::GoalPointSize.x * MatchStyle::GoalPointSize.y / 4);
  EXPECT_GT(CountColour(pixels, MatchStyle::MyPoint, 0, kWidth / 2, top, bottom), 2 * point) << "the viewer's points";
  EXPECT_EQ(CountColour(pixels, MatchStyle::MyPoint, kWidth / 2, kWidth, top, bottom), 0);
  EXPECT_GT(CountColour(pixels, MatchStyle::RivalPoint, kWidth / 2, kWidth, top, bottom), 2 * point)
      << "the rival's points";
  EXPECT_EQ(CountColour(pixels, MatchStyle::RivalPoint, 0, kWidth / 2, top, bottom), 0);
  SDL_FreeSurface(pixels);
  std::filesystem::remove(png);
}

}  // namespace
}  // namespace matches_test
