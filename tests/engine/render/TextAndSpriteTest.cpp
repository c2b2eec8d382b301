/*
 * Exercises the text cache, the sprite store and PNG saving against small headless surfaces. The
 * caches are built on a surface's renderer, so the surface is made first and outlives them. The
 * sprite tests read real files: the fixture writes one good and one broken PNG into a temporary
 * folder named after the process id and removes the folder afterwards. Problems with fonts, files
 * or names are expected to show as null textures, empty results or false, not as crashes.
 */
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>

#include "RenderTestSupport.h"
#include "engine/render/FontCache.h"
#include "engine/render/SpriteStore.h"
#include "engine/render/TextCache.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

TEST(TextCacheTest, UnchangedTextIsRenderedOnceAndUnusedRunsExpire) {
  auto surface = test::MakeHeadless(64, 64);
  ASSERT_NE(surface, nullptr);
  FontCache fonts;
  TextCache cache(surface->Renderer(), fonts, 2);
  const auto& run = cache.Get("Hockey", false, 20);
  ASSERT_NE(run.texture, nullptr);
  EXPECT_GT(run.width, 20);
  EXPECT_EQ(cache.Measure("Hockey", false, 20), run.width);
  for (int frame = 0; frame < 5; ++frame) {
    cache.Get("Hockey", false, 20);
    cache.EndFrame();
  }
  // Six Gets and one Measure have shared one rendering, so measuring adds none of its own.
  EXPECT_EQ(cache.RenderCount(), 1u);
  // Bold, another size and other text are other runs.
  cache.Get("Hockey", true, 20);
  cache.Get("Hockey", false, 21);
  EXPECT_EQ(cache.RenderCount(), 3u);
  // Bold and size 21 are not asked for again, so four ended frames suffice to drop them from a
  // cache built with 2 as its last argument. The run requested in each frame stays.
  for (int frame = 0; frame < 4; ++frame) {
    cache.Get("Hockey", false, 20);
    cache.EndFrame();
  }
  EXPECT_EQ(cache.Size(), 1u);
}

TEST(TextCacheTest, MissingFontAndEmptyTextDrawNothingWithoutFailing) {
  auto surface = test::MakeHeadless(64, 64);
  ASSERT_NE(surface, nullptr);
  FontCache fonts("/nonexistent/regular.ttf", "/nonexistent/bold.ttf");
  TextCache cache(surface->Renderer(), fonts);
  EXPECT_EQ(cache.Get("text", false, 12).texture, nullptr);
  EXPECT_EQ(cache.Get("", false, 12).texture, nullptr);
  EXPECT_EQ(cache.Measure("text", true, 12), 0);
}

class SpriteStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    surface_ = test::MakeHeadless(16, 16);
    ASSERT_NE(surface_, nullptr);
    root_ = fs::temp_directory_path() / ("sprite-store-" + std::to_string(::getpid()));
    fs::create_directories(root_ / "Icons");
    // Unequal sides, 8 by 4, let the size checks notice swapped width and height.
    SDL_Surface* red = SDL_CreateRGBSurfaceWithFormat(0, 8, 4, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(red, nullptr, 0xFFFF0000);
    ASSERT_EQ(IMG_SavePNG(red, (root_ / "Icons" / "Red.png").string().c_str()), 0);
    SDL_FreeSurface(red);
    // This file exists but cannot be decoded, which is a different failure from a missing name.
    std::FILE* broken = std::fopen((root_ / "Broken.png").string().c_str(), "wb");
    std::fputs("not a png", broken);
    std::fclose(broken);
  }
  void TearDown() override { fs::remove_all(root_); }

  std::unique_ptr<RenderSurface> surface_;
  fs::path root_;
};

TEST_F(SpriteStoreTest, LoadsPngsByNameAndTreatsMissingOrBrokenFilesAsAbsent) {
  SpriteStore store(surface_->Renderer(), root_);
  const auto red = store.Get("Icons/Red");
  ASSERT_TRUE(red);
  EXPECT_EQ(red.width, 8);
  EXPECT_EQ(red.height, 4);
  EXPECT_FALSE(store.Get("Icons/Missing"));
  EXPECT_FALSE(store.Get("Broken"));
}

TEST_F(SpriteStoreTest, NamesThatLeaveTheAssetFolderAreRefused) {
  for (const char* name : {"../Icons/Red", "Icons/../../x", "/etc/passwd", ""}) {
    EXPECT_FALSE(SpriteStore::IsSafeName(name)) << name;
  }
  EXPECT_TRUE(SpriteStore::IsSafeName("Icons/Red"));
  // Rooted at Icons, "../Icons/Red" would lead back to a PNG that does exist, so the empty result
  // comes from the name check and not from an absent file.
  SpriteStore store(surface_->Renderer(), root_ / "Icons");
  EXPECT_FALSE(store.Get("../Icons/Red"));
}

TEST_F(SpriteStoreTest, HueShiftRecoloursTheSpritePixels) {
  SpriteStore store(surface_->Renderer(), root_);
  // A third of the hue circle, 120 degrees, takes pure red to pure green.
  const auto green = store.Get("Icons/Red", HueSaturation{1.0f / 3, 1, 1});
  ASSERT_TRUE(green);
  EXPECT_EQ(store.Get("Icons/Red", HueSaturation{1.0f / 3, 1, 1}).texture, green.texture);  // cached
  SDL_Renderer* r = surface_->Renderer();
  SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
  SDL_RenderClear(r);
  const SDL_Rect dst{0, 0, 16, 16};
  // The 8 x 4 sprite is stretched over the whole 16 x 16 target, so the middle pixel must be
  // sprite and not the black clear colour.
  SDL_RenderCopy(r, green.texture, nullptr, &dst);
  EXPECT_TRUE(test::PixelNear(*surface_, 8, 8, PaintColor{0, 1, 0, 1}));
}

TEST(RenderSurfaceTest, SavesAPngOfTheFrameSize) {
  auto surface = test::MakeHeadless(30, 20);
  ASSERT_NE(surface, nullptr);
  SDL_SetRenderDrawColor(surface->Renderer(), 0, 0, 255, 255);
  SDL_RenderClear(surface->Renderer());
  const fs::path file = fs::temp_directory_path() / ("shot-" + std::to_string(::getpid()) + ".png");
  ASSERT_TRUE(surface->SavePng(file));
  SDL_Surface* loaded = IMG_Load(file.string().c_str());
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(loaded->w, 30);
  EXPECT_EQ(loaded->h, 20);
  SDL_FreeSurface(loaded);
  fs::remove(file);
  EXPECT_FALSE(surface->SavePng("/nonexistent-folder/shot.png"));
  // Columns run from 0 to 29, so 30 is the first one outside.
  EXPECT_FALSE(surface->ReadPixel(30, 0).has_value());
}

}  // namespace
}  // namespace engine
