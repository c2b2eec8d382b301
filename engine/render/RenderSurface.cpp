/*
 * Creates an SDL renderer over either a window or a memory surface, and reads finished pixels back
 * from it. Both modes share the same drawing, size and readback paths; they differ only in what
 * Create builds and which of window_ and surface_ is set. In a window, pixels must be read before
 * Present. The object holds one use of the shared SDL libraries, given back after its SDL objects
 * are destroyed.
 */
#include "engine/render/RenderSurface.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>

#include "engine/log/Log.h"
#include "engine/render/SdlLibraries.h"

namespace engine {

bool RenderSurface::DisplayAvailable() {
  const char* x11 = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  // A variable that is set but empty counts as unset. With DISPLAY empty and WAYLAND_DISPLAY set
  // to some text, the result is true.
  return (x11 != nullptr && *x11 != '\0') || (wayland != nullptr && *wayland != '\0');
}

std::unique_ptr<RenderSurface> RenderSurface::Create(const Options& options) {
  if (options.width <= 0 || options.height <= 0) {
    Log::Error("Renderer: bad surface size {}x{}", options.width, options.height);
    return nullptr;
  }
  if (options.mode == Mode::Headless) {
    // Headless drawing never needs a display; the offscreen driver keeps SDL
    // from looking for one. An explicit choice in the environment wins.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
  }
  // Must follow the driver choice above, since SDL picks its video driver when video starts.
  if (!SdlLibraries::Acquire()) return nullptr;
  std::unique_ptr<RenderSurface> out(new RenderSurface());
  // Set before anything else can fail: each early return below destroys `out`, whose destructor
  // then releases the libraries and whatever was already created.
  out->ownsLibraries_ = true;
  out->mode_ = options.mode;
  // SDL applies this hint to textures when they are created, so it is set before any caller can
  // have the renderer.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  if (options.mode == Mode::Headless) {
    out->surface_ =
        SDL_CreateRGBSurfaceWithFormat(0, options.width, options.height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (out->surface_ == nullptr) {
      Log::Error("Renderer: offscreen surface failed: {}", SDL_GetError());
      return nullptr;
    }
    out->renderer_ = SDL_CreateSoftwareRenderer(out->surface_);
  } else {
    out->window_ =
        SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                         options.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (out->window_ == nullptr) {
      Log::Error("Renderer: window failed: {}", SDL_GetError());
      return nullptr;
    }
    // Tries hardware drawing first and falls back to SDL's software renderer, so a machine without
    // acceleration still gets a window.
    out->renderer_ = SDL_CreateRenderer(out->window_, -1, SDL_RENDERER_ACCELERATED);
    if (out->renderer_ == nullptr)
      out->renderer_ = SDL_CreateRenderer(out->window_, -1, SDL_RENDERER_SOFTWARE);
  }
  if (out->renderer_ == nullptr) {
    Log::Error("Renderer: no SDL renderer: {}", SDL_GetError());
    return nullptr;
  }
  return out;
}

RenderSurface::~RenderSurface() {
  // The renderer draws into the surface or window, so it goes first, and the libraries are
  // released only when nothing made by SDL is left.
  if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
  if (surface_ != nullptr) SDL_FreeSurface(surface_);
  if (window_ != nullptr) SDL_DestroyWindow(window_);
  if (ownsLibraries_) SdlLibraries::Release();
}

int RenderSurface::Width() const {
  int w = 0;
  int h = 0;
  // Asked afresh on each call, in drawable pixels. On a high-DPI display this can be larger than
  // the window size given to Create.
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  return w;
}

int RenderSurface::Height() const {
  int w = 0;
  int h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  return h;
}

void RenderSurface::Present() { SDL_RenderPresent(renderer_); }

// Copies the current frame into a new surface that the caller must free, or returns null on
// failure.
SDL_Surface* RenderSurface::CaptureFrame() const {
  const int w = Width();
  const int h = Height();
  SDL_Surface* frame = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (frame == nullptr) return nullptr;
  // Reading back ignores the clip rectangle only when none is set.
  SDL_Rect clip;
  SDL_RenderGetClipRect(renderer_, &clip);
  // SDL gives an empty rectangle when clipping is off. The flag tells the two cases apart, because
  // setting that empty rectangle back would clip away all later drawing.
  const bool clipped = SDL_RenderIsClipEnabled(renderer_) == SDL_TRUE;
  SDL_RenderSetClipRect(renderer_, nullptr);
  const int rc =
      SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, frame->pixels, frame->pitch);
  if (clipped) SDL_RenderSetClipRect(renderer_, &clip);
  if (rc != 0) {
    Log::Error("Renderer: reading the frame failed: {}", SDL_GetError());
    SDL_FreeSurface(frame);
    return nullptr;
  }
  return frame;
}

std::optional<PaintColor> RenderSurface::ReadPixel(int x, int y) const {
  // The last valid position is one less than the size: at width 540, x 539 is read and x 540 gives
  // nothing.
  if (x < 0 || y < 0 || x >= Width() || y >= Height()) return std::nullopt;
  const SDL_Rect one{x, y, 1, 1};
  Uint32 pixel = 0;
  const bool clipped = SDL_RenderIsClipEnabled(renderer_) == SDL_TRUE;
  SDL_Rect clip;
  SDL_RenderGetClipRect(renderer_, &clip);
  SDL_RenderSetClipRect(renderer_, nullptr);
  const int rc = SDL_RenderReadPixels(renderer_, &one, SDL_PIXELFORMAT_ARGB8888, &pixel, 4);
  if (clipped) SDL_RenderSetClipRect(renderer_, &clip);
  if (rc != 0) return std::nullopt;
  // The pixel holds alpha in its top byte, then red, green and blue, while PaintColor takes alpha
  // last. 0xFF804000 becomes about 0.50, 0.25, 0 and 1.
  return PaintColor{((pixel >> 16) & 0xFF) / 255.0f, ((pixel >> 8) & 0xFF) / 255.0f, (pixel & 0xFF) / 255.0f,
                    ((pixel >> 24) & 0xFF) / 255.0f};
}

bool RenderSurface::SavePng(const std::filesystem::path& path) const {
  SDL_Surface* frame = CaptureFrame();
  if (frame == nullptr) return false;
  const int rc = IMG_SavePNG(frame, path.string().c_str());
  SDL_FreeSurface(frame);
  if (rc != 0) {
    Log::Error("Renderer: saving the screenshot {} failed: {}", path.string(), IMG_GetError());
    return false;
  }
  return true;
}

}  // namespace engine
