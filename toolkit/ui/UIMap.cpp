/*
 * Pans and zooms a content rectangle by touch or mouse. Update first reads input, which sets the
 * goals and the startZoom and startDrag flags, then lets ZoomStep ease the content and a drag
 * place it. Awake stores the content pivot, and Start the view rectangle and smallest scale, which
 * the fitting and clamping rely on. lastScrollPos is the base a drag adds to, so it is renewed
 * when a drag or a zoom ends.
 */
#include "toolkit/ui/UIMap.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/platform/Device.h"
#include "engine/ui/Input.h"
#include "engine/ui/RectTransformUtility.h"
#include "toolkit/ui/ZoomFit.h"

namespace ZRTools::ScrollMap {
namespace {

constexpr float kScaleSettled = 0.01f;

float Distance(engine::Vector2 a, engine::Vector2 b) { return std::hypot(a.x - b.x, a.y - b.y); }

}  // namespace

void UIMap::Awake() {
  if (engine::RectTransform* content = scrollableContent.Get()) contentPivot = content->pivot();
}

void UIMap::Start() {
  rtransform = engine::RectTransform::Of(&gameObject());
  if (engine::RectTransform* view = rtransform.Get()) fitRect = view->rect();
  if (engine::RectTransform* content = scrollableContent.Get()) {
    minZoomScale = ZoomFit::MinimumCoverScale(fitRect.size(), content->sizeDelta());
  }
}

void UIMap::GotoPosition(engine::Vector2 pos, bool) {
  if (engine::RectTransform* content = scrollableContent.Get()) content->anchoredPosition(pos);
}

engine::Vector2 UIMap::FitTobounds(engine::Vector2 pos, float scale) const {
  const engine::RectTransform* content = scrollableContent.Get();
  if (content == nullptr) return pos;
  return ZoomFit::FitTobounds(pos, scale, content->sizeDelta(), contentPivot, fitRect.size());
}

bool UIMap::PointOnContent(engine::RectTransform& content, engine::Vector2 screen, engine::Vector2& local) const {
  // The conversion can succeed for a point outside the rectangle, so the result is also tested
  // against the content's bounds.
  if (!engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(content, screen, nullptr, local)) {
    return false;
  }
  return content.rect().Contains(local);
}

void UIMap::EndDrag(engine::RectTransform& content) {
  startDrag = false;
  lastScrollPos = content.anchoredPosition();
}

void UIMap::Update() {
  engine::RectTransform* content = scrollableContent.Get();
  if (content == nullptr) return;
  const bool read = engine::Device::Facts().touchSupported ? ReadTouches(*content) : ReadMouse(*content);
  // False means the zoom point missed the content; neither zoom nor drag moves anything this
  // frame.
  if (!read) return;
  if (startZoom) ZoomStep(*content);
  // Runs after the zoom step, so during a drag the position written here is the one that stands.
  if (startDrag) {
    const engine::Vector2 pointer =
        engine::Input::touchCount() > 0 ? engine::Input::GetTouch(0).position : engine::Input::mousePosition();
    // Measured from the start of the drag, not from the last frame, so fitting errors do not add
    // up. A pointer going from (100, 100) to (130, 90) at panSpeed 2 asks for lastScrollPos plus
    // (60, -20).
    const engine::Vector2 moved{pointer.x - startDragPos.x, pointer.y - startDragPos.y};
    content->anchoredPosition(FitTobounds(lastScrollPos + moved * panSpeed, content->transform().localScale().x));
  }
}

bool UIMap::ReadTouches(engine::RectTransform& content) {
  const int touches = engine::Input::touchCount();
  if (touches == 2) {
    startDrag = false;
    const engine::Touch first = engine::Input::GetTouch(0);
    const engine::Touch second = engine::Input::GetTouch(1);
    // Resting fingers add no zoom, but a running one goes on.
    if (first.phase != engine::TouchPhase::Moved && second.phase != engine::TouchPhase::Moved) return true;
    isPinchZoom = true;
    const float previous = Distance(first.position - first.deltaPosition, second.position - second.deltaPosition);
    const float present = Distance(first.position, second.position);
    engine::Vector2 local;
    if (!PointOnContent(content, (first.position + second.position) * 0.5f, local)) return false;
    zoomPointFixed = true;
    zoomPoint = local;
    // Spreading the fingers makes the difference negative and raises the scale: a distance growing
    // from 200 to 201 adds 1 before clamping.
    zoomScale.x = std::clamp(zoomScale.x - (previous - present), minZoomScale, maxZoomScale);
    zoomScale.y = std::clamp(zoomScale.y - (previous - present), minZoomScale, maxZoomScale);
    startZoom = true;
  } else if (touches == 1) {
    const engine::Touch touch = engine::Input::GetTouch(0);
    // isPinchZoom stays set until the zoom finishes, so a finger put down while it still eases
    // does not start a pan.
    if (touch.phase == engine::TouchPhase::Began && !startDrag && !isPinchZoom) {
      startDragPos = {touch.position.x, touch.position.y, 0};
      startDrag = true;
    }
    if (touch.phase == engine::TouchPhase::Ended && startDrag && !isPinchZoom) EndDrag(content);
  }
  return true;
}

bool UIMap::ReadMouse(engine::RectTransform& content) {
  const engine::Vector2 mouse = engine::Input::mousePosition();
  if (engine::Input::GetMouseButton(0) && !startDrag) {
    startDragPos = {mouse.x, mouse.y, 0};
    // A press stops the running zoom, which would otherwise pull the content along during the
    // drag.
    startZoom = false;
    startDrag = true;
  }
  if (engine::Input::GetMouseButtonUp(0) && startDrag) EndDrag(content);
  const float value = engine::Input::GetAxis("Mouse ScrollWheel") * zoomSpeed;
  if (value == 0) return true;
  // Kept until the zoom ends, so further wheel steps aim at the same content point even though the
  // content moves under the pointer.
  if (!zoomPointFixed) {
    engine::Vector2 local;
    if (!PointOnContent(content, mouse, local)) return false;
    zoomPoint = local;
    zoomPointFixed = true;
  }
  zoomScale.x = std::clamp(zoomScale.x + value, minZoomScale, maxZoomScale);
  zoomScale.y = std::clamp(zoomScale.y + value, minZoomScale, maxZoomScale);
  startZoom = true;
  return true;
}

void UIMap::ZoomStep(engine::RectTransform& content) {
  if (zoomScale.x > minZoomScale && zoomScale.x < maxZoomScale) {
    // Negating the scaled point brings it to the anchor: (50, 20) at scale 3 asks for (-150, -60),
    // which is then fitted to the view.
    const engine::Vector2 goal = FitTobounds(zoomPoint * -zoomScale.x, zoomScale.x);
    const float share = ZoomFit::SmoothStep(engine::Time::unscaledDeltaTime());
    // The zoom works on x and y only; the depth scale stays, since a zero one
    // would leave the content's transform without an inverse.
    const engine::Vector3 scale = content.transform().localScale();
    const engine::Vector2 flat{scale.x + (zoomScale.x - scale.x) * share, scale.y + (zoomScale.y - scale.y) * share};
    content.transform().localScale({flat.x, flat.y, scale.z});
    const engine::Vector2 at = content.anchoredPosition();
    content.anchoredPosition(at + (goal - at) * share);
    startZoom = Distance(flat, zoomScale) > kScaleSettled;
    // While still easing, the point and the pinch flag must survive; only a finished zoom goes on
    // to the reset below.
    if (startZoom) return;
  } else {
    startZoom = false;
    content.anchoredPosition(FitTobounds(content.anchoredPosition(), content.transform().localScale().x));
  }
  // The zoom has moved the content, so without this the next drag would start from the position
  // before it.
  lastScrollPos = content.anchoredPosition();
  zoomPointFixed = false;
  isPinchZoom = false;
}

}  // namespace ZRTools::ScrollMap
