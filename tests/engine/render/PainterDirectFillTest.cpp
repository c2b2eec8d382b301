#include <gtest/gtest.h>

#include <SDL.h>

#include <cstring>
#include <memory>
#include <optional>
#include <vector>

#include "PixelCompare.h"
#include "RenderTestSupport.h"
#include "engine/render/Painter.h"

namespace engine {
namespace {

// The same drawing done twice: once entirely through SDL's renderer, once
// with clears and opaque fills written straight into the surface. Every
// pixel must come out identical.
struct Pair {
  std::unique_ptr<RenderSurface> sdlSurface = test::MakeHeadless(64, 48);
  std::unique_ptr<RenderSurface> directSurface = test::MakeHeadless(64, 48);
  Painter sdl{sdlSurface->Renderer()};
  Painter direct{directSurface->Renderer(), directSurface->Offscreen()};

  template <typename Draw>
  void Both(Draw draw) {
    draw(sdl);
    draw(direct);
  }

  // Where the two first differ, or nothing when both match.
  std::optional<std::string> FirstDifference() const { return test::FirstPixelDifference(*sdlSurface, *directSurface); }
};

constexpr PaintColor kBlue{0.1f, 0.2f, 0.9f, 1};
constexpr PaintColor kOrange{0.9f, 0.6f, 0.1f, 1};

struct FillCase {
  PixelRect rect;
  std::optional<PixelRect> clip;
};

TEST(PainterDirectFillTest, OpaqueFillsMatchSdlPixelForPixel) {
  const std::vector<FillCase> cases{
      {{10, 10, 20, 15}, std::nullopt},
      {{2.4f, 3.6f, 10.7f, 5.2f}, std::nullopt},   // fractional corner and size
      {{-0.6f, -3.5f, 8.9f, 9.9f}, std::nullopt},  // off the top-left edge
      {{50, 40, 30, 30}, std::nullopt},            // off the bottom-right edge
      {{5, 5, 0.3f, 0.4f}, std::nullopt},          // thinner than a pixel
      {{-20, -20, 10, 10}, std::nullopt},          // wholly outside
      {{0, 0, 64, 48}, PixelRect{8.4f, 6.5f, 20.2f, 17.5f}},
      {{20, 0, 10, 48}, PixelRect{25, 10, 30, 10}},  // clip cuts one side
      {{0, 0, 64, 48}, PixelRect{30, 30, 0, 5}},     // empty clip draws nothing
  };
  for (const FillCase& c : cases) {
    Pair pair;
    pair.Both([&](Painter& p) {
      p.Clear(PaintColor{0.2f, 0.2f, 0.2f, 1});
      if (c.clip) p.PushClip(*c.clip);
      p.FillRect(c.rect, kBlue);
      if (c.clip) p.PopClip();
    });
    EXPECT_EQ(pair.FirstDifference(), std::nullopt)
        << "rect " << c.rect.x << "," << c.rect.y << " " << c.rect.w << "x" << c.rect.h;
  }
}

TEST(PainterDirectFillTest, DirectFillsKeepTheirPlaceAmongOtherDrawing) {
  Pair pair;
  pair.Both([](Painter& p) {
    p.Clear(PaintColor{0, 0, 0, 1});
    p.FillRect({0, 0, 40, 40}, PaintColor{1, 1, 1, 0.5f});
    p.FillRect({10, 10, 20, 20}, kOrange);
    p.FillRect({5, 5, 30, 30}, PaintColor{0, 0, 1, 0.5f});
    p.PushClip({0, 0, 32, 24});
    p.FillRect({20, 20, 40, 20}, kBlue);
    p.PopClip();
    p.FillRect({50, 30, 10, 10}, kOrange);
  });
  EXPECT_EQ(pair.FirstDifference(), std::nullopt);
  EXPECT_TRUE(test::PixelNear(*pair.directSurface, 15, 15, PaintColor{0.45f, 0.3f, 0.55f, 1}, 0.02f));
}

TEST(PainterDirectFillTest, ClearIgnoresTheClipAndReplacesEverything) {
  Pair pair;
  pair.Both([](Painter& p) {
    p.Clear(kOrange);
    p.PushClip({10, 10, 5, 5});
    p.Clear(kBlue);
    p.FillRect({0, 0, 64, 48}, kOrange);
    p.PopClip();
  });
  EXPECT_EQ(pair.FirstDifference(), std::nullopt);
  EXPECT_TRUE(test::PixelNear(*pair.directSurface, 1, 1, kBlue));
  EXPECT_TRUE(test::PixelNear(*pair.directSurface, 12, 12, kOrange));
}

// A 4x4 white texture on the given renderer.
SDL_Texture* WhiteTexture(SDL_Renderer* renderer) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_FillRect(s, nullptr, 0xFFFFFFFF);
  SDL_Texture* t = SDL_CreateTextureFromSurface(renderer, s);
  SDL_FreeSurface(s);
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  return t;
}

// A frame's clear deferred row by row must leave the same pixels as clearing
// first, whatever mix of shapes follows: rows covered whole by opaque fills,
// rows only partly covered, blended fills, textures and geometry over rows
// that are still owed the clear, and rows nothing draws on.
TEST(PainterDirectFillTest, DeferredFrameClearLeavesTheSamePixelsAsClearingFirst) {
  Pair pair;
  SDL_Texture* sdlTexture = WhiteTexture(pair.sdlSurface->Renderer());
  SDL_Texture* directTexture = WhiteTexture(pair.directSurface->Renderer());
  const PaintColor background{0.3f, 0.1f, 0.2f, 1};
  for (int frame = 0; frame < 2; ++frame) {
    const auto draw = [&](Painter& p, SDL_Texture* texture) {
      p.FillRect({0, 20, 30, 3}, kBlue);                     // from the left edge, not to the right one
      p.FillRect({0, 0, 64, 6}, kBlue);                      // whole rows
      p.FillRect({0, 4, 64, 4}, PaintColor{1, 1, 1, 0.5f});  // blended over covered and owed rows
      p.FillRect({0, 10.5f, 64, 5.2f}, kOrange);             // whole rows, fractional edges
      p.FillRect({3, 14, 20, 6}, kBlue);                     // part of a row, partly owed
      p.DrawImage(texture, {10, 18, 30, 7}, UvRect{}, PaintColor{0, 1, 0, 0.5f});
      p.DrawFilled(nullptr, {40, 24, 16, 12}, UvRect{}, PaintFill::Radial360, PaintFillOrigin::Top, 0.6f,
                   true, kOrange);
      p.DrawImageQuad(texture, {PixelPoint{5, 44}, PixelPoint{8, 30}, PixelPoint{20, 33}, PixelPoint{17, 47}},
                      UvRect{}, PaintColor{1, 0, 0, 0.7f});
      p.PushClip({0, 36, 32, 12});
      p.FillRect({0, 36, 64, 4}, kBlue);  // clipped: no longer edge to edge
      p.PopClip();
      p.FillRect({0, 40 + static_cast<float>(frame), 64, 3}, kOrange);
    };
    pair.sdl.Clear(background);
    draw(pair.sdl, sdlTexture);
    pair.direct.BeginFrame(background);
    draw(pair.direct, directTexture);
    pair.direct.EndFrame();
    EXPECT_EQ(pair.FirstDifference(), std::nullopt) << "frame " << frame;
  }
  EXPECT_TRUE(test::PixelNear(*pair.directSurface, 60, 30, background));
  SDL_DestroyTexture(sdlTexture);
  SDL_DestroyTexture(directTexture);
}

}  // namespace
}  // namespace engine
