#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/render/PaintTypes.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Window;

namespace engine {

// Where frames go: a resizable window, or (headless) an offscreen surface
// drawn by SDL's software renderer, so tests and CI draw exactly what a window
// would. Owns the SDL video, image and font libraries while it lives.
class RenderSurface {
 public:
  enum class Mode { Window, Headless };

  struct Options {
    Mode mode = Mode::Headless;
    int width = 540;
    int height = 960;
    std::string title = "Hockey Club";
  };

  // Returns nothing (and logs why) when SDL cannot give a window or a renderer.
  static std::unique_ptr<RenderSurface> Create(const Options& options);
  ~RenderSurface();
  RenderSurface(const RenderSurface&) = delete;
  RenderSurface& operator=(const RenderSurface&) = delete;

  // True when a window is available: DISPLAY or WAYLAND_DISPLAY is set.
  static bool DisplayAvailable();

  Mode GetMode() const { return mode_; }
  SDL_Renderer* Renderer() const { return renderer_; }
  SDL_Window* Window() const { return window_; }
  // The offscreen surface the software renderer draws into; null for a window.
  SDL_Surface* Offscreen() const { return surface_; }
  // The drawable size in pixels (follows the window when it is resized).
  int Width() const;
  int Height() const;

  // Shows the frame in a window; offscreen the surface already holds it.
  void Present();
  // The colour of one pixel of the last drawn frame; nothing outside the target.
  std::optional<PaintColor> ReadPixel(int x, int y) const;
  // Saves the current frame as a PNG; false (and a logged error) on failure.
  bool SavePng(const std::filesystem::path& path) const;

 private:
  RenderSurface() = default;
  SDL_Surface* CaptureFrame() const;

  Mode mode_ = Mode::Headless;
  SDL_Window* window_ = nullptr;
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  bool ownsLibraries_ = false;
};

}  // namespace engine
