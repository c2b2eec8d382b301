#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <filesystem>
#include <unistd.h>

#include "engine/render/RenderHost.h"
#include "shell/home/HomeStyle.h"
#include "tests/shell/home/HomeTestSupport.h"

namespace shell_home_test {
namespace {

using Tamvire::Game::Views::HomeStyle;

// The client of the "queues" scenario drawn headless on the executable's
// default 540 x 960 surface.
class HomePageScreenshotTest : public HomeClientTest {
 protected:
  std::string Scenario() const override { return "queues"; }
  void SetUp() override {
    HomeClientTest::SetUp();
    engine::RenderHost::Options options;
    options.surface.width = 540;
    options.surface.height = 960;
    host_ = engine::RenderHost::Create(options);
    ASSERT_NE(host_, nullptr);
    host_->AttachToFrameLoop();
  }
  void TearDown() override {
    host_.reset();
    HomeClientTest::TearDown();
  }
  std::unique_ptr<engine::RenderHost> host_;
};

// Counts the pixels within a few steps of the colour on every channel.
int CountColour(SDL_Surface* pixels, engine::Color colour) {
  const int r = static_cast<int>(colour.r * 255 + 0.5f), g = static_cast<int>(colour.g * 255 + 0.5f),
            b = static_cast<int>(colour.b * 255 + 0.5f);
  int count = 0;
  for (int y = 0; y < pixels->h; ++y) {
    const auto* row = static_cast<const Uint8*>(pixels->pixels) + y * pixels->pitch;
    for (int x = 0; x < pixels->w; ++x) {
      const Uint8* p = row + x * 4;
      if (std::abs(p[0] - r) <= 4 && std::abs(p[1] - g) <= 4 && std::abs(p[2] - b) <= 4) ++count;
    }
  }
  return count;
}

TEST_F(HomePageScreenshotTest, BothQueueBoxesAreDrawn) {
  Client().Driver().Step(30);  // the intro animation
  const std::filesystem::path png =
      std::filesystem::temp_directory_path() / ("hockey-home-queues-" + std::to_string(::getpid()) + ".png");
  host_->RequestScreenshot(png);
  Client().Driver().Step(1);
  ASSERT_EQ(host_->ScreenshotSaved(), std::optional<bool>(true));
  SDL_Surface* loaded = IMG_Load(png.string().c_str());
  ASSERT_NE(loaded, nullptr) << IMG_GetError();
  SDL_Surface* pixels = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  ASSERT_NE(pixels, nullptr);
  // A box is 1000 x 140 reference pixels, a quarter of that on this surface;
  // its caption, count and stop button cover part of it.
  const int boxArea = static_cast<int>(HomeStyle::QueueBoxSize.x * HomeStyle::QueueBoxSize.y / 4);
  EXPECT_GT(CountColour(pixels, HomeStyle::MatchQueueColor), boxArea / 3) << "the match queue box";
  EXPECT_GT(CountColour(pixels, HomeStyle::CupQueueColor), boxArea / 3) << "the cup queue box";
  SDL_FreeSurface(pixels);
  std::filesystem::remove(png);
}

}  // namespace
}  // namespace shell_home_test
