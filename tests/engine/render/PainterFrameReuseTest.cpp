#include <gtest/gtest.h>

#include <SDL.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "PixelCompare.h"
#include "RenderTestSupport.h"
#include "engine/render/Painter.h"

namespace engine {
namespace {

constexpr PaintColor kBackground{0.3f, 0.1f, 0.2f, 1};
constexpr PaintColor kBlue{0.1f, 0.2f, 0.9f, 1};
constexpr PaintColor kOrange{0.9f, 0.6f, 0.1f, 1};

SDL_Texture* WhiteTexture(SDL_Renderer* renderer) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_FillRect(s, nullptr, 0xFFFFFFFF);
  SDL_Texture* t = SDL_CreateTextureFromSurface(renderer, s);
  SDL_FreeSurface(s);
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  return t;
}

// What one frame draws; each case changes one thing of it.
struct Scene {
  PaintColor background = kBackground;
  PixelRect box{4, 4, 20, 10};
  PaintColor boxColor = kBlue;
  PixelRect clip{0, 20, 64, 28};
  float fill = 0.6f;
};

void Draw(Painter& p, SDL_Texture* texture, const Scene& scene) {
  p.BeginFrame(scene.background);
  p.FillRect({0, 0, 64, 3}, kOrange);
  p.FillRect(scene.box, scene.boxColor);
  p.PushClip(scene.clip);
  p.DrawImage(texture, {10, 18, 30, 14}, UvRect{}, PaintColor{0, 1, 0, 0.5f});
  p.DrawFilled(nullptr, {40, 24, 16, 12}, UvRect{}, PaintFill::Radial360, PaintFillOrigin::Top, scene.fill, true,
               kOrange);
  p.PopClip();
  p.DrawSliced(texture, {2, 36, 24, 10}, UvRect{}, 4, 4, PaintBorder{1, 1, 1, 1}, 1, kBlue);
  p.EndFrame();
}

// A painter that keeps its frames, and beside it a fresh one for every frame
// drawn, whose pixels the kept one must match.
struct Kept {
  std::unique_ptr<RenderSurface> surface = test::MakeHeadless(64, 48);
  Painter painter{surface->Renderer(), surface->Offscreen()};
  SDL_Texture* texture = WhiteTexture(surface->Renderer());

  std::optional<std::string> DifferenceFromFresh(const Scene& scene) {
    auto reference = test::MakeHeadless(64, 48);
    Painter fresh{reference->Renderer(), reference->Offscreen()};
    SDL_Texture* own = WhiteTexture(reference->Renderer());
    Draw(fresh, own, scene);
    SDL_DestroyTexture(own);
    return test::FirstPixelDifference(*surface, *reference);
  }
  ~Kept() { SDL_DestroyTexture(texture); }
};

TEST(PainterFrameReuseTest, AnUnchangedFrameIsNotDrawnAgainAndKeepsItsPixels) {
  Kept kept;
  const Scene scene;
  Draw(kept.painter, kept.texture, scene);
  EXPECT_EQ(kept.painter.ReusedFrames(), 0u);
  for (int frame = 0; frame < 3; ++frame) Draw(kept.painter, kept.texture, scene);
  EXPECT_EQ(kept.painter.ReusedFrames(), 3u);
  EXPECT_EQ(kept.DifferenceFromFresh(scene), std::nullopt);
  // The clip stack is where the frame left it, for what draws next.
  EXPECT_EQ(kept.painter.CurrentClip(), nullptr);
}

// Whatever changed, the frame is drawn again and comes out as a fresh
// painter draws it; the same frame once more is then spared.
TEST(PainterFrameReuseTest, AnyChangeDrawsTheFrameAgain) {
  struct Case {
    std::string name;
    std::function<void(Scene&)> change;
    // Something besides the shapes: a texture made, pixels written outside a frame.
    std::function<void(Kept&)> aside;
  };
  const Case cases[] = {
      {"colour", [](Scene& s) { s.boxColor = kOrange; }, nullptr},
      {"place", [](Scene& s) { s.box.x += 1; }, nullptr},
      {"clip", [](Scene& s) { s.clip.h -= 10; }, nullptr},
      {"fill amount", [](Scene& s) { s.fill = 0.3f; }, nullptr},
      {"background", [](Scene& s) { s.background = kOrange; }, nullptr},
      {"texture made", nullptr, [](Kept&) { Painter::TexturesChanged(); }},
      {"pixels written outside a frame", nullptr, [](Kept& k) { k.painter.FillRect({0, 0, 64, 48}, kBlue); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Kept kept;
    Scene scene;
    Draw(kept.painter, kept.texture, scene);
    if (c.change) c.change(scene);
    if (c.aside) c.aside(kept);
    Draw(kept.painter, kept.texture, scene);
    EXPECT_EQ(kept.painter.ReusedFrames(), 0u);
    EXPECT_EQ(kept.DifferenceFromFresh(scene), std::nullopt);
    Draw(kept.painter, kept.texture, scene);
    EXPECT_EQ(kept.painter.ReusedFrames(), 1u);
  }
}

// A frame back to an earlier look is drawn, not taken for the one before it.
TEST(PainterFrameReuseTest, ReturningToAnEarlierFrameDrawsIt) {
  Kept kept;
  Scene first;
  Scene second;
  second.box = PixelRect{30, 2, 20, 12};
  Draw(kept.painter, kept.texture, first);
  Draw(kept.painter, kept.texture, second);
  Draw(kept.painter, kept.texture, first);
  EXPECT_EQ(kept.painter.ReusedFrames(), 0u);
  EXPECT_EQ(kept.DifferenceFromFresh(first), std::nullopt);
}

// Without a software target nothing is kept: every frame draws.
TEST(PainterFrameReuseTest, ARendererWithoutItsTargetDrawsEveryFrame) {
  auto surface = test::MakeHeadless(64, 48);
  Painter painter{surface->Renderer()};
  SDL_Texture* texture = WhiteTexture(surface->Renderer());
  const Scene scene;
  Draw(painter, texture, scene);
  Draw(painter, texture, scene);
  EXPECT_EQ(painter.ReusedFrames(), 0u);
  EXPECT_TRUE(test::PixelNear(*surface, 10, 8, kBlue));
  SDL_DestroyTexture(texture);
}

}  // namespace
}  // namespace engine
