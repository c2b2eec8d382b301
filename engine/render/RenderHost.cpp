/*
 * Builds a surface with the painter, caches and UI renderer that draw on it, then drives them in
 * two passes. The input pass refreshes viewport_ first, because pointer positions are converted
 * with it, then polls events into events_ and sends them one by one to the frame loop or the
 * toolkit, and on to the listeners. The render pass draws, closes the painter's and the text
 * cache's frame, saves a PNG if asked and presents last. Teardown releases users before the
 * objects they refer to.
 */
#include "engine/render/RenderHost.h"

#include <SDL.h>

#include <algorithm>

#include "engine/core/FrameLoop.h"
#include "engine/core/Resources.h"
#include "engine/log/Log.h"
#include "engine/render/FontCache.h"
#include "engine/render/InputTranslator.h"
#include "engine/render/Painter.h"
#include "engine/render/SpriteStore.h"
#include "engine/render/TextCache.h"
#include "engine/render/UiRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Input.h"
#include "engine/ui/Screen.h"

namespace engine {

std::unique_ptr<RenderHost> RenderHost::Create(const Options& options) {
  auto surface = RenderSurface::Create(options.surface);
  if (!surface) return nullptr;
  std::unique_ptr<RenderHost> host(new RenderHost());
  host->options_ = options;
  // Remembered before UpdateViewport below can change the size; the destructor puts these values
  // back.
  host->screenWidthBefore_ = Screen::width();
  host->screenHeightBefore_ = Screen::height();
  host->surface_ = std::move(surface);
  SDL_Renderer* renderer = host->surface_->Renderer();
  host->painter_ = std::make_unique<Painter>(renderer, host->surface_->Offscreen());
  host->fonts_ = std::make_unique<FontCache>();
  // Build order matters from here: the text cache takes a reference to the font cache, and the UI
  // renderer takes the painter, sprites and texts, so those must exist first.
  host->texts_ = std::make_unique<TextCache>(renderer, *host->fonts_);
  host->sprites_ = std::make_unique<SpriteStore>(
      renderer, options.assetRoot.empty() ? Resources::AssetRoot() : options.assetRoot);
  host->translator_ = std::make_unique<InputTranslator>();
  host->ui_ = std::make_unique<UiRenderer>(*host->painter_, *host->sprites_, *host->texts_);
  // Typed text arrives as text events; the toolkit decides which field gets it.
  SDL_StartTextInput();
  // A headless surface has no window, so the screen's DPI is then left as it was. It is also kept
  // when SDL reports an error or zero.
  if (SDL_Window* window = host->surface_->Window()) {
    float dpi = 0;
    if (SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(window), &dpi, nullptr, nullptr) == 0 && dpi > 0) {
      Screen::SetDpi(dpi);
    }
  }
  host->UpdateViewport();
  return host;
}

RenderHost::~RenderHost() {
  // The hooks go first, so no phase can call into a host that is half torn down.
  DetachFromFrameLoop();
  Screen::SetSize(screenWidthBefore_, screenHeightBefore_);
  // Textures belong to the renderer: drop them before the surface goes.
  ui_.reset();
  texts_.reset();
  sprites_.reset();
  fonts_.reset();
  painter_.reset();
  surface_.reset();
}

void RenderHost::AttachToFrameLoop() {
  // A filled list means the hooks are already in place, so a second call cannot make input and
  // drawing run twice per frame.
  if (!hooks_.empty()) return;
  // The hooks hold `this`; the destructor removes them, so they never outlive the host.
  // Input runs before the toolkit's own input hook, so this frame's events are in its queue.
  hooks_.push_back(FrameLoop::AddPhaseHook(
      FramePhase::Input, [this] { PumpInput(); }, -100));
  // Render gets no path here, so a frame drawn by the loop is saved only through
  // RequestScreenshot.
  hooks_.push_back(FrameLoop::AddPhaseHook(FramePhase::Render, [this] { Render(); }));
}

void RenderHost::DetachFromFrameLoop() {
  for (auto id : hooks_) FrameLoop::RemovePhaseHook(id);
  // Emptying the list lets AttachToFrameLoop work again and gives a repeated detach nothing to
  // remove.
  hooks_.clear();
}

std::uint64_t RenderHost::AddDeviceListener(DeviceListener listener) {
  // Ids count up from 1 and are not reused after removal, so an old id cannot remove a newer
  // listener.
  const auto id = nextListener_++;
  listeners_.emplace_back(id, std::move(listener));
  return id;
}

void RenderHost::RemoveDeviceListener(std::uint64_t id) {
  std::erase_if(listeners_, [id](const auto& entry) { return entry.first == id; });
}

void RenderHost::UpdateViewport() {
  viewport_ = UiRenderer::Viewport(surface_->Width(), surface_->Height());
  const int w = static_cast<int>(viewport_.w);
  const int h = static_cast<int>(viewport_.h);
  // Sizes are compared as whole pixels, after the casts drop any fraction. A zero size keeps the
  // last screen size, and an unchanged one skips the forced canvas update, which would otherwise
  // run on every input pass.
  if (w > 0 && h > 0 && (w != Screen::width() || h != Screen::height())) {
    Screen::SetSize(w, h);
    Canvas::ForceUpdateCanvases();
  }
}

void RenderHost::PumpInput() {
  UpdateViewport();
  float pixelScale = 1.0f;
  if (SDL_Window* window = surface_->Window()) {
    int ww = 0;
    int wh = 0;
    SDL_GetWindowSize(window, &ww, &wh);
    // Ratio of drawable pixels to window units: a 540-unit window with a 1080-pixel drawable gives
    // 2.0. Without a window, or with a zero width, it stays 1.
    if (ww > 0) pixelScale = static_cast<float>(surface_->Width()) / static_cast<float>(ww);
  }
  translator_->SetDrawableSize(surface_->Width(), surface_->Height(), pixelScale);
  // The vector is a member so its storage can be reused from frame to frame; it must be emptied
  // before Poll fills it.
  events_.clear();
  translator_->Poll(events_);
  for (const DeviceEvent& event : events_) Dispatch(event);
}

void RenderHost::FeedToolkit(const DeviceEvent& event) {
  // Moves the point into the viewport and flips y to count upwards. With viewport y 100 and height
  // 960, an event at y 150 lies 50 below the top and becomes 910.
  const Vector2 point{event.x - viewport_.x, viewport_.h - (event.y - viewport_.y)};
  switch (event.type) {
    case DeviceEventType::PointerDown:
      // Negative ids mark the mouse and carry its button: -1 becomes button 0 and -2 becomes
      // button 1. Ids from 0 up are touches and are passed on unchanged.
      if (event.pointerId < 0) {
        Input::FeedPointerDown(point, -1 - event.pointerId);
      } else {
        Input::FeedTouch(event.pointerId, TouchPhase::Began, point);
      }
      break;
    case DeviceEventType::PointerMove:
      if (event.pointerId < 0) {
        Input::FeedPointerMove(point);
      } else {
        Input::FeedTouch(event.pointerId, TouchPhase::Moved, point);
      }
      break;
    case DeviceEventType::PointerUp:
      if (event.pointerId < 0) {
        Input::FeedPointerUp(point, -1 - event.pointerId);
      } else {
        Input::FeedTouch(event.pointerId, TouchPhase::Ended, point);
      }
      break;
    case DeviceEventType::Scroll: Input::FeedWheel(Vector2{event.scrollX, event.scrollY}); break;
    case DeviceEventType::TextInput: Input::FeedText(event.text); break;
    case DeviceEventType::KeyDown:
    case DeviceEventType::KeyUp: {
      // Keys without a case below stay None and are not fed to the toolkit, though the device
      // listeners still receive the event.
      KeyCode key = KeyCode::None;
      switch (event.key) {
        case DeviceKey::Escape: key = KeyCode::Escape; break;
        case DeviceKey::Enter: key = KeyCode::Return; break;
        case DeviceKey::Backspace: key = KeyCode::Backspace; break;
        case DeviceKey::Delete: key = KeyCode::Delete; break;
        case DeviceKey::Tab: key = KeyCode::Tab; break;
        case DeviceKey::Left: key = KeyCode::LeftArrow; break;
        case DeviceKey::Right: key = KeyCode::RightArrow; break;
        case DeviceKey::Up: key = KeyCode::UpArrow; break;
        case DeviceKey::Down: key = KeyCode::DownArrow; break;
        case DeviceKey::W: key = KeyCode::W; break;
        case DeviceKey::A: key = KeyCode::A; break;
        case DeviceKey::S: key = KeyCode::S; break;
        case DeviceKey::D: key = KeyCode::D; break;
        case DeviceKey::F: key = KeyCode::F; break;
        case DeviceKey::LeftShift: key = KeyCode::LeftShift; break;
        case DeviceKey::LeftAlt: key = KeyCode::LeftAlt; break;
        case DeviceKey::Other: break;
      }
      // A held key repeats its press for text editing (backspace), not its release.
      if (key != KeyCode::None) Input::FeedKey(key, event.type == DeviceEventType::KeyDown);
      break;
    }
    default: break;
  }
}

// Application events go to the frame loop and the rest to the toolkit. Both kinds then reach the
// listeners, which therefore run after the toolkit has been fed.
void RenderHost::Dispatch(const DeviceEvent& event) {
  switch (event.type) {
    case DeviceEventType::Pause: FrameLoop::RaisePause(true); break;
    case DeviceEventType::Resume: FrameLoop::RaisePause(false); break;
    case DeviceEventType::FocusIn: FrameLoop::RaiseFocus(true); break;
    case DeviceEventType::FocusOut: FrameLoop::RaiseFocus(false); break;
    case DeviceEventType::Quit: FrameLoop::Quit(); break;
    default: FeedToolkit(event); break;
  }
  // A listener may remove itself (or others) while being called.
  const auto snapshot = listeners_;
  for (const auto& [id, listener] : snapshot) {
    const bool stillListening =
        std::any_of(listeners_.begin(), listeners_.end(), [id = id](const auto& e) { return e.first == id; });
    if (stillListening) listener(event);
  }
}

// Covers the whole surface rather than viewport_. It neither counts in frames_ nor uses up a
// requested screenshot, but it does advance the text cache by a frame.
bool RenderHost::RenderTree(GameObject& root, const std::optional<std::filesystem::path>& png) {
  painter_->BeginFrame(options_.background);
  ui_->DrawTree(
      root, PixelRect{0, 0, static_cast<float>(surface_->Width()), static_cast<float>(surface_->Height())});
  painter_->EndFrame();
  texts_->EndFrame();
  const bool ok = !png || surface_->SavePng(*png);
  surface_->Present();
  return ok;
}

// A second request before the next Render replaces the first, so only the later path is written.
void RenderHost::RequestScreenshot(std::filesystem::path path) { pendingScreenshot_ = std::move(path); }

bool RenderHost::Render(const std::optional<std::filesystem::path>& screenshot) {
  painter_->BeginFrame(options_.background);
  ui_->Draw(surface_->Width(), surface_->Height());
  painter_->EndFrame();
  // Runs after the painter has finished, because it may destroy text textures that have not been
  // used lately.
  texts_->EndFrame();
  ++frames_;
  bool ok = true;
  // An explicit path wins, and a pending request then waits for a later frame.
  std::optional<std::filesystem::path> path = screenshot ? screenshot : pendingScreenshot_;
  if (path) {
    ok = surface_->SavePng(*path);
    if (!screenshot) {
      // The request is cleared even when saving failed, so each one gets a single attempt and its
      // result stays in screenshotSaved_.
      pendingScreenshot_.reset();
      screenshotSaved_ = ok;
    }
    if (ok) Log::Info("Renderer: screenshot saved to {}", path->string());
  }
  surface_->Present();
  return ok;
}

}  // namespace engine
