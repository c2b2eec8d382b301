#include "engine/render/Painter.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <functional>
#include <unordered_map>
#include <utility>
#include <numbers>

namespace engine {

namespace {

SDL_Color ToSdl(PaintColor c) {
  const auto to8 = [](float v) {
    return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
  };
  return SDL_Color{to8(c.r), to8(c.g), to8(c.b), to8(c.a)};
}

// Point of the rectangle at normalised position (s, t), s from left, t from top,
// with the matching texture coordinate.
SDL_Vertex VertexAt(const PixelRect& rect, const UvRect& uv, float s, float t, SDL_Color color) {
  SDL_Vertex v;
  v.position = SDL_FPoint{rect.x + s * rect.w, rect.y + t * rect.h};
  v.color = color;
  v.tex_coord = SDL_FPoint{uv.u0 + s * (uv.u1 - uv.u0), uv.v0 + t * (uv.v1 - uv.v0)};
  return v;
}

// Where a ray from the centre at `angle` (radians, counter-clockwise from the
// right, y up) leaves the square [-1, 1]², mapped to (s, t) with t from the top.
std::array<float, 2> BoundaryPoint(double angle) {
  const double dx = std::cos(angle);
  const double dy = std::sin(angle);
  const double scale = 1.0 / std::max(std::abs(dx), std::abs(dy));
  return {static_cast<float>(0.5 + 0.5 * dx * scale), static_cast<float>(0.5 - 0.5 * dy * scale)};
}

// Bumped whenever any texture may hold other pixels (main thread).
std::uint64_t textureChanges = 0;

// The textures destroyed lately, oldest first, and how many were destroyed
// before the first one listed (main thread). A painter whose held frame is
// older than the list draws its next frame whole.
std::vector<SDL_Texture*> destroyedTextures;
std::uint64_t destroyedBefore = 0;
constexpr std::size_t kDestroyedKept = 4096;
// Frames that skip looking for scrolled content after a search that did not help.
constexpr int kScrollSearchPause = 15;

bool SameFloats(const float* a, const float* b, std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) {
    if (!(a[i] == b[i])) return false;
  }
  return true;
}

}  // namespace

void Painter::TexturesChanged() { ++textureChanges; }

void Painter::TextureDestroyed(SDL_Texture* texture) {
  if (texture == nullptr) return;
  if (destroyedTextures.size() >= kDestroyedKept) {
    const std::size_t dropped = kDestroyedKept / 2;
    destroyedTextures.erase(destroyedTextures.begin(), destroyedTextures.begin() + static_cast<std::ptrdiff_t>(dropped));
    destroyedBefore += dropped;
  }
  destroyedTextures.push_back(texture);
}

// A NaN anywhere makes two shapes differ, so such a shape is always drawn.
bool Painter::Command::operator==(const Command& other) const {
  if (op != other.op || texture != other.texture || method != other.method || origin != other.origin ||
      flag != other.flag || clipped != other.clipped || (clipped && !(clip == other.clip))) {
    return false;
  }
  const auto mine = Floats();
  const auto theirs = other.Floats();
  return SameFloats(mine.data(), theirs.data(), mine.size());
}

std::array<float, 27> Painter::Command::Floats() const {
  return {rect.x,       rect.y,        rect.w,       rect.h,        corners[0].x, corners[0].y, corners[1].x,
          corners[1].y, corners[2].x,  corners[2].y, corners[3].x,  corners[3].y, uv.u0,        uv.v0,
          uv.u1,        uv.v1,         color.r,      color.g,       color.b,      color.a,      border.left,
          border.bottom, border.right, border.top,   textureWidth,  textureHeight, scale};
}

Painter::Painter(SDL_Renderer* renderer, SDL_Surface* softwareTarget)
    : renderer_(renderer), target_(softwareTarget) {}

bool Painter::DirectTarget() const {
  if (target_ == nullptr || target_->format->BytesPerPixel != 4 || SDL_MUSTLOCK(target_)) return false;
  float sx = 0;
  float sy = 0;
  SDL_RenderGetScale(renderer_, &sx, &sy);
  if (sx != 1.0f || sy != 1.0f) return false;
  SDL_Rect view;
  SDL_RenderGetViewport(renderer_, &view);
  return view.x == 0 && view.y == 0 && view.w == target_->w && view.h == target_->h;
}

void Painter::FillDirect(PixelBox box, const SDL_Color& color) {
  box.x0 = std::max(box.x0, 0);
  box.y0 = std::max(box.y0, 0);
  box.x1 = std::min(box.x1, target_->w);
  box.y1 = std::min(box.y1, target_->h);
  if (box.x1 <= box.x0 || box.y1 <= box.y0) return;
  // Earlier commands may still wait in the renderer's queue; they come first.
  SDL_RenderFlush(renderer_);
  if (pending_) {
    if (box.x0 == 0 && box.x1 == target_->w) {
      // This fill replaces those rows whole: their clear would be overwritten.
      std::fill(pendingRows_.begin() + box.y0, pendingRows_.begin() + box.y1, 0);
    } else {
      ClearPendingRows(box.y0, box.y1);
    }
  }
  const Uint32 pixel = SDL_MapRGBA(target_->format, color.r, color.g, color.b, color.a);
  auto* rows = static_cast<Uint8*>(target_->pixels);
  for (int y = box.y0; y < box.y1; ++y) {
    Uint32* row = reinterpret_cast<Uint32*>(rows + static_cast<std::ptrdiff_t>(y) * target_->pitch);
    std::fill(row + box.x0, row + box.x1, pixel);
  }
}

void Painter::ClearPendingRows(float y0, float y1) {
  if (!pending_) return;
  // Shapes drawn through a changed viewport or scale land elsewhere, and a
  // shape with broken coordinates has no rows: everything is owed then.
  if (!DirectTarget() || !std::isfinite(y0) || !std::isfinite(y1)) {
    ClearPendingRows(0, target_->h);
    return;
  }
  // A row a shape touches even partly, and one more each way for SDL's rounding.
  const float lo = std::floor(std::min(y0, y1)) - 1.0f;
  const float hi = std::ceil(std::max(y0, y1)) + 2.0f;
  const float limit = static_cast<float>(target_->h);
  ClearPendingRows(static_cast<int>(std::clamp(lo, 0.0f, limit)),
                   static_cast<int>(std::clamp(hi, 0.0f, limit)));
}

void Painter::ClearPendingRows(int y0, int y1) {
  if (!pending_) return;
  y0 = std::max(y0, 0);
  y1 = std::min(y1, target_->h);
  auto* rows = static_cast<Uint8*>(target_->pixels);
  for (int y = y0; y < y1; ++y) {
    if (pendingRows_[static_cast<std::size_t>(y)] == 0) continue;
    pendingRows_[static_cast<std::size_t>(y)] = 0;
    Uint32* row = reinterpret_cast<Uint32*>(rows + static_cast<std::ptrdiff_t>(y) * target_->pitch);
    std::fill(row, row + target_->w, static_cast<Uint32>(clearPixel_));
  }
}

void Painter::BeginFrameNow(PaintColor background) {
  if (!DirectTarget()) {
    pending_ = false;
    ClearNow(background);
    return;
  }
  SDL_RenderFlush(renderer_);
  const SDL_Color c = ToSdl(background);
  clearPixel_ = SDL_MapRGBA(target_->format, c.r, c.g, c.b, c.a);
  pendingRows_.assign(static_cast<std::size_t>(target_->h), 1);
  pending_ = true;
}

void Painter::EndFrameNow() {
  if (!pending_) return;
  ClearPendingRows(0, target_->h);
  pending_ = false;
}

void Painter::DrawQuad(SDL_Texture* texture, const PixelRect& rect, const UvRect& uv, float s0, float t0,
                       float s1, float t1, const SDL_Color& color) {
  if (s1 <= s0 || t1 <= t0) return;
  const PixelRect part{rect.x + s0 * rect.w, rect.y + t0 * rect.h, (s1 - s0) * rect.w, (t1 - t0) * rect.h};
  const UvRect partUv{uv.u0 + s0 * (uv.u1 - uv.u0), uv.v0 + t0 * (uv.v1 - uv.v0),
                      uv.u0 + s1 * (uv.u1 - uv.u0), uv.v0 + t1 * (uv.v1 - uv.v0)};
  if (texture == nullptr) {
    // An opaque flat fill replaces the pixels: the same result as blending, without its cost.
    // Coordinates far outside any target (or broken ones) are left to SDL.
    constexpr float kFar = 1.0e8f;
    const bool representable = std::abs(part.x) < kFar && std::abs(part.y) < kFar &&
                               std::abs(part.w) < kFar && std::abs(part.h) < kFar;
    if (color.a == 255 && representable && DirectTarget()) {
      // SDL's software renderer truncates the corner and the size separately
      // and draws at least one pixel each way; the same rule keeps the edges.
      const int x0 = static_cast<int>(part.x);
      const int y0 = static_cast<int>(part.y);
      PixelBox box{x0, y0, x0 + std::max(static_cast<int>(part.w), 1),
                   y0 + std::max(static_cast<int>(part.h), 1)};
      if (clipActive_) {
        box = PixelBox{std::max(box.x0, clipPixels_.x0), std::max(box.y0, clipPixels_.y0),
                       std::min(box.x1, clipPixels_.x1), std::min(box.y1, clipPixels_.y1)};
      }
      FillDirect(box, color);
      return;
    }
    ClearPendingRows(part.y, part.y + part.h);
    SDL_SetRenderDrawBlendMode(renderer_, color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
    const SDL_FRect r{part.x, part.y, part.w, part.h};
    SDL_RenderFillRectF(renderer_, &r);
    return;
  }
  // Axis-aligned parts go through RenderCopy: SDL's software geometry path
  // samples stretched sub-rectangles of small textures off by a texel.
  int texW = 0;
  int texH = 0;
  SDL_QueryTexture(texture, nullptr, nullptr, &texW, &texH);
  const int sx0 = static_cast<int>(std::lround(partUv.u0 * texW));
  const int sy0 = static_cast<int>(std::lround(partUv.v0 * texH));
  const int sx1 = static_cast<int>(std::lround(partUv.u1 * texW));
  const int sy1 = static_cast<int>(std::lround(partUv.v1 * texH));
  const SDL_Rect src{sx0, sy0, std::max(1, sx1 - sx0), std::max(1, sy1 - sy0)};
  const SDL_FRect dst{part.x, part.y, part.w, part.h};
  SDL_SetTextureColorMod(texture, color.r, color.g, color.b);
  SDL_SetTextureAlphaMod(texture, color.a);
  ClearPendingRows(dst.y, dst.y + dst.h);
  SDL_RenderCopyF(renderer_, texture, &src, &dst);
}

void Painter::ClearNow(PaintColor color) {
  const SDL_Color c = ToSdl(color);
  // A clear ignores the clip rectangle, but not the changed rectangle being redrawn.
  if (region_ != nullptr) {
    FillDirect(*region_, c);
    return;
  }
  if (DirectTarget()) {
    FillDirect(PixelBox{0, 0, target_->w, target_->h}, c);
    return;
  }
  pending_ = false;
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
  SDL_RenderClear(renderer_);
  ApplyClip();
}


void Painter::DrawImageNow(SDL_Texture* texture, const PixelRect& rect, const UvRect& uv, PaintColor color) {
  if (rect.Empty() || color.a <= 0.0f) return;
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  DrawQuad(texture, rect, uv, 0, 0, 1, 1, ToSdl(color));
}

void Painter::DrawImageQuadNow(SDL_Texture* texture, const std::array<PixelPoint, 4>& corners, const UvRect& uv,
                            PaintColor color) {
  if (color.a <= 0.0f) return;
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  const SDL_Color c = ToSdl(color);
  // Texture v grows downwards: the upper corners take v0.
  const std::array<SDL_FPoint, 4> uvs{SDL_FPoint{uv.u0, uv.v1}, SDL_FPoint{uv.u0, uv.v0},
                                      SDL_FPoint{uv.u1, uv.v0}, SDL_FPoint{uv.u1, uv.v1}};
  std::array<SDL_Vertex, 4> v{};
  for (int i = 0; i < 4; ++i) v[i] = SDL_Vertex{SDL_FPoint{corners[i].x, corners[i].y}, c, uvs[i]};
  const std::array<int, 6> indices{0, 1, 2, 0, 2, 3};
  ClearPendingRows(std::min({corners[0].y, corners[1].y, corners[2].y, corners[3].y}),
                   std::max({corners[0].y, corners[1].y, corners[2].y, corners[3].y}));
  SDL_RenderGeometry(renderer_, texture, v.data(), 4, indices.data(), 6);
}

void Painter::DrawSlicedNow(SDL_Texture* texture, const PixelRect& rect, const UvRect& uv, float textureWidth,
                         float textureHeight, const PaintBorder& border, float borderScale, PaintColor color,
                         bool fillCenter) {
  if (rect.Empty() || color.a <= 0.0f) return;
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  const SDL_Color c = ToSdl(color);
  float left = border.left * borderScale;
  float right = border.right * borderScale;
  float top = border.top * borderScale;
  float bottom = border.bottom * borderScale;
  // Borders wider than the rectangle shrink in proportion, as a sliced image does.
  if (left + right > rect.w && left + right > 0) {
    const float k = rect.w / (left + right);
    left *= k;
    right *= k;
  }
  if (top + bottom > rect.h && top + bottom > 0) {
    const float k = rect.h / (top + bottom);
    top *= k;
    bottom *= k;
  }
  const float texW = std::max(textureWidth, 1.0f);
  const float texH = std::max(textureHeight, 1.0f);
  const float du = uv.u1 - uv.u0;
  const float dv = uv.v1 - uv.v0;
  const std::array<float, 4> xs{rect.x, rect.x + left, rect.x + rect.w - right, rect.x + rect.w};
  const std::array<float, 4> ys{rect.y, rect.y + top, rect.y + rect.h - bottom, rect.y + rect.h};
  const std::array<float, 4> us{uv.u0, uv.u0 + du * border.left / texW, uv.u1 - du * border.right / texW,
                                uv.u1};
  const std::array<float, 4> vs{uv.v0, uv.v0 + dv * border.top / texH, uv.v1 - dv * border.bottom / texH,
                                uv.v1};
  for (int row = 0; row < 3; ++row) {
    for (int col = 0; col < 3; ++col) {
      if (!fillCenter && row == 1 && col == 1) continue;
      const PixelRect cell{xs[col], ys[row], xs[col + 1] - xs[col], ys[row + 1] - ys[row]};
      if (cell.Empty()) continue;
      DrawQuad(texture, cell, UvRect{us[col], vs[row], us[col + 1], vs[row + 1]}, 0, 0, 1, 1, c);
    }
  }
}

void Painter::DrawFilledNow(SDL_Texture* texture, const PixelRect& rect, const UvRect& uv, PaintFill method,
                         PaintFillOrigin origin, float amount, bool clockwise, PaintColor color) {
  amount = std::clamp(amount, 0.0f, 1.0f);
  if (rect.Empty() || color.a <= 0.0f || amount <= 0.0f) return;
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  const SDL_Color c = ToSdl(color);
  if (method == PaintFill::Horizontal) {
    if (origin == PaintFillOrigin::Right) {
      DrawQuad(texture, rect, uv, 1 - amount, 0, 1, 1, c);
    } else {
      DrawQuad(texture, rect, uv, 0, 0, amount, 1, c);
    }
    return;
  }
  if (method == PaintFill::Vertical) {
    if (origin == PaintFillOrigin::Top) {
      DrawQuad(texture, rect, uv, 0, 0, 1, amount, c);
    } else {
      DrawQuad(texture, rect, uv, 0, 1 - amount, 1, 1, c);
    }
    return;
  }
  if (amount >= 1.0f) {
    DrawQuad(texture, rect, uv, 0, 0, 1, 1, c);
    return;
  }
  // Radial: a fan from the centre through the boundary points of the sweep.
  // Between two neighbouring corners the boundary is straight, so the corners
  // inside the sweep plus its two ends describe the covered area exactly.
  constexpr double kPi = std::numbers::pi;
  double start = 0;
  switch (origin) {
    case PaintFillOrigin::Bottom: start = -kPi / 2; break;
    case PaintFillOrigin::Right: start = 0; break;
    case PaintFillOrigin::Top: start = kPi / 2; break;
    case PaintFillOrigin::Left: start = kPi; break;
  }
  const double sweep = 2 * kPi * amount * (clockwise ? -1.0 : 1.0);
  std::vector<double> angles{start};
  for (int k = -8; k <= 8; ++k) {
    const double corner = kPi / 4 + k * kPi / 2;
    const double offset = corner - start;
    if (clockwise ? (offset < 0 && offset > sweep) : (offset > 0 && offset < sweep)) angles.push_back(corner);
  }
  std::sort(angles.begin() + 1, angles.end(),
            [clockwise](double a, double b) { return clockwise ? a > b : a < b; });
  angles.push_back(start + sweep);

  std::vector<SDL_Vertex> vertices;
  vertices.reserve(angles.size() + 1);
  vertices.push_back(VertexAt(rect, uv, 0.5f, 0.5f, c));
  for (double angle : angles) {
    const auto p = BoundaryPoint(angle);
    vertices.push_back(VertexAt(rect, uv, p[0], p[1], c));
  }
  std::vector<int> indices;
  for (int i = 1; i + 1 < static_cast<int>(vertices.size()); ++i) {
    indices.insert(indices.end(), {0, i, i + 1});
  }
  ClearPendingRows(rect.y, rect.y + rect.h);
  SDL_RenderGeometry(renderer_, texture, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                     static_cast<int>(indices.size()));
}

void Painter::PushClipNow(const PixelRect& rect) {
  PushClipRect(rect);
  ApplyClip();
}

void Painter::PushClipRect(const PixelRect& rect) {
  PixelRect clip = rect;
  if (!clips_.empty()) {
    const PixelRect& outer = clips_.back();
    const float x0 = std::max(clip.x, outer.x);
    const float y0 = std::max(clip.y, outer.y);
    const float x1 = std::min(clip.x + clip.w, outer.x + outer.w);
    const float y1 = std::min(clip.y + clip.h, outer.y + outer.h);
    clip = PixelRect{x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
  }
  clips_.push_back(clip);
}

void Painter::PopClipNow() {
  if (!clips_.empty()) clips_.pop_back();
  ApplyClip();
}

bool Painter::ClippedAway(const PixelRect& rect) const {
  if (clips_.empty()) return false;
  const PixelRect& c = clips_.back();
  return c.Empty() || rect.x >= c.x + c.w || rect.y >= c.y + c.h || rect.x + rect.w <= c.x ||
         rect.y + rect.h <= c.y;
}

Painter::PixelBox Painter::ClipPixels(const PixelRect& c) {
  // SDL clips whole pixels; a pixel belongs to the clip when its centre does.
  const int x0 = static_cast<int>(std::lround(c.x));
  const int y0 = static_cast<int>(std::lround(c.y));
  const int x1 = static_cast<int>(std::lround(c.x + c.w));
  const int y1 = static_cast<int>(std::lround(c.y + c.h));
  // An empty SDL clip rectangle means "no clipping", so an empty clip becomes
  // a one-pixel rectangle far outside every target instead.
  if (x1 > x0 && y1 > y0) return PixelBox{x0, y0, x1, y1};
  return PixelBox{-10, -10, -9, -9};
}

void Painter::SetClip(bool clipped, const PixelBox& box) {
  clipActive_ = clipped;
  if (!clipped) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    return;
  }
  clipPixels_ = box.Empty() ? PixelBox{-10, -10, -9, -9} : box;
  const SDL_Rect r{clipPixels_.x0, clipPixels_.y0, clipPixels_.x1 - clipPixels_.x0, clipPixels_.y1 - clipPixels_.y0};
  SDL_RenderSetClipRect(renderer_, &r);
}

void Painter::ApplyClip() {
  if (clips_.empty()) {
    SetClip(false, {});
    return;
  }
  SetClip(true, ClipPixels(clips_.back()));
}

Painter::Mapping Painter::CurrentMapping() const {
  Mapping mapping;
  SDL_Rect view;
  SDL_RenderGetViewport(renderer_, &view);
  mapping.x = view.x;
  mapping.y = view.y;
  mapping.w = view.w;
  mapping.h = view.h;
  SDL_RenderGetScale(renderer_, &mapping.sx, &mapping.sy);
  return mapping;
}

void Painter::BeginFrame(PaintColor background) {
  // Only a software target keeps its pixels between frames, and a frame
  // written down starts from the clip stack it will be drawn from.
  if (target_ == nullptr || recording_) {
    BeginFrameNow(background);
    return;
  }
  recording_ = true;
  commands_.clear();
  recordClipped_ = !clips_.empty();
  recordClip_ = recordClipped_ ? ClipPixels(clips_.back()) : PixelBox{};
  background_ = background;
}

Painter::PixelBox Painter::Bounds(const Command& c) const {
  const PixelBox whole{0, 0, target_->w, target_->h};
  PixelBox box = whole;
  if (c.op != Op::Clear) {
    float x0 = c.rect.x;
    float y0 = c.rect.y;
    float x1 = c.rect.x + c.rect.w;
    float y1 = c.rect.y + c.rect.h;
    if (c.op == Op::Quad) {
      x0 = x1 = c.corners[0].x;
      y0 = y1 = c.corners[0].y;
      for (const PixelPoint& p : c.corners) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
      }
    }
    // A pixel the shape touches even partly, one more each way for SDL's
    // rounding, and the whole target for coordinates that are broken or far off.
    const float limit = 1.0e7f;
    if (std::isfinite(x0) && std::isfinite(y0) && std::isfinite(x1) && std::isfinite(y1) &&
        std::abs(x0) < limit && std::abs(y0) < limit && std::abs(x1) < limit && std::abs(y1) < limit) {
      box = PixelBox{static_cast<int>(std::floor(x0)) - 1, static_cast<int>(std::floor(y0)) - 1,
                     static_cast<int>(std::ceil(x1)) + 2, static_cast<int>(std::ceil(y1)) + 2};
    }
    if (c.clipped) {
      box = PixelBox{std::max(box.x0, c.clip.x0), std::max(box.y0, c.clip.y0), std::min(box.x1, c.clip.x1),
                     std::min(box.y1, c.clip.y1)};
    }
  }
  return PixelBox{std::max(box.x0, whole.x0), std::max(box.y0, whole.y0), std::min(box.x1, whole.x1),
                  std::min(box.y1, whole.y1)};
}

bool Painter::Stretched(const Command& c) {
  // SDL may draw textured geometry that happens to be an upright rectangle
  // as a stretched copy too, so only a plain image can be told apart.
  if (c.texture == nullptr || c.op == Op::Clear) return false;
  if (c.op == Op::Image) {
    // Drawn at its own size when the whole-pixel rectangle SDL is given
    // matches the part of the texture named.
    int texW = 0;
    int texH = 0;
    SDL_QueryTexture(c.texture, nullptr, nullptr, &texW, &texH);
    const long sw = std::lround(c.uv.u1 * texW) - std::lround(c.uv.u0 * texW);
    const long sh = std::lround(c.uv.v1 * texH) - std::lround(c.uv.v0 * texH);
    return !(static_cast<float>(sw) == c.rect.w && static_cast<float>(sh) == c.rect.h);
  }
  return true;
}

namespace {

long long Area(const Painter::PixelBox& b) {
  return b.Empty() ? 0LL : static_cast<long long>(b.x1 - b.x0) * (b.y1 - b.y0);
}

Painter::PixelBox Join(const Painter::PixelBox& a, const Painter::PixelBox& b) {
  return Painter::PixelBox{std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
}

Painter::PixelBox Meet(const Painter::PixelBox& a, const Painter::PixelBox& b) {
  return Painter::PixelBox{std::max(a.x0, b.x0), std::max(a.y0, b.y0), std::min(a.x1, b.x1), std::min(a.y1, b.y1)};
}

bool Overlap(const Painter::PixelBox& a, const Painter::PixelBox& b) {
  return !a.Empty() && !b.Empty() && a.x0 < b.x1 && b.x0 < a.x1 && a.y0 < b.y1 && b.y0 < a.y1;
}

// Each box joins the nearest of a few changed rectangles.
void AddChange(std::vector<Painter::PixelBox>& changed, const Painter::PixelBox& box) {
  constexpr std::size_t kMostBoxes = 6;
  if (box.Empty()) return;
  std::size_t best = changed.size();
  long long bestGrowth = 0;
  for (std::size_t i = 0; i < changed.size(); ++i) {
    const long long growth = Area(Join(changed[i], box)) - Area(changed[i]) - Area(box);
    if (best == changed.size() || growth < bestGrowth) {
      best = i;
      bestGrowth = growth;
    }
  }
  if (best < changed.size() && (bestGrowth <= 0 || changed.size() >= kMostBoxes)) {
    changed[best] = Join(changed[best], box);
  } else {
    changed.push_back(box);
  }
}

}  // namespace

bool Painter::Shiftable(const Command& c) {
  // Geometry is rasterised from its corners, whose rounding a move may change.
  if (c.op == Op::Clear || c.op == Op::Quad) return false;
  return !(c.op == Op::Filled && c.method == PaintFill::Radial360 && c.scale < 1.0f);
}

void Painter::GrowOverStretched(std::vector<PixelBox>& changed) const {
  // SDL samples a stretched texture cut by a clip from a rounded part of it,
  // which can differ from the same texture drawn whole by a texel: a changed
  // rectangle grows to hold every stretched shape it cuts, so each is drawn
  // exactly as in a whole frame. Flat fills and textures drawn at their own
  // size come out the same however they are cut.
  if (changed.empty()) return;
  // The pixels SDL's copy of each stretched shape covers: its corner and
  // size taken to whole pixels, rounded or cut, within the shape's clip.
  std::vector<PixelBox> stretched;
  for (const Command& c : commands_) {
    if (!Stretched(c)) continue;
    PixelBox bounds = Bounds(c);
    if (c.op != Op::Quad && std::isfinite(c.rect.x) && std::isfinite(c.rect.y) && std::abs(c.rect.x) < 1.0e7f &&
        std::abs(c.rect.y) < 1.0e7f && std::abs(c.rect.w) < 1.0e7f && std::abs(c.rect.h) < 1.0e7f) {
      const PixelBox copy{static_cast<int>(std::floor(c.rect.x)), static_cast<int>(std::floor(c.rect.y)),
                          static_cast<int>(std::ceil(c.rect.x + c.rect.w)) + 1,
                          static_cast<int>(std::ceil(c.rect.y + c.rect.h)) + 1};
      bounds = Meet(bounds, copy);
    }
    if (!bounds.Empty()) stretched.push_back(bounds);
  }
  for (PixelBox& box : changed) {
    for (bool grown = true; grown;) {
      grown = false;
      for (const PixelBox& bounds : stretched) {
        if (!Overlap(bounds, box)) continue;
        if (bounds.x0 < box.x0 || bounds.y0 < box.y0 || bounds.x1 > box.x1 || bounds.y1 > box.y1) {
          box = Join(box, bounds);
          grown = true;
        }
      }
    }
  }
}

long long Painter::ChangedArea(const std::vector<PixelBox>& changed) {
  long long total = 0;
  for (const PixelBox& box : changed) total += Area(box);
  return total;
}

bool Painter::FindScroll(std::size_t head, std::size_t tail, const std::vector<SDL_Texture*>& gone,
                         std::vector<PixelBox>& changed, Scroll& scroll) const {
  const std::size_t oldCount = heldCommands_.size();
  const std::size_t newCount = commands_.size();
  const PixelBox whole{0, 0, target_->w, target_->h};
  const auto named = [&gone](const Command& c) {
    return !gone.empty() && std::binary_search(gone.begin(), gone.end(), c.texture);
  };
  // Only rectangle shapes are moved (turned quads are not shiftable).
  const auto moved = [](Command c, float dy) {
    c.rect.y += dy;
    return c;
  };
  // A clipped shape that changed, and an old shape under the same clip that
  // it equals once moved up or down by whole pixels: the clip's content scrolled.
  const Command* probe = nullptr;
  float shift = 0;
  std::size_t probes = 0;
  for (std::size_t i = head; i < newCount - tail && shift == 0 && probes < 8; ++i) {
    const Command& c = commands_[i];
    if (!c.clipped || !Shiftable(c) || named(c)) continue;
    ++probes;
    for (std::size_t j = head, looked = 0; j < oldCount - tail && looked < 512; ++j) {
      const Command& o = heldCommands_[j];
      if (!o.clipped || !(o.clip == c.clip) || o.op != c.op || o.texture != c.texture) continue;
      ++looked;
      const float dy = c.rect.y - o.rect.y;
      if (dy == 0 || dy != std::round(dy) || moved(o, dy) != c) continue;
      probe = &c;
      shift = dy;
      break;
    }
  }
  if (probe == nullptr) return false;
  const PixelBox area = Meet(probe->clip, whole);
  const int dy = static_cast<int>(shift);
  if (area.Empty() || std::abs(dy) >= area.y1 - area.y0) return false;
  const PixelBox kept{area.x0, std::max(area.y0, area.y0 + dy), area.x1, std::min(area.y1, area.y1 + dy)};
  const auto shiftedBox = [dy](PixelBox b) {
    b.y0 += dy;
    b.y1 += dy;
    return b;
  };
  // A flat fill over the whole area looks the same moved.
  const auto covers = [&area](const Command& c) {
    if (c.op == Op::Clear) return true;
    if (c.op != Op::Image || c.texture != nullptr) return false;
    if (c.clipped && !(Meet(c.clip, area) == area)) return false;
    // Two more pixels right and down for SDL truncating the corner and the size apart.
    return c.rect.x <= static_cast<float>(area.x0) && c.rect.y <= static_cast<float>(area.y0) &&
           c.rect.x + c.rect.w >= static_cast<float>(area.x1 + 2) &&
           c.rect.y + c.rect.h >= static_cast<float>(area.y1 + 2);
  };
  // The shapes of one frame that touch the area: the flat fills over all of
  // it, the shapes of the scrolled content, and any other shape, which is
  // drawn again (and, from the old frame, where the copy moves its pixels).
  std::vector<PixelBox> others;
  struct Touching {
    std::vector<const Command*> covering;
    std::vector<std::size_t> content;
  };
  const auto gather = [&](const std::vector<Command>& frame, bool old, Touching& out) {
    std::vector<PixelBox> own;
    bool beyondCovering = false;
    for (std::size_t i = 0; i < frame.size(); ++i) {
      const Command& c = frame[i];
      const PixelBox bounds = Bounds(c);
      if (!Overlap(bounds, area)) continue;
      if (covers(c)) {
        // An opaque fill hides whatever the area showed before it.
        if (c.color.a >= 1.0f || c.op == Op::Clear) {
          out = Touching{};
          own.clear();
          beyondCovering = false;
        } else if (beyondCovering) {
          return false;
        }
        out.covering.push_back(&c);
        continue;
      }
      beyondCovering = true;
      if (c.clipped && c.clip == probe->clip && Shiftable(c) && !named(c)) {
        out.content.push_back(i);
        continue;
      }
      own.push_back(Meet(bounds, area));
      if (old) own.push_back(Meet(shiftedBox(bounds), area));
    }
    others.insert(others.end(), own.begin(), own.end());
    return true;
  };
  Touching before;
  Touching after;
  if (!gather(heldCommands_, true, before) || !gather(commands_, false, after)) return false;
  if (before.covering.size() != after.covering.size()) return false;
  for (std::size_t i = 0; i < after.covering.size(); ++i) {
    if (!(*after.covering[i] == *before.covering[i]) || named(*after.covering[i])) return false;
  }
  // Old content shapes by how they look once moved; each new one takes the
  // first unused old one alike.
  const auto key = [](const Command& c) {
    std::size_t h = static_cast<std::size_t>(c.op) * 31u + std::hash<const void*>{}(c.texture);
    for (float v : {c.rect.x, c.rect.y, c.rect.w, c.rect.h, c.color.r, c.color.a, c.uv.u0, c.uv.v0}) {
      h = h * 1000003u ^ std::hash<float>{}(v);
    }
    return h;
  };
  std::unordered_map<std::size_t, std::vector<std::size_t>> oldByLook;
  for (std::size_t k = 0; k < before.content.size(); ++k) {
    oldByLook[key(moved(heldCommands_[before.content[k]], shift))].push_back(k);
  }
  // A shape keeps its pixels through the copy when SDL draws it the same
  // moved: not cut by the area if stretched, and at no negative coordinate
  // (SDL truncates towards zero).
  const auto steady = [&area](const Command& c) {
    if (c.rect.x < 0 || c.rect.y < 0) return false;
    if (!Stretched(c)) return true;
    return c.rect.x >= static_cast<float>(area.x0) && c.rect.y >= static_cast<float>(area.y0) &&
           c.rect.x + c.rect.w <= static_cast<float>(area.x1) && c.rect.y + c.rect.h <= static_cast<float>(area.y1);
  };
  std::vector<char> oldUsed(before.content.size(), 0);
  std::vector<std::pair<std::size_t, std::size_t>> pairs;  // (new position, old position) in content order
  std::vector<char> newMatched(after.content.size(), 0);
  for (std::size_t k = 0; k < after.content.size(); ++k) {
    const Command& c = commands_[after.content[k]];
    if (!steady(c)) continue;
    const auto it = oldByLook.find(key(c));
    if (it == oldByLook.end()) continue;
    for (std::size_t m : it->second) {
      if (oldUsed[m]) continue;
      const Command& o = heldCommands_[before.content[m]];
      if (!steady(o) || !(moved(o, shift) == c)) continue;
      oldUsed[m] = 1;
      pairs.emplace_back(k, m);
      break;
    }
  }
  // Only pairs drawn in the same order in both frames keep their pixels: the
  // longest run of pairs whose old positions rise.
  std::vector<std::size_t> tails;
  std::vector<std::size_t> link(pairs.size(), pairs.size());
  std::vector<std::size_t> tailIndex;
  for (std::size_t p = 0; p < pairs.size(); ++p) {
    const auto pos = std::lower_bound(tails.begin(), tails.end(), pairs[p].second) - tails.begin();
    if (pos > 0) link[p] = tailIndex[static_cast<std::size_t>(pos) - 1];
    if (static_cast<std::size_t>(pos) == tails.size()) {
      tails.push_back(pairs[p].second);
      tailIndex.push_back(p);
    } else {
      tails[static_cast<std::size_t>(pos)] = pairs[p].second;
      tailIndex[static_cast<std::size_t>(pos)] = p;
    }
  }
  std::fill(oldUsed.begin(), oldUsed.end(), 0);
  for (std::size_t p = tailIndex.empty() ? pairs.size() : tailIndex.back(); p < pairs.size(); p = link[p]) {
    newMatched[pairs[p].first] = 1;
    oldUsed[pairs[p].second] = 1;
  }
  changed.clear();
  // Shapes elsewhere that changed; one reaching into the area is drawn again whole.
  const auto outside = [&](const Command& c) {
    const PixelBox bounds = Bounds(c);
    if (bounds.x0 >= area.x0 && bounds.y0 >= area.y0 && bounds.x1 <= area.x1 && bounds.y1 <= area.y1) return;
    AddChange(changed, bounds);
  };
  for (std::size_t i = head; i < oldCount - tail; ++i) outside(heldCommands_[i]);
  for (std::size_t i = head; i < newCount - tail; ++i) outside(commands_[i]);
  // The strip the copy leaves, the content that did not come along, and the other shapes.
  AddChange(changed, PixelBox{area.x0, area.y0, area.x1, kept.y0});
  AddChange(changed, PixelBox{area.x0, kept.y1, area.x1, area.y1});
  for (std::size_t k = 0; k < after.content.size(); ++k) {
    if (!newMatched[k]) AddChange(changed, Meet(Bounds(commands_[after.content[k]]), area));
  }
  for (std::size_t m = 0; m < before.content.size(); ++m) {
    if (!oldUsed[m]) AddChange(changed, Meet(shiftedBox(Bounds(heldCommands_[before.content[m]])), area));
  }
  for (const PixelBox& box : others) AddChange(changed, box);
  scroll.area = kept;
  scroll.shift = dy;
  return true;
}

bool Painter::FindChanges(std::vector<PixelBox>& changed, Scroll& scroll) {
  // Textures destroyed since the held frame: a shape naming one may now show
  // another texture at the same address.
  std::vector<SDL_Texture*> gone(destroyedTextures.begin() + static_cast<std::ptrdiff_t>(heldDestroyed_ - destroyedBefore),
                                 destroyedTextures.end());
  std::sort(gone.begin(), gone.end());
  const auto same = [&gone](const Command& a, const Command& b) {
    return a == b && (gone.empty() || !std::binary_search(gone.begin(), gone.end(), a.texture));
  };
  // Shapes alike at the start and at the end of both frames draw alike; a
  // pixel that no shape in between touches, in either frame, is unchanged.
  const std::size_t oldCount = heldCommands_.size();
  const std::size_t newCount = commands_.size();
  std::size_t head = 0;
  while (head < oldCount && head < newCount && same(heldCommands_[head], commands_[head])) ++head;
  std::size_t tail = 0;
  while (tail < oldCount - head && tail < newCount - head &&
         same(heldCommands_[oldCount - 1 - tail], commands_[newCount - 1 - tail])) {
    ++tail;
  }
  changed.clear();
  scroll = Scroll{};
  for (std::size_t i = head; i < oldCount - tail; ++i) AddChange(changed, Bounds(heldCommands_[i]));
  for (std::size_t i = head; i < newCount - tail; ++i) AddChange(changed, Bounds(commands_[i]));
  // Content that scrolled is moved on the target, and only what the move
  // does not bring is drawn, when that is less.
  const long long limit = static_cast<long long>(target_->w) * target_->h * 7 / 10;
  // A frame where no move helped makes the next few skip the search: a list
  // over a textured background never moves, and the search costs every frame.
  if (scrollSearchPause_ > 0) {
    --scrollSearchPause_;
  } else if (!changed.empty() && ChangedArea(changed) > limit / 4) {
    std::vector<PixelBox> scrolled;
    Scroll found;
    if (FindScroll(head, tail, gone, scrolled, found) &&
        ChangedArea(scrolled) + Area(found.area) / 8 < ChangedArea(changed)) {
      changed.swap(scrolled);
      scroll = found;
    } else {
      scrollSearchPause_ = kScrollSearchPause;
    }
  }
  // Growing only adds to a change too wide already.
  if (ChangedArea(changed) > limit) return false;
  GrowOverStretched(changed);
  return ChangedArea(changed) <= limit;
}

void Painter::MoveRows(const Scroll& scroll) {
  // Rows move within the area: new row y shows old row y - shift.
  auto* rows = static_cast<Uint8*>(target_->pixels);
  const std::size_t bytes = static_cast<std::size_t>(scroll.area.x1 - scroll.area.x0) * 4;
  const auto row = [&](int y) {
    return rows + static_cast<std::ptrdiff_t>(y) * target_->pitch + static_cast<std::ptrdiff_t>(scroll.area.x0) * 4;
  };
  if (scroll.shift > 0) {
    for (int y = scroll.area.y1 - 1; y >= scroll.area.y0; --y) std::memcpy(row(y), row(y - scroll.shift), bytes);
  } else {
    for (int y = scroll.area.y0; y < scroll.area.y1; ++y) std::memcpy(row(y), row(y - scroll.shift), bytes);
  }
}

Painter::PixelBox Painter::OpaqueBox(const Command& c) const {
  const PixelBox whole{0, 0, target_->w, target_->h};
  if (c.op == Op::Clear) return whole;
  // The pixels DrawQuad fills directly for an opaque flat rectangle, by the
  // same truncation; anything else covers nothing for certain.
  constexpr float kFar = 1.0e8f;
  if (c.op != Op::Image || c.texture != nullptr || c.rect.Empty() || ToSdl(c.color).a != 255 ||
      !(std::abs(c.rect.x) < kFar && std::abs(c.rect.y) < kFar && std::abs(c.rect.w) < kFar &&
        std::abs(c.rect.h) < kFar)) {
    return PixelBox{};
  }
  const int x0 = static_cast<int>(c.rect.x);
  const int y0 = static_cast<int>(c.rect.y);
  PixelBox box{x0, y0, x0 + std::max(static_cast<int>(c.rect.w), 1), y0 + std::max(static_cast<int>(c.rect.h), 1)};
  if (c.clipped) box = Meet(box, c.clip);
  return Meet(box, whole);
}

void Painter::MarkHidden() {
  // A shape whose pixels later opaque flat fills (or a clear) write over
  // entirely leaves nothing of itself, so it is not drawn; an opaque fill
  // whose top or bottom rows a later one writes over is drawn without them.
  // Drawing either inside a changed rectangle is overwritten the same way.
  constexpr std::size_t kMostCovers = 32;
  constexpr long long kSmallestCover = 64 * 64;
  hidden_.assign(commands_.size(), 0);
  trimmed_.assign(commands_.size(), PixelBox{});
  std::vector<PixelBox> covers;
  for (std::size_t i = commands_.size(); i-- > 0;) {
    const Command& c = commands_[i];
    const PixelBox opaque = OpaqueBox(c);
    const PixelBox bounds = opaque.Empty() ? Bounds(c) : opaque;
    if (bounds.Empty()) {
      hidden_[i] = 1;
      continue;
    }
    bool hidden = false;
    for (const PixelBox& cover : covers) {
      if (hidden) break;
      hidden = bounds.x0 >= cover.x0 && bounds.y0 >= cover.y0 && bounds.x1 <= cover.x1 && bounds.y1 <= cover.y1;
    }
    if (hidden) {
      hidden_[i] = 1;
      ++hiddenShapes_;
      continue;
    }
    if (!opaque.Empty() && c.op == Op::Image) {
      PixelBox rest = opaque;
      for (bool cut = true; cut && !rest.Empty();) {
        cut = false;
        for (const PixelBox& cover : covers) {
          if (cover.x0 > rest.x0 || cover.x1 < rest.x1 || cover.y1 <= rest.y0 || cover.y0 >= rest.y1) continue;
          if (cover.y0 <= rest.y0) {
            rest.y0 = cover.y1;
            cut = true;
          } else if (cover.y1 >= rest.y1) {
            rest.y1 = cover.y0;
            cut = true;
          }
        }
      }
      if (rest.Empty()) {
        hidden_[i] = 1;
        ++hiddenShapes_;
        continue;
      }
      if (!(rest == opaque)) {
        hidden_[i] = 2;
        trimmed_[i] = rest;
      }
    }
    if (covers.size() >= kMostCovers) continue;
    if (Area(opaque) >= kSmallestCover) covers.push_back(opaque);
  }
}

void Painter::DrawRecorded(const PixelBox* region) {
  region_ = region;
  bool applied = false;
  bool appliedClipped = false;
  PixelBox appliedBox;
  for (std::size_t i = 0; i < commands_.size(); ++i) {
    if (!hidden_.empty() && hidden_[i] == 1) continue;
    const Command& c = commands_[i];
    if (!hidden_.empty() && hidden_[i] == 2) {
      // Only the rows of the fill nothing later writes over.
      FillDirect(region != nullptr ? Meet(trimmed_[i], *region) : trimmed_[i], ToSdl(c.color));
      continue;
    }
    bool clipped = c.clipped;
    PixelBox box = c.clip;
    if (region != nullptr) {
      const PixelBox bounds = Bounds(c);
      if (bounds.x1 <= region->x0 || bounds.x0 >= region->x1 || bounds.y1 <= region->y0 ||
          bounds.y0 >= region->y1) {
        continue;
      }
      box = clipped ? PixelBox{std::max(box.x0, region->x0), std::max(box.y0, region->y0),
                               std::min(box.x1, region->x1), std::min(box.y1, region->y1)}
                    : *region;
      clipped = true;
    }
    if (!applied || clipped != appliedClipped || (clipped && !(box == appliedBox))) {
      SetClip(clipped, box);
      applied = true;
      appliedClipped = clipped;
      appliedBox = box;
    }
    Run(c);
  }
  region_ = nullptr;
}

void Painter::EndFrame() {
  if (!recording_) {
    EndFrameNow();
    return;
  }
  recording_ = false;
  const Mapping mapping = CurrentMapping();
  const bool comparable = held_ && background_ == heldBackground_ && mapping == heldMapping_ &&
                          textureChanges == heldTextures_ && heldDestroyed_ >= destroyedBefore;
  std::vector<PixelBox> changed;
  Scroll scroll;
  const bool partial = comparable && DirectTarget() && FindChanges(changed, scroll);
  hidden_.clear();
  if (!(partial && changed.empty() && scroll.shift == 0) && DirectTarget()) MarkHidden();
  if (partial && changed.empty() && scroll.shift == 0) {
    ++reusedFrames_;
  } else if (partial) {
    ++partialFrames_;
    SDL_RenderFlush(renderer_);
    pending_ = false;
    if (scroll.shift != 0) {
      ++scrolledFrames_;
      MoveRows(scroll);
    }
    const SDL_Color background = ToSdl(background_);
    for (const PixelBox& box : changed) {
      FillDirect(box, background);
      DrawRecorded(&box);
    }
  } else {
    BeginFrameNow(background_);
    DrawRecorded(nullptr);
    EndFrameNow();
  }
  ApplyClip();
  heldCommands_.swap(commands_);
  heldBackground_ = background_;
  heldMapping_ = mapping;
  heldTextures_ = textureChanges;
  heldDestroyed_ = destroyedBefore + destroyedTextures.size();
  held_ = true;
}

void Painter::Run(const Command& c) {
  switch (c.op) {
    case Op::Clear: ClearNow(c.color); break;
    case Op::Image: DrawImageNow(c.texture, c.rect, c.uv, c.color); break;
    case Op::Quad: DrawImageQuadNow(c.texture, c.corners, c.uv, c.color); break;
    case Op::Sliced:
      DrawSlicedNow(c.texture, c.rect, c.uv, c.textureWidth, c.textureHeight, c.border, c.scale, c.color, c.flag);
      break;
    case Op::Filled:
      DrawFilledNow(c.texture, c.rect, c.uv, c.method, c.origin, c.scale, c.flag, c.color);
      break;
  }
}

void Painter::Clear(PaintColor color) {
  if (!recording_) {
    // Pixels written outside a frame are not the frame the target held.
    held_ = false;
    ClearNow(color);
    return;
  }
  Command c;
  c.op = Op::Clear;
  c.color = color;
  Record(c);
}

void Painter::FillRect(const PixelRect& rect, PaintColor color) { DrawImage(nullptr, rect, UvRect{}, color); }

void Painter::DrawImage(SDL_Texture* texture, const PixelRect& rect, const UvRect& uv, PaintColor color) {
  if (!recording_) {
    held_ = false;
    DrawImageNow(texture, rect, uv, color);
    return;
  }
  Command c;
  c.op = Op::Image;
  c.texture = texture;
  c.rect = rect;
  c.uv = uv;
  c.color = color;
  Record(c);
}

void Painter::DrawImageQuad(SDL_Texture* texture, const std::array<PixelPoint, 4>& corners, const UvRect& uv,
                            PaintColor color) {
  if (!recording_) {
    held_ = false;
    DrawImageQuadNow(texture, corners, uv, color);
    return;
  }
  Command c;
  c.op = Op::Quad;
  c.texture = texture;
  c.corners = corners;
  c.uv = uv;
  c.color = color;
  Record(c);
}

void Painter::DrawSliced(SDL_Texture* texture, const PixelRect& rect, const UvRect& uv, float textureWidth,
                         float textureHeight, const PaintBorder& border, float borderScale, PaintColor color,
                         bool fillCenter) {
  if (!recording_) {
    held_ = false;
    DrawSlicedNow(texture, rect, uv, textureWidth, textureHeight, border, borderScale, color, fillCenter);
    return;
  }
  Command c;
  c.op = Op::Sliced;
  c.texture = texture;
  c.rect = rect;
  c.uv = uv;
  c.textureWidth = textureWidth;
  c.textureHeight = textureHeight;
  c.border = border;
  c.scale = borderScale;
  c.color = color;
  c.flag = fillCenter;
  Record(c);
}

void Painter::DrawFilled(SDL_Texture* texture, const PixelRect& rect, const UvRect& uv, PaintFill method,
                         PaintFillOrigin origin, float amount, bool clockwise, PaintColor color) {
  if (!recording_) {
    held_ = false;
    DrawFilledNow(texture, rect, uv, method, origin, amount, clockwise, color);
    return;
  }
  Command c;
  c.op = Op::Filled;
  c.texture = texture;
  c.rect = rect;
  c.uv = uv;
  c.method = method;
  c.origin = origin;
  c.scale = amount;
  c.flag = clockwise;
  c.color = color;
  Record(c);
}

void Painter::PushClip(const PixelRect& rect) {
  if (!recording_) {
    PushClipNow(rect);
    return;
  }
  // The stack is kept while writing down, for CurrentClip and ClippedAway;
  // each shape written down carries the clip it is drawn through.
  PushClipRect(rect);
  recordClipped_ = true;
  recordClip_ = ClipPixels(clips_.back());
}

void Painter::PopClip() {
  if (!recording_) {
    PopClipNow();
    return;
  }
  if (!clips_.empty()) clips_.pop_back();
  recordClipped_ = !clips_.empty();
  recordClip_ = recordClipped_ ? ClipPixels(clips_.back()) : PixelBox{};
}

void Painter::Record(Command& command) {
  command.clipped = recordClipped_;
  command.clip = recordClip_;
  commands_.push_back(command);
}

}  // namespace engine
