#include "engine/render/Painter.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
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

// Bumped by every texture created or destroyed (main thread).
std::uint64_t textureChanges = 0;

bool SameFloats(const float* a, const float* b, std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) {
    if (!(a[i] == b[i])) return false;
  }
  return true;
}

}  // namespace

void Painter::TexturesChanged() { ++textureChanges; }

// A NaN anywhere makes two shapes differ, so such a frame is always drawn.
bool Painter::Command::operator==(const Command& other) const {
  const auto floats = [](const Command& c) {
    return std::array<float, 27>{c.rect.x,        c.rect.y,          c.rect.w,        c.rect.h,
                                 c.corners[0].x,  c.corners[0].y,    c.corners[1].x,  c.corners[1].y,
                                 c.corners[2].x,  c.corners[2].y,    c.corners[3].x,  c.corners[3].y,
                                 c.uv.u0,         c.uv.v0,           c.uv.u1,         c.uv.v1,
                                 c.color.r,       c.color.g,         c.color.b,       c.color.a,
                                 c.border.left,   c.border.bottom,   c.border.right,  c.border.top,
                                 c.textureWidth,  c.textureHeight,   c.scale};
  };
  if (op != other.op || texture != other.texture || method != other.method || origin != other.origin ||
      flag != other.flag) {
    return false;
  }
  const auto mine = floats(*this);
  const auto theirs = floats(other);
  return SameFloats(mine.data(), theirs.data(), mine.size());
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
      if (!clips_.empty()) {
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
  // A clear ignores the clip rectangle.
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

void Painter::ApplyClip() {
  if (clips_.empty()) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    return;
  }
  const PixelRect& c = clips_.back();
  // SDL clips whole pixels; a pixel belongs to the clip when its centre does.
  const int x0 = static_cast<int>(std::lround(c.x));
  const int y0 = static_cast<int>(std::lround(c.y));
  const int x1 = static_cast<int>(std::lround(c.x + c.w));
  const int y1 = static_cast<int>(std::lround(c.y + c.h));
  // An empty SDL clip rectangle means "no clipping", so an empty clip becomes
  // a one-pixel rectangle far outside every target instead.
  const SDL_Rect r = (x1 > x0 && y1 > y0) ? SDL_Rect{x0, y0, x1 - x0, y1 - y0} : SDL_Rect{-10, -10, 1, 1};
  clipPixels_ = PixelBox{r.x, r.y, r.x + r.w, r.y + r.h};
  SDL_RenderSetClipRect(renderer_, &r);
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
  frameClips_ = clips_;
  background_ = background;
}

void Painter::EndFrame() {
  if (!recording_) {
    EndFrameNow();
    return;
  }
  recording_ = false;
  const Mapping mapping = CurrentMapping();
  if (held_ && background_ == heldBackground_ && mapping == heldMapping_ && textureChanges == heldTextures_ &&
      commands_ == heldCommands_) {
    ++reusedFrames_;
    return;
  }
  const std::vector<PixelRect> finalClips = clips_;
  clips_ = frameClips_;
  ApplyClip();
  BeginFrameNow(background_);
  for (const Command& command : commands_) Run(command);
  EndFrameNow();
  clips_ = finalClips;
  ApplyClip();
  heldCommands_.swap(commands_);
  heldBackground_ = background_;
  heldMapping_ = mapping;
  heldTextures_ = textureChanges;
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
    case Op::PushClip: PushClipNow(c.rect); break;
    case Op::PopClip: PopClipNow(); break;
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
  commands_.push_back(c);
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
  commands_.push_back(c);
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
  commands_.push_back(c);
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
  commands_.push_back(c);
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
  commands_.push_back(c);
}

void Painter::PushClip(const PixelRect& rect) {
  if (!recording_) {
    PushClipNow(rect);
    return;
  }
  // The stack is kept while writing down, for CurrentClip and ClippedAway.
  PushClipRect(rect);
  Command c;
  c.op = Op::PushClip;
  c.rect = rect;
  commands_.push_back(c);
}

void Painter::PopClip() {
  if (!recording_) {
    PopClipNow();
    return;
  }
  if (!clips_.empty()) clips_.pop_back();
  Command c;
  c.op = Op::PopClip;
  commands_.push_back(c);
}

}  // namespace engine
