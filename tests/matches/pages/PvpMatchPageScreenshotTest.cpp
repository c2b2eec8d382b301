/*
 * Draws the live match page without a window, saves one frame as a picture and checks its pixels.
 * The surface has to be attached to the frame loop before the page opens, and the peer's clock is
 * set back so that the match is already under way. CountColour then looks for each side's point
 * colour on both halves of the rink, and the marks of the goal lines are looked up at the places
 * their layout gives.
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
#include "matches/pages/MatchStyle.h"
#include "matches/pages/PvpMatchPage.h"
#include "matches/renderers/MatchEventRenderer.h"
#include "shell/scenes/OpenScreenRegistry.h"
#include "tests/harness/ShellHarness.h"
#include "toolkit/timer/GameTimer.h"

namespace matches_test {
namespace {

using Tamvire::Game::NavigationPageTypes;
using Tamvire::Game::ScreenName;
using Tamvire::Game::Views::Pages::MatchStyle;
using Tamvire::Game::Views::Pages::PvpMatchPage;

// The surface, the halves and the conversion of positions to pixels all use these two numbers, so
// they must change together with the size of the picture.
constexpr int kWidth = 540;
constexpr int kHeight = 960;

bool Near(const Uint8* p, engine::Color colour) {
  return std::abs(p[0] - static_cast<int>(colour.r * 255 + 0.5f)) <= 6 &&
         std::abs(p[1] - static_cast<int>(colour.g * 255 + 0.5f)) <= 6 &&
         std::abs(p[2] - static_cast<int>(colour.b * 255 + 0.5f)) <= 6;
}

// Pixels of the colour in the columns [x0, x1) of the picture.
int CountColour(SDL_Surface* pixels, engine::Color colour, int x0, int x1) {
  int count = 0;
  for (int y = 0; y < pixels->h; ++y) {
    // Rows are found by the pitch in bytes, since a surface may pad its rows beyond four bytes a
    // pixel.
    const auto* row = static_cast<const Uint8*>(pixels->pixels) + y * pixels->pitch;
    for (int x = x0; x < x1; ++x) count += Near(row + x * 4, colour) ? 1 : 0;
  }
  return count;
}

// The live page 100 s into the stand-in's full match, drawn headless on the
// executable's default 540 x 960 surface.
TEST(PvpMatchPageScreenshotTest, MidMatchShowsBothColumnsAndPointsOnBothHalves) {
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
  // The peer's clock runs 100 s behind the client's time, so a match that starts by the peer's
  // clock is 100 s old for the client.
  client.Peer().Clock().Set(GameTimer::TimeStamp() - 100);
  app::ScreenOpenStep step(ScreenName::Page(NavigationPageTypes::Match));
  ASSERT_TRUE(client.StepUntil([&step] {
    step.AfterFrame();
    return !step.Pending();
  }, 400));
  ASSERT_EQ(step.state(), app::ScreenOpenStep::State::Shown);
  client.Driver().Step(40);  // the points grow in and the lines appear
  auto* page = engine::GameObject::FindObjectOfType<PvpMatchPage>(true);
  ASSERT_NE(page, nullptr);

  // The process id keeps test runs at the same time from writing to the same file.
  const std::filesystem::path png =
      std::filesystem::temp_directory_path() / ("hockey-match-" + std::to_string(::getpid()) + ".png");
  // The request is only noted here; the frame stepped next is the one that gets saved.
  host->RequestScreenshot(png);
  client.Driver().Step(1);
  ASSERT_EQ(host->ScreenshotSaved(), std::optional<bool>(true));
  SDL_Surface* loaded = IMG_Load(png.string().c_str());
  ASSERT_NE(loaded, nullptr) << IMG_GetError();
  // This format puts the bytes in the order red, green, blue, alpha on every machine, which Near
  // and the four-byte steps rely on. The result is a new surface, so the loaded one can be freed
  // at once.
  SDL_Surface* pixels = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  ASSERT_NE(pixels, nullptr);

  // The viewer's points lie on the left half of the rink, the rival's on the right.
  const int shot = static_cast<int>(MatchStyle::ShotPointSize.x * MatchStyle::ShotPointSize.y / 4);
  EXPECT_GT(CountColour(pixels, MatchStyle::MyPoint, 0, kWidth / 2), 2 * shot) << "the viewer's points";
  EXPECT_EQ(CountColour(pixels, MatchStyle::MyPoint, kWidth / 2, kWidth), 0);
  EXPECT_GT(CountColour(pixels, MatchStyle::RivalPoint, kWidth / 2, kWidth), shot) << "the rival's points";
  EXPECT_EQ(CountColour(pixels, MatchStyle::RivalPoint, 0, kWidth / 2), 0);

  // Each column shows the goal mark of its side's goal line where the page put it.
  int marks[2] = {0, 0};
  for (int side = 0; side < 2; ++side) {
    const char* column = side == 0 ? "Events/Content/AttackerEvents" : "Events/Content/DeffenderEvents";
    for (engine::GameObject* line : page->gameObject().Find(column)->Children()) {
      engine::GameObject* mark = line->Find("Inner/GoalMark");
      if (!mark || !mark->activeInHierarchy()) continue;
      // Corners 0 and 2 lie opposite each other, so their average is the centre of the mark.
      const auto corners = engine::RectTransform::Of(mark)->GetWorldCorners();
      const int x = static_cast<int>((corners[0].x + corners[2].x) / 2);
      // Screen positions count upwards and picture rows downwards: a centre at 700 is read from
      // row 960 - 1 - 700 = 259.
      const int y = kHeight - 1 - static_cast<int>((corners[0].y + corners[2].y) / 2);
      // A line may lie outside the picture; reading its pixel would go beyond the surface.
      if (x < 0 || x >= kWidth || y < 0 || y >= kHeight) continue;
      const Uint8* p = static_cast<const Uint8*>(pixels->pixels) + y * pixels->pitch + x * 4;
      // The mark counts only if its colour is really in the picture, not merely because the object
      // is active.
      marks[side] += Near(p, MatchStyle::MinuteText) ? 1 : 0;
      EXPECT_EQ(side == 0, x < kWidth / 2) << "a goal line in its own column";
    }
  }
  EXPECT_GE(marks[0], 1) << "the viewer's column";
  EXPECT_GE(marks[1], 1) << "the rival's column";
  SDL_FreeSurface(pixels);
  std::filesystem::remove(png);
}

}  // namespace
}  // namespace matches_test
