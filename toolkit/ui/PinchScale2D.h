#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Rect.h"
#include "engine/ui/RectTransform.h"
#include "toolkit/ui/CustomScrollRect.h"

namespace ZRTools {

// Pinch and wheel zoom for the content of a CustomScrollRect, which keeps
// doing the panning. The content is scaled about the zoom point (the
// content-local point under the wheel pointer or between the two fingers)
// and kept covering the view; scale and position move toward their goals by
// the smoothing step of ZoomFit. While a zoom animates, the scroll view is
// stopped, the canvas groups let nothing through, and the bus event
// OnZoomingEvent carries the target scale.
class PinchScale2D : public engine::Component {
 public:
  static constexpr std::string_view OnZoomingEvent = "PinchScale2D.OnZoomingEvent";

  engine::Vector3 scaleVec{1, 1, 0};
  float zoomSpeed = 0.01f;
  float minZoom = 1.5f;
  float maxZoom = 15;
  std::vector<engine::Handle<engine::CanvasGroup>> canvGroups;
  engine::Handle<UI::CustomScrollRect> scrollRect;
  // The scaled content; the scroll view's content when not set.
  engine::Handle<engine::RectTransform> zoomTarget;
  bool isZooming = false;
  bool startZoom = false;
  std::optional<engine::Vector2> zoomPoint;
  engine::Rect srect;
  engine::Handle<engine::RectTransform> srecttransform;
  float checkPinchZoomThreshould = 0.01f;

  bool enableZoom() const { return _enableZoom; }
  void enableZoom(bool value) { _enableZoom = value; }

  // Puts the target at `startScale` at once, its position fitted for it.
  void SetStartZoom(float startScale);
  // As SetStartZoom, then shows the target at minZoom and position (0, 0);
  // the target scale stays at `startScale`.
  void SetStartZoomDelayed(float startScale);

  // The goal position for `position` at `scale` (ZoomFit::FitTobounds with
  // the target's size and pivot and the view taken at start).
  engine::Vector2 FitTobounds(engine::Vector2 position, float scale) const;

 protected:
  void Start() override;
  void Update() override;

 private:
  engine::RectTransform* Target() const;
  void Lock(bool locked);
  // Steps 2 to 5 of a frame: reads the wheel or the fingers; false stops the frame.
  bool ReadInput(engine::RectTransform& target);
  bool ReadPinch(engine::RectTransform& target);
  void Animate(engine::RectTransform& target);

  bool _enableZoom = true;
};

}  // namespace ZRTools
