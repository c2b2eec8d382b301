/*
 * Draws single shapes through a Painter on a 100x100 headless surface and reads back a few chosen
 * pixels instead of comparing whole images. The fixture clears to black before each test, so a
 * black pixel means nothing was drawn there. Shapes go straight to the painter, with no BeginFrame
 * or EndFrame around them, and that painter is given only a renderer. Textures made along the way
 * collect in one list, which is emptied of its SDL objects once a test body ends. The hue and
 * saturation checks at the end are pure arithmetic and need no surface.
 */
#include "engine/render/Painter.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <cctype>
#include <vector>

#include "RenderTestSupport.h"

namespace engine {
namespace {

using test::MakeHeadless;
using test::PixelNear;

constexpr PaintColor kBlack{0, 0, 0, 1};
constexpr PaintColor kRed{1, 0, 0, 1};
constexpr PaintColor kWhite{1, 1, 1, 1};

// Gives each test its own surface, painter and texture list, so no pixels, clips or textures carry
// over between tests.
class PainterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    surface_ = MakeHeadless(100, 100);
    // A fatal failure here leaves SetUp and makes gtest skip the test body, so the dereference
    // below and the tests never meet a null surface. TearDown still runs, over an empty list.
    ASSERT_NE(surface_, nullptr);
    painter_ = std::make_unique<Painter>(surface_->Renderer());
    painter_->Clear(kBlack);
  }

  // A 4x4 white texture, so texture paths are exercised alongside flat ones.
  SDL_Texture* WhiteTexture() {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(s, nullptr, 0xFFFFFFFF);
    SDL_Texture* t = SDL_CreateTextureFromSurface(surface_->Renderer(), s);
    // The texture holds its own copy of the pixels, so the surface can go at once.
    SDL_FreeSurface(s);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    textures_.push_back(t);
    return t;
  }

  // Runs before the members are destroyed, so the textures go while the renderer that made them
  // still exists.
  void TearDown() override {
    for (SDL_Texture* t : textures_) SDL_DestroyTexture(t);
  }

  // Declared before the painter because members are destroyed in reverse order: the painter goes
  // first, then the surface whose renderer it was given.
  std::unique_ptr<RenderSurface> surface_;
  std::unique_ptr<Painter> painter_;
  std::vector<SDL_Texture*> textures_;
};

TEST_F(PainterTest, FilledRectangleCoversItsPixelsAndBlendsAlpha) {
  painter_->FillRect({10, 10, 30, 30}, kRed);
  painter_->FillRect({60, 60, 30, 30}, PaintColor{1, 1, 1, 0.5f});
  EXPECT_TRUE(PixelNear(*surface_, 20, 20, kRed));
  // Lies in the gap between the two rectangles, which end at 40 and start at 60.
  EXPECT_TRUE(PixelNear(*surface_, 50, 50, kBlack));
  // Half-transparent white over black gives 0.5 * 1 + 0.5 * 0 = 0.5 per channel. No 8-bit level is
  // exactly 0.5, and the 0.02 tolerance leaves about five levels for rounding.
  EXPECT_TRUE(PixelNear(*surface_, 75, 75, PaintColor{0.5f, 0.5f, 0.5f, 1}, 0.02f));
}

TEST_F(PainterTest, TexturedImageIsTintedByItsColour) {
  painter_->DrawImage(WhiteTexture(), {0, 0, 50, 50}, UvRect{}, PaintColor{0, 0, 1, 1});
  EXPECT_TRUE(PixelNear(*surface_, 25, 25, PaintColor{0, 0, 1, 1}));
  EXPECT_TRUE(PixelNear(*surface_, 75, 75, kBlack));
}

TEST_F(PainterTest, ClipKeepsPixelsOutsideUntouchedAndNests) {
  painter_->PushClip({0, 0, 50, 100});
  painter_->PushClip({25, 0, 50, 100});  // intersected: 25..50
  painter_->FillRect({0, 0, 100, 100}, kRed);
  painter_->PopClip();
  painter_->PopClip();
  EXPECT_TRUE(PixelNear(*surface_, 10, 50, kBlack));
  EXPECT_TRUE(PixelNear(*surface_, 30, 50, kRed));
  // x = 60 is inside the second clip (25 to 75) but outside the first, so it would turn red if the
  // inner clip replaced the outer one instead of narrowing it.
  EXPECT_TRUE(PixelNear(*surface_, 60, 50, kBlack));
}

TEST_F(PainterTest, DisjointClipsDrawNothing) {
  painter_->PushClip({0, 0, 20, 20});
  painter_->PushClip({50, 50, 20, 20});
  EXPECT_TRUE(painter_->ClippedAway({0, 0, 100, 100}));
  painter_->FillRect({0, 0, 100, 100}, kRed);
  painter_->PopClip();
  painter_->PopClip();
  // One point inside the first clip, one inside the second and one outside both.
  for (int p : {5, 55, 95}) EXPECT_TRUE(PixelNear(*surface_, p, p, kBlack));
}

// One fill and the pixels it must and must not reach. The name also becomes part of the gtest
// name, so it has to be unique, even after punctuation is replaced.
struct FillCase {
  const char* name;
  PaintFill method;
  PaintFillOrigin origin;
  float amount;
  bool clockwise;
  std::vector<std::pair<int, int>> covered;
  std::vector<std::pair<int, int>> uncovered;
};

class FillTest : public PainterTest, public ::testing::WithParamInterface<FillCase> {};

TEST_P(FillTest, CoversExactlyTheFilledPart) {
  const FillCase& c = GetParam();
  for (bool textured : {false, true}) {
    // Without this, white left by the untextured pass would satisfy the covered checks of the
    // textured one.
    painter_->Clear(kBlack);
    painter_->DrawFilled(textured ? WhiteTexture() : nullptr, {0, 0, 100, 100}, UvRect{}, c.method, c.origin,
                         c.amount, c.clockwise, kWhite);
    for (auto [x, y] : c.covered)
      EXPECT_TRUE(PixelNear(*surface_, x, y, kWhite)) << c.name << " textured " << textured;
    for (auto [x, y] : c.uncovered) {
      EXPECT_TRUE(PixelNear(*surface_, x, y, kBlack)) << c.name << " textured " << textured;
    }
  }
}

// Quadrants of a 100x100 rectangle, sampled at their centres.
const std::pair<int, int> kTopLeft{25, 25}, kTopRight{75, 25}, kBottomLeft{25, 75}, kBottomRight{75, 75};

// Sample points keep clear of the fill's edge. A horizontal 0.3 from the left ends at x = 30, so
// 25 is covered and 40 is not; from the right it starts at x = 70. Three quarters clockwise from
// the bottom sweeps bottom-left, top-left and top-right, leaving bottom-right.
INSTANTIATE_TEST_SUITE_P(
    Fills, FillTest,
    ::testing::Values(FillCase{"horizontal from left",
                               PaintFill::Horizontal,
                               PaintFillOrigin::Left,
                               0.3f,
                               true,
                               {{10, 50}, {25, 90}},
                               {{40, 50}, {90, 50}}},
                      FillCase{"horizontal from right",
                               PaintFill::Horizontal,
                               PaintFillOrigin::Right,
                               0.3f,
                               true,
                               {{90, 50}},
                               {{60, 50}, {10, 50}}},
                      FillCase{"vertical from bottom",
                               PaintFill::Vertical,
                               PaintFillOrigin::Bottom,
                               0.5f,
                               true,
                               {{50, 80}},
                               {{50, 20}}},
                      FillCase{"vertical from top",
                               PaintFill::Vertical,
                               PaintFillOrigin::Top,
                               0.5f,
                               true,
                               {{50, 20}},
                               {{50, 80}}},
                      // From the top edge clockwise, a quarter turn covers the top-right quadrant.
                      FillCase{"radial quarter clockwise",
                               PaintFill::Radial360,
                               PaintFillOrigin::Top,
                               0.25f,
                               true,
                               {kTopRight},
                               {kTopLeft, kBottomLeft, kBottomRight}},
                      FillCase{"radial quarter counter-clockwise",
                               PaintFill::Radial360,
                               PaintFillOrigin::Top,
                               0.25f,
                               false,
                               {kTopLeft},
                               {kTopRight, kBottomLeft, kBottomRight}},
                      FillCase{"radial three quarters from bottom",
                               PaintFill::Radial360,
                               PaintFillOrigin::Bottom,
                               0.75f,
                               true,
                               {kBottomLeft, kTopLeft, kTopRight},
                               {kBottomRight}},
                      FillCase{"radial empty",
                               PaintFill::Radial360,
                               PaintFillOrigin::Bottom,
                               0.0f,
                               true,
                               {},
                               {kBottomLeft, kTopLeft, kTopRight, kBottomRight}},
                      FillCase{"radial full",
                               PaintFill::Radial360,
                               PaintFillOrigin::Left,
                               1.0f,
                               false,
                               {kBottomLeft, kTopLeft, kTopRight, kBottomRight},
                               {}}),
    [](const auto& info) {
      std::string name = info.param.name;
      for (char& ch : name) {
        // gtest accepts only letters, digits and underscores in these names: "radial quarter
        // counter-clockwise" becomes "radial_quarter_counter_clockwise". The cast matters because
        // isalnum is undefined for negative char values.
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
      }
      return name;
    });

TEST_F(PainterTest, SlicedCornersKeepTheirSizeWhileTheCentreStretches) {
  // A 3x3 sprite: one-pixel red border around a white centre.
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 3, 3, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_FillRect(s, nullptr, 0xFFFF0000);
  const SDL_Rect centre{1, 1, 1, 1};
  SDL_FillRect(s, &centre, 0xFFFFFFFF);
  SDL_Texture* t = SDL_CreateTextureFromSurface(surface_->Renderer(), s);
  SDL_FreeSurface(s);
  textures_.push_back(t);
  // Linear filtering would mix the red border into the stretched white centre, and the check at
  // 15,15 would see pink.
  SDL_SetTextureScaleMode(t, SDL_ScaleModeNearest);
  painter_->DrawSliced(t, {0, 0, 100, 100}, UvRect{}, 3, 3, PaintBorder{1, 1, 1, 1}, 10.0f, kWhite);
  EXPECT_TRUE(PixelNear(*surface_, 5, 5, kRed));
  EXPECT_TRUE(PixelNear(*surface_, 50, 5, kRed));
  EXPECT_TRUE(PixelNear(*surface_, 95, 50, kRed));
  EXPECT_TRUE(PixelNear(*surface_, 50, 50, kWhite));
  // One texel of border at scale 10 is 10 pixels wide, so 15,15 is already centre. A plain stretch
  // of the 3x3 sprite would make the border about 33 pixels wide and leave this point red.
  EXPECT_TRUE(PixelNear(*surface_, 15, 15, kWhite));
}

TEST(HueSaturationTest, ShiftsPlaceholderColoursExactly) {
  // Thirds have no exact float form, so channels are compared within a small margin.
  const auto near = [](PaintColor a, PaintColor b) {
    return std::abs(a.r - b.r) < 1e-4f && std::abs(a.g - b.g) < 1e-4f && std::abs(a.b - b.b) < 1e-4f &&
           std::abs(a.a - b.a) < 1e-4f;
  };
  EXPECT_TRUE(near(ShiftHueSaturation(kRed, {1.0f / 3, 1, 1}), PaintColor{0, 1, 0, 1}));
  EXPECT_TRUE(near(ShiftHueSaturation(kRed, {2.0f / 3, 1, 1}), PaintColor{0, 0, 1, 1}));
  // Hue wraps around: red at 0 minus a third lands on two thirds, which is blue.
  EXPECT_TRUE(near(ShiftHueSaturation(kRed, {-1.0f / 3, 1, 1}), PaintColor{0, 0, 1, 1}));
  // Saturation 0 is the grey of the value channel; alpha multiplies.
  EXPECT_TRUE(near(ShiftHueSaturation(PaintColor{0.8f, 0.2f, 0.4f, 1}, {0, 0, 0.5f}),
                   PaintColor{0.8f, 0.8f, 0.8f, 0.5f}));
  // A grey has no saturation, so even half a turn of hue leaves it unchanged.
  EXPECT_TRUE(near(ShiftHueSaturation(PaintColor{0.3f, 0.3f, 0.3f, 1}, {0.5f, 1, 1}),
                   PaintColor{0.3f, 0.3f, 0.3f, 1}));
}

}  // namespace
}  // namespace engine
