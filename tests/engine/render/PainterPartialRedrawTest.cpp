#include <gtest/gtest.h>

#include <SDL.h>

#include <array>
#include <cstdio>
#include <functional>
#include <memory>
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
constexpr PaintColor kHalfGreen{0, 1, 0, 0.5f};

// A texture whose every texel differs, so a sample taken one texel off shows.
SDL_Texture* PatternTexture(SDL_Renderer* renderer, Uint8 tint) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ARGB8888);
  auto* pixels = static_cast<Uint32*>(s->pixels);
  for (int y = 0; y < 8; ++y) {
    for (int x = 0; x < 8; ++x) {
      pixels[y * s->pitch / 4 + x] = 0xC0000000u | (Uint32{static_cast<Uint8>(x * 32)} << 16) |
                                     (Uint32{static_cast<Uint8>(y * 32)} << 8) | tint;
    }
  }
  SDL_Texture* t = SDL_CreateTextureFromSurface(renderer, s);
  SDL_FreeSurface(s);
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  return t;
}

// Gives a texture other pixels, as a new texture at its address would have.
void Repaint(SDL_Texture* texture) {
  std::array<Uint32, 64> pixels{};
  for (std::size_t i = 0; i < pixels.size(); ++i) pixels[i] = 0xFF00FF00u | static_cast<Uint32>(i * 3);
  const SDL_Rect all{0, 0, 8, 8};
  SDL_UpdateTexture(texture, &all, pixels.data(), 8 * 4);
}

// A header, a box, a clipped list of rows over a panel, a turned quad, a
// radial fill and a sliced frame; each case changes something of it.
struct Scene {
  PixelRect box{100, 6, 20, 10};
  PaintColor boxColor = kBlue;
  PixelRect list{8, 30, 90, 80};
  float scroll = 0;
  int rows = 8;
  PaintColor thirdRow = kOrange;
  float quadX = 120;
  bool extra = false;
};

void Draw(Painter& p, SDL_Texture* texture, const Scene& scene) {
  p.BeginFrame(kBackground);
  p.FillRect({0, 0, kWidth, 4}, kOrange);
  p.FillRect(scene.box, scene.boxColor);
  p.FillRect({scene.list.x - 2, scene.list.y - 2, scene.list.w + 4, scene.list.h + 4}, kBlue);
  p.PushClip(scene.list);
  for (int row = 0; row < scene.rows; ++row) {
    const float y = scene.list.y + 3.5f + row * 13.0f - scene.scroll;
    p.FillRect({scene.list.x + 1, y, scene.list.w - 2, 11}, row == 2 ? scene.thirdRow : kBackground);
    // Stretched, and 1:1 as a text run is drawn.
    p.DrawImage(texture, {scene.list.x + 4, y + 1, 37, 9}, UvRect{}, PaintColor{1, 1, 1, 1});
    p.DrawImage(texture, {scene.list.x + 50, y + 1.5f, 8, 8}, UvRect{}, kHalfGreen);
  }
  p.PopClip();
  const float qx = scene.quadX;
  p.DrawImageQuad(texture, {PixelPoint{qx, 70}, PixelPoint{qx + 6, 40}, PixelPoint{qx + 30, 46},
                            PixelPoint{qx + 24, 76}},
                  UvRect{}, PaintColor{1, 1, 1, 0.8f});
  p.DrawFilled(nullptr, {110, 90, 20, 20}, UvRect{}, PaintFill::Radial360, PaintFillOrigin::Top, 0.6f, true,
               kOrange);
  p.DrawSliced(texture, {10, 98, 40, 16}, UvRect{}, 8, 8, PaintBorder{2, 2, 2, 2}, 1, kHalfGreen);
  if (scene.extra) p.FillRect({60, 100, 12, 8}, kHalfGreen);
  p.EndFrame();
}

// A frame drawn over the one before it, only where it changed, comes out
// pixel for pixel as a fresh painter draws it whole.
TEST(PainterPartialRedrawTest, APartlyChangedFrameEqualsAWholeDrawing) {
  struct Case {
    std::string name;
    std::function<void(Scene&)> change;
    // Something besides the shapes, given the kept surface and texture.
    std::function<void(RenderSurface&, SDL_Texture*)> aside;
    enum Drawn { kWhole, kPartly, kMoved } drawn;
  };
  using enum Case::Drawn;
  const Case cases[] = {
      {"moved", [](Scene& s) { s.box.x -= 37.5f; }, nullptr, kPartly},
      {"recoloured", [](Scene& s) { s.boxColor = kHalfGreen; }, nullptr, kPartly},
      {"one row recoloured", [](Scene& s) { s.thirdRow = kBlue; }, nullptr, kPartly},
      {"scrolled", [](Scene& s) { s.scroll = 7.25f; }, nullptr, kPartly},
      {"list clipped shorter", [](Scene& s) { s.list.h = 41.5f; }, nullptr, kPartly},
      {"a row fewer", [](Scene& s) { s.rows = 5; }, nullptr, kPartly},
      {"turned quad moved", [](Scene& s) { s.quadX = 128.5f; }, nullptr, kPartly},
      {"a shape added", [](Scene& s) { s.extra = true; }, nullptr, kPartly},
      {"texture made", nullptr, [](RenderSurface&, SDL_Texture*) { Painter::TexturesChanged(); }, kWhole},
      // Another texture at the address of a destroyed one: the shapes that
      // name it show the new pixels.
      {"texture replaced at its address", nullptr,
       [](RenderSurface&, SDL_Texture* texture) {
         Painter::TextureDestroyed(texture);
         Repaint(texture);
       },
       kPartly},
      {"everything moved", [](Scene& s) {
         s.box.y += 60;
         s.list = PixelRect{4, 8, 150, 108};
       },
       nullptr, kWhole},
      // Whole pixels: the list's pixels move, and only the rows coming in,
      // the rows cut by its edge and the shapes over it are drawn.
      {"scrolled up a row", [](Scene& s) { s.scroll = 13; }, nullptr, kMoved},
      {"scrolled down", [](Scene& s) { s.scroll = -6; }, nullptr, kMoved},
      {"scrolled with a row recoloured", [](Scene& s) {
         s.scroll = 13;
         s.thirdRow = kBlue;
       },
       nullptr, kMoved},
      {"scrolled with a row fewer", [](Scene& s) {
         s.scroll = 26;
         s.rows = 7;
       },
       nullptr, kMoved},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto surface = test::MakeHeadless(kWidth, kHeight);
    Painter painter{surface->Renderer(), surface->Offscreen()};
    SDL_Texture* texture = PatternTexture(surface->Renderer(), 0x40);
    Scene scene;
    Draw(painter, texture, scene);
    if (c.change) c.change(scene);
    if (c.aside) c.aside(*surface, texture);
    Draw(painter, texture, scene);
    EXPECT_EQ(painter.ReusedFrames(), 0u);
    EXPECT_EQ(painter.PartialFrames(), c.drawn == kWhole ? 0u : 1u);
    EXPECT_EQ(painter.ScrolledFrames(), c.drawn == kMoved ? 1u : 0u);

    auto reference = test::MakeHeadless(kWidth, kHeight);
    Painter fresh{reference->Renderer(), reference->Offscreen()};
    SDL_Texture* own = PatternTexture(reference->Renderer(), 0x40);
    if (c.name == "texture replaced at its address") Repaint(own);
    Draw(fresh, own, scene);
    EXPECT_EQ(test::FirstPixelDifference(*surface, *reference), std::nullopt);
    // Drawn again unchanged, the frame is spared.
    Draw(painter, texture, scene);
    EXPECT_EQ(painter.ReusedFrames(), 1u);
    SDL_DestroyTexture(own);
    SDL_DestroyTexture(texture);
  }
}

// A texture destroyed that the held frame does not show changes nothing on
// the target: the next unchanged frame is still spared.
TEST(PainterPartialRedrawTest, ATextureDestroyedOffScreenKeepsTheFrame) {
  auto surface = test::MakeHeadless(kWidth, kHeight);
  Painter painter{surface->Renderer(), surface->Offscreen()};
  SDL_Texture* texture = PatternTexture(surface->Renderer(), 0x40);
  SDL_Texture* unused = PatternTexture(surface->Renderer(), 0x80);
  const Scene scene;
  Draw(painter, texture, scene);
  Painter::TextureDestroyed(unused);
  SDL_DestroyTexture(unused);
  Draw(painter, texture, scene);
  EXPECT_EQ(painter.ReusedFrames(), 1u);
  SDL_DestroyTexture(texture);
}

}  // namespace
}  // namespace engine
