#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "engine/render/DeviceEvent.h"

union SDL_Event;

namespace engine {

// Turns SDL events into input events. Keeps the finger-to-pointer mapping
// and the mouse position between events. Main thread only.
class InputTranslator {
 public:
  // The drawable size touch coordinates (normalised by SDL) are scaled to,
  // and the scale from window coordinates to drawable pixels (high-DPI).
  void SetDrawableSize(int width, int height, float pixelScale = 1.0f);

  std::optional<DeviceEvent> Translate(const SDL_Event& event);
  // Drains SDL's queue into `out`.
  void Poll(std::vector<DeviceEvent>& out);

 private:
  int AssignFinger(std::int64_t fingerId);
  int width_ = 540;
  int height_ = 960;
  float pixelScale_ = 1.0f;
  int mouseButtons_ = 0;
  bool minimised_ = false;
  std::map<std::int64_t, int> fingers_;
};

}  // namespace engine
