#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <set>

#include "engine/render/RenderHost.h"
#include "tests/shell/main/MainScreenTestSupport.h"

namespace shell_main_test {
namespace {

// The client drawn headless as the executable draws it, on its default
// 540 x 960 surface.
class MainScreenScreenshotTest : public MainScreenTest {
 protected:
  void SetUp() override {
    MainScreenTest::SetUp();
    engine::RenderHost::Options options;
    options.surface.width = 540;
    options.surface.height = 960;
    host_ = engine::RenderHost::Create(options);
    ASSERT_NE(host_, nullptr);
    host_->AttachToFrameLoop();
  }
  void TearDown() override {
    host_.reset();
    MainScreenTest::TearDown();
  }
  std::unique_ptr<engine::RenderHost> host_;
};

TEST_F(MainScreenScreenshotTest, TheHeaderShowsTheSignedInClub) {
  EXPECT_EQ(Screen().teamName->text(), "Ice Wolves");
  EXPECT_EQ(Screen().coinsPanel->_label->text(), "48250");
  EXPECT_EQ(Screen().goldPanel->_label->text(), "320");
  EXPECT_EQ(Screen().energyPanel->_label->text(), "<b>37</b>/<size=27>100</size>");

  const std::filesystem::path png = std::filesystem::temp_directory_path() /
                                    ("hockey-main-header-" + std::to_string(::getpid()) + ".png");
  host_->RequestScreenshot(png);
  Client().Driver().Step(1);
  ASSERT_EQ(host_->ScreenshotSaved(), std::optional<bool>(true));

  SDL_Surface* loaded = IMG_Load(png.string().c_str());
  ASSERT_NE(loaded, nullptr) << IMG_GetError();
  SDL_Surface* pixels = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  ASSERT_NE(pixels, nullptr);
  // The header takes the top 300 of the 1920 reference rows.
  const int headerRows = pixels->h * 300 / 1920;
  std::set<Uint32> colours;
  for (int y = 0; y < headerRows; ++y) {
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(pixels->pixels) + y * pixels->pitch);
    for (int x = 0; x < pixels->w; ++x) colours.insert(row[x]);
  }
  SDL_FreeSurface(pixels);
  std::filesystem::remove(png);
  EXPECT_GT(colours.size(), 8u) << "the header is drawn: texts, counters and the bar";
}

}  // namespace
}  // namespace shell_main_test
