#include <gtest/gtest.h>

#include <SDL.h>

#include <array>
#include <cstdio>
#include <functional>
#include <optional>
#include <string>

#include "PixelCompare.h"
#include "RenderTestSupport.h"
#include "engine/render/Painter.h"

namespace engine {
namespace {

constexpr int kWidth = 160;
constexpr int kHeight = 120;
constexpr PaintColor kBackground{0.3f, 0.1f, 0.2f, 1};
constexpr PaintColor kBlue{0.1f, 0.2f, 0.9f, 1};
constexpr PaintColor kOrange{0.9f, 0.6f, 0.1f, 1};
constexpr PaintColor kGrey{0.5f, 0.5f, 0.5f, 1};
constexpr PaintColor kWhite{1, 1, 1, 1};
constexpr PaintColor kHalfGreen{0, 1, 0, 0.5f};

// A texture whose every texel differs, so a sample taken one texel off shows.
SDL_Texture* PatternTexture(SDL_Renderer* renderer) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ARGB8888);
  auto* pixels = static_cast<Uint32*>(s->pixels);
  for (int y = 0; y < 8; ++y) {
    for (int x = 0; x < 8; ++x) {
      pixels[y * s->pitch / 4 + x] = 0xC0000000u | (Uint32{static_cast<Uint8>(x * 32)} << 16) |
                                     (Uint32{static_cast<Uint8>(y * 32)} << 8) | 0x40u;
    }
  }
  SDL_Texture* t = SDL_CreateTextureFromSurface(renderer, s);
  SDL_FreeSurface(s);
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  return t;
}

void Repaint(SDL_Texture* texture) {
  std::array<Uint32, 64> pixels{};
  for (std::size_t i = 0; i < pixels.size(); ++i) pixels[i] = 0xFF00FF00u | static_cast<Uint32>(i * 3);
  const SDL_Rect all{0, 0, 8, 8};
  SDL_UpdateTexture(texture, &all, pixels.data(), 8 * 4);
}

// Two pages stacked as a navigator leaves them: a page with a panel and rows
// of images under an opaque page, which holds a band across its middle, a
// list scrolling over a textured picture, and a footer over its bottom rows.
struct Scene {
  float coverTop = 20.6f;
  float coverBottom = 110.3f;
  PaintColor coverColor = kGrey;
  std::optional<PixelRect> coverClip;
  float scroll = 0;
  PaintColor thirdRow = kOrange;
  bool clearInMiddle = false;
};

void Draw(Painter& p, SDL_Texture* texture, const Scene& scene) {
  p.BeginFrame(kBackground);
  p.DrawImage(texture, {0, 0, kWidth, kHeight}, UvRect{}, kWhite);
  p.FillRect({5, 10, 150, 100}, kBlue);
  for (int row = 0; row < 8; ++row) {
    const float y = 14.5f + row * 12.0f;
    p.DrawImage(texture, {10, y, 37, 9}, UvRect{}, kWhite);
    p.DrawImage(texture, {50, y, 8, 8}, UvRect{}, kHalfGreen);
    p.FillRect({60, y, 30, 9}, kOrange);
  }
  if (scene.coverClip) p.PushClip(*scene.coverClip);
  p.FillRect({0, scene.coverTop, kWidth, scene.coverBottom - scene.coverTop}, scene.coverColor);
  if (scene.coverClip) p.PopClip();
  if (scene.clearInMiddle) p.Clear(kOrange);
  p.FillRect({0, 50.5f, kWidth, 10}, kOrange);
  const PixelRect list{20, 62, 100, 40};
  p.DrawImage(texture, list, UvRect{}, kWhite);
  p.PushClip(list);
  for (int row = 0; row < 6; ++row) {
    const float y = list.y + 2 + row * 13.0f - scene.scroll;
    p.FillRect({list.x + 2, y, 60, 11}, row == 2 ? scene.thirdRow : kHalfGreen);
    p.DrawImage(texture, {list.x + 70, y + 1, 8, 8}, UvRect{}, kWhite);
  }
  p.PopClip();
  p.FillRect({0, kHeight - 12.4f, kWidth, 12.4f}, kBlue);
  p.EndFrame();
}

// Shapes that later opaque fills write over are left out, whole frames and
// partly redrawn ones alike, and the pixels equal those of a renderer that
// draws every shape through SDL.
TEST(PainterHiddenShapesTest, LeavingOutCoveredShapesKeepsEveryPixel) {
  struct Case {
    std::string name;
    std::function<void(Scene&)> change;
    bool replaceTexture = false;
    // Whether the changed frame is drawn with shapes left out (an unchanged
    // frame is not drawn at all).
    bool hides = true;
  };
  const Case cases[] = {
      {"unchanged", nullptr, false, false},
      {"cover at other fractional edges", [](Scene& s) {
         s.coverTop = 8.5f;
         s.coverBottom = 111.7f;
       }},
      // The lower page's panel is drawn without the rows the cover writes.
      {"cover over the panel's top half", [](Scene& s) {
         s.coverTop = 8.5f;
         s.coverBottom = 60.7f;
       }},
      {"cover over the panel's bottom half", [](Scene& s) {
         s.coverTop = 40.7f;
         s.coverBottom = 119;
       }},
      {"cover half transparent", [](Scene& s) { s.coverColor = kHalfGreen; }, false, false},
      {"cover cut by a clip", [](Scene& s) { s.coverClip = PixelRect{30.5f, 0, 60, kHeight}; }},
      {"list scrolled by whole pixels", [](Scene& s) { s.scroll = 13; }},
      {"list scrolled by a fraction", [](Scene& s) { s.scroll = 5.5f; }},
      {"a row recoloured while scrolling", [](Scene& s) {
         s.scroll = 4;
         s.thirdRow = kBlue;
       }},
      {"cleared in the middle", [](Scene& s) { s.clearInMiddle = true; }},
      {"texture replaced at its address", nullptr, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto surface = test::MakeHeadless(kWidth, kHeight);
    Painter painter{surface->Renderer(), surface->Offscreen()};
    SDL_Texture* texture = PatternTexture(surface->Renderer());
    Scene scene;
    Draw(painter, texture, scene);
    const std::uint64_t hiddenBefore = painter.HiddenShapes();
    EXPECT_GT(hiddenBefore, 0u);
    if (c.change) c.change(scene);
    if (c.replaceTexture) {
      Painter::TextureDestroyed(texture);
      Repaint(texture);
    }
    Draw(painter, texture, scene);
    EXPECT_EQ(painter.HiddenShapes() > hiddenBefore, c.hides);

    auto reference = test::MakeHeadless(kWidth, kHeight);
    Painter everyShape{reference->Renderer()};
    SDL_Texture* own = PatternTexture(reference->Renderer());
    if (c.replaceTexture) Repaint(own);
    Draw(everyShape, own, scene);
    EXPECT_EQ(test::FirstPixelDifference(*surface, *reference), std::nullopt);
    SDL_DestroyTexture(own);
    SDL_DestroyTexture(texture);
  }
}

}  // namespace
}  // namespace engine
