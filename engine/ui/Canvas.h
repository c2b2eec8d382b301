#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Camera.h"

namespace engine {

class RectTransform;

// The root of an interface tree. A root canvas covers the screen: its
// rectangle is the screen size divided by the scale factor (from a
// CanvasScaler on the same object, else 1) and its object is scaled by that
// factor, so in screen-space-overlay mode world units are screen pixels.
// Canvases draw by ascending sortingOrder, then in the order they were enabled.
class Canvas : public Component {
 public:
  enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera };

  RenderMode renderMode() const { return renderMode_; }
  void renderMode(RenderMode value) { renderMode_ = value; }
  // The camera of a screen-space-camera canvas.
  Camera* worldCamera() const { return worldCamera_.Get(); }
  void worldCamera(Camera* value) { worldCamera_ = value; }
  int sortingOrder() const { return sortingOrder_; }
  void sortingOrder(int value) { sortingOrder_ = value; }
  float scaleFactor() const { return scaleFactor_; }

  bool isRootCanvas() const;
  Canvas* rootCanvas();
  // The camera for screen <-> world conversions of this canvas: null for overlay.
  Camera* EventCamera();

  // Covers the screen again at the current scale (root canvases only).
  void UpdateScreenPlacement();

  // Enabled root canvases on active objects, in draw order (bottom first).
  static std::vector<Canvas*> RootCanvases();
  // Re-places every root canvas and runs the pending layout rebuilds and
  // post-layout callbacks now instead of in the frame's layout phase.
  static void ForceUpdateCanvases();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  RenderMode renderMode_ = RenderMode::ScreenSpaceOverlay;
  Handle<Camera> worldCamera_;
  int sortingOrder_ = 0;
  float scaleFactor_ = 1.0f;
  long long enableSerial_ = 0;
};

}  // namespace engine
