#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/render/DeviceEvent.h"
#include "engine/render/PaintTypes.h"
#include "engine/render/RenderSurface.h"

namespace engine {

class FontCache;
class GameObject;
class InputTranslator;
class Painter;
class SpriteStore;
class TextCache;
class UiRenderer;

// The renderer of a running client: one render surface (window or offscreen)
// with its painter and caches, hooked into the frame loop. In the input phase,
// before the toolkit takes the frame's input, it keeps the toolkit's screen
// size equal to the canvas viewport, drains SDL's events, feeds pointer,
// touch, wheel, key and text events to the toolkit's input (in screen points:
// pixels of the viewport, y up), raises pause, focus and quit on the frame
// loop and hands every event to the device listeners. In the render phase it
// draws every canvas and shows the frame. Main thread only; one host at a
// time owns the frame loop's hooks.
class RenderHost {
 public:
  struct Options {
    RenderSurface::Options surface;
    PaintColor background{0.0f, 0.0f, 0.0f, 1.0f};
    // Sprites resolve here by name; empty: the resource system's asset folder.
    std::filesystem::path assetRoot;
  };
  using DeviceListener = std::function<void(const DeviceEvent&)>;

  // Null (with the reason logged) when no surface could be made.
  static std::unique_ptr<RenderHost> Create(const Options& options);
  ~RenderHost();
  RenderHost(const RenderHost&) = delete;
  RenderHost& operator=(const RenderHost&) = delete;

  // Adds (or removes) the input and render phase hooks of the frame loop.
  void AttachToFrameLoop();
  void DetachFromFrameLoop();

  // What the phase hooks run; callable directly by tests and the executable.
  void PumpInput();
  // Draws the frame; with a path, saves it as a PNG before showing it
  // (a window's frame is gone once shown). Returns false when saving failed.
  bool Render(const std::optional<std::filesystem::path>& screenshot = std::nullopt);
  // Draws one object tree alone over the whole drawable (test helper and
  // tools); with a path, saves it as a PNG. Returns false when saving failed.
  bool RenderTree(GameObject& root, const std::optional<std::filesystem::path>& png = std::nullopt);
  // The next Render (for example the render phase of the next frame) saves the frame.
  void RequestScreenshot(std::filesystem::path path);
  // Result of the last requested screenshot: none before one was taken.
  std::optional<bool> ScreenshotSaved() const { return screenshotSaved_; }

  std::uint64_t AddDeviceListener(DeviceListener listener);
  void RemoveDeviceListener(std::uint64_t id);
  // The viewport the canvases fill this frame, in drawable pixels.
  const PixelRect& CanvasViewport() const { return viewport_; }

  RenderSurface& Surface() { return *surface_; }
  Painter& GetPainter() { return *painter_; }
  SpriteStore& Sprites() { return *sprites_; }
  TextCache& Texts() { return *texts_; }
  FontCache& Fonts() { return *fonts_; }
  UiRenderer& Ui() { return *ui_; }
  std::uint64_t FramesRendered() const { return frames_; }

 private:
  RenderHost() = default;
  void Dispatch(const DeviceEvent& event);
  void FeedToolkit(const DeviceEvent& event);
  void UpdateViewport();

  Options options_;
  std::unique_ptr<RenderSurface> surface_;
  std::unique_ptr<Painter> painter_;
  std::unique_ptr<FontCache> fonts_;
  std::unique_ptr<TextCache> texts_;
  std::unique_ptr<SpriteStore> sprites_;
  std::unique_ptr<InputTranslator> translator_;
  std::unique_ptr<UiRenderer> ui_;
  std::vector<std::pair<std::uint64_t, DeviceListener>> listeners_;
  std::uint64_t nextListener_ = 1;
  std::vector<std::uint64_t> hooks_;
  std::optional<std::filesystem::path> pendingScreenshot_;
  std::optional<bool> screenshotSaved_;
  std::uint64_t frames_ = 0;
  PixelRect viewport_;
  int screenWidthBefore_ = 0;  // the toolkit's screen size is given back when the host goes
  int screenHeightBefore_ = 0;
  std::vector<DeviceEvent> events_;
};

}  // namespace engine
