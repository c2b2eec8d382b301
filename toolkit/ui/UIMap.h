#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Rect.h"
#include "engine/ui/RectTransform.h"

namespace ZRTools::ScrollMap {

// Zooms and pans large content inside its own rectangle without a scroll
// view: two fingers or the wheel zoom about the content-local point under
// them, one finger or the held left button pans at panSpeed, and the content
// always covers the view (ZoomFit). A zoom whose target reaches a limit ends
// at once and only re-fits the position.
class UIMap : public engine::Component {
 public:
  engine::Handle<engine::RectTransform> scrollableContent;
  float zoomSpeed = 5;
  float minZoomScale = 1;
  float maxZoomScale = 1;
  float panSpeed = 2;
  engine::Vector3 startDragPos;
  engine::Vector2 lastScrollPos{0, 0};
  engine::Handle<engine::RectTransform> rtransform;
  engine::Rect fitRect;
  engine::Vector2 contentPivot;
  engine::Vector2 zoomScale{1, 1};
  engine::Vector2 zoomPoint;
  bool startZoom = false;
  bool startDrag = false;
  bool zoomPointFixed = false;
  bool isPinchZoom = false;
  engine::Handle<engine::Canvas> canvasHolder;
  bool enableZoom = true;
  bool enablePan = true;

  // Puts the content at `pos` at once; `smooth` is not used.
  void GotoPosition(engine::Vector2 pos, bool smooth);
  engine::Vector2 FitTobounds(engine::Vector2 pos, float scale) const;

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  // The reading of the fingers or the mouse; false stops the frame.
  bool ReadTouches(engine::RectTransform& content);
  bool ReadMouse(engine::RectTransform& content);
  // A content-local point under `screen`, when it lies on the content.
  bool PointOnContent(engine::RectTransform& content, engine::Vector2 screen, engine::Vector2& local) const;
  void ZoomStep(engine::RectTransform& content);
  void EndDrag(engine::RectTransform& content);
};

}  // namespace ZRTools::ScrollMap
