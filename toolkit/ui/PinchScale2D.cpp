/*
 * Turns wheel or two-finger input into a goal scale and eases the content toward it. Each Update
 * first runs ReadInput, which changes scaleVec and zoomPoint and sets startZoom, then Animate,
 * which moves the real scale and position part of the way to the goal. Start has to run before any
 * of this, because fitting a position uses the view rectangle it stores in srect.
 */
#include "toolkit/ui/PinchScale2D.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/platform/Device.h"
#include "engine/ui/Input.h"
#include "engine/ui/RectTransformUtility.h"
#include "toolkit/events/EventsManager.h"
#include "toolkit/ui/ZoomFit.h"

namespace ZRTools {
namespace {

// How far the shown x and y scale may be from the goal and still count as arrived.
constexpr float kScaleSettled = 0.001f;

float Distance(engine::Vector2 a, engine::Vector2 b) { return std::hypot(a.x - b.x, a.y - b.y); }

// Fingers on the glass: a touch that ended this frame no longer counts, so
// lifting both fingers lets a running zoom animation finish.
int FingersDown() {
  int count = 0;
  for (int i = 0; i < engine::Input::touchCount(); ++i) {
    const engine::TouchPhase phase = engine::Input::GetTouch(i).phase;
    if (phase != engine::TouchPhase::Ended && phase != engine::TouchPhase::Canceled) ++count;
  }
  return count;
}

}  // namespace

engine::RectTransform* PinchScale2D::Target() const {
  if (engine::RectTransform* target = zoomTarget.Get()) return target;
  UI::CustomScrollRect* scroll = scrollRect.Get();
  return scroll != nullptr ? scroll->content() : nullptr;
}

void PinchScale2D::Start() {
  if (UI::CustomScrollRect* scroll = scrollRect.Get()) {
    srecttransform = engine::RectTransform::Of(&scroll->gameObject());
  }
  if (engine::RectTransform* view = srecttransform.Get()) srect = view->rect();
  if (engine::RectTransform* target = Target()) {
    // Only raises minZoom: with 1.5 set, a cover scale of 2 gives 2, while a cover scale of 1
    // leaves 1.5. srect must be read first, since the cover scale depends on it.
    minZoom = std::max(minZoom, ZoomFit::MinimumCoverScale(srect.size(), target->sizeDelta()));
  }
}

engine::Vector2 PinchScale2D::FitTobounds(engine::Vector2 position, float scale) const {
  engine::RectTransform* target = Target();
  if (target == nullptr) return position;
  return ZoomFit::FitTobounds(position, scale, target->sizeDelta(), target->pivot(), srect.size());
}

void PinchScale2D::SetStartZoom(float startScale) {
  scaleVec = {startScale, startScale, startScale};
  engine::RectTransform* target = Target();
  if (target == nullptr) return;
  target->transform().localScale(scaleVec);
  target->anchoredPosition(FitTobounds(target->anchoredPosition(), startScale));
}

// scaleVec stays the goal while the content shows minZoom, so the next zoom input adjusts
// startScale and eases the content up from minZoom. startZoom is not set here.
void PinchScale2D::SetStartZoomDelayed(float startScale) {
  SetStartZoom(startScale);
  engine::RectTransform* target = Target();
  if (target == nullptr) return;
  target->transform().localScale({minZoom, minZoom, minZoom});
  target->anchoredPosition({0, 0});
}

// Sets a state and keeps no count, so one Lock(false) undoes any number of Lock(true) calls.
void PinchScale2D::Lock(bool locked) {
  if (UI::CustomScrollRect* scroll = scrollRect.Get()) {
    scroll->disableDrag = locked;
    scroll->enabled(!locked);
  }
  for (const auto& handle : canvGroups) {
    if (engine::CanvasGroup* group = handle.Get()) {
      group->interactable(!locked);
      group->blocksRaycasts(!locked);
    }
  }
}

void PinchScale2D::Update() {
  UI::CustomScrollRect* scroll = scrollRect.Get();
  if (scroll == nullptr || !scroll->gameObject().activeInHierarchy() || !_enableZoom) return;
  engine::RectTransform* target = Target();
  if (target == nullptr) {
    isZooming = false;
    return;
  }
  if (!ReadInput(*target)) return;
  if (startZoom) Animate(*target);
}

bool PinchScale2D::ReadInput(engine::RectTransform& target) {
  if (!engine::Device::Facts().touchSupported) {
    const float axis = engine::Input::GetAxis("Mouse ScrollWheel");
    // No wheel movement is not a failure: true lets a zoom already running take its next step.
    if (axis == 0) return true;
    Lock(true);
    startZoom = false;
    zoomPoint.reset();
    engine::Vector2 local;
    if (!engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(
            target, engine::Input::mousePosition(), ZoomFit::CanvasCamera(target), local)) {
      return false;
    }
    zoomPoint = local;
    scaleVec.x += axis;
    scaleVec.y += axis;
  } else if (FingersDown() < 2) {
    // This unlock holds only if no zoom is running; otherwise Animate locks again later in the
    // same frame.
    Lock(false);
    return true;
  } else if (!ReadPinch(target)) {
    return true;
  }
  // Shared by wheel and pinch. std::clamp requires minZoom not to exceed maxZoom, also after Start
  // has raised minZoom.
  scaleVec.x = std::clamp(scaleVec.x, minZoom, maxZoom);
  scaleVec.y = std::clamp(scaleVec.y, minZoom, maxZoom);
  startZoom = true;
  return true;
}

// False when this frame's fingers give no zoom step.
bool PinchScale2D::ReadPinch(engine::RectTransform& target) {
  Lock(true);
  const engine::Touch first = engine::Input::GetTouch(0);
  const engine::Touch second = engine::Input::GetTouch(1);
  // A newly placed finger begins a new gesture, which must pick its own middle point.
  if (first.phase == engine::TouchPhase::Began || second.phase == engine::TouchPhase::Began) zoomPoint.reset();
  if (first.phase != engine::TouchPhase::Moved && second.phase != engine::TouchPhase::Moved) {
    isZooming = false;
    startZoom = false;
    return false;
  }
  isZooming = true;
  const float previous =
      Distance(first.position - first.deltaPosition, second.position - second.deltaPosition);
  const float present = Distance(first.position, second.position);
  // Negative when the fingers move apart, hence the subtraction below. A distance growing from 200
  // to 250 at zoomSpeed 0.01 gives -0.5, which takes a scale of 2 to 2.5.
  const float step = (previous - present) * zoomSpeed;
  if (std::fabs(step) < checkPinchZoomThreshould) {
    isZooming = false;
    startZoom = false;
    return false;
  }
  // The point is kept for the whole gesture, so a drifting middle does not shift the goal. If the
  // conversion fails it stays empty, and Animate ends the zoom.
  if (!zoomPoint) {
    engine::Vector2 local;
    if (engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(
            target, (first.position + second.position) * 0.5f, ZoomFit::CanvasCamera(target), local)) {
      zoomPoint = local;
    }
  }
  scaleVec.x -= step;
  scaleVec.y -= step;
  return true;
}

void PinchScale2D::Animate(engine::RectTransform& target) {
  // A missing point marks the end of a zoom: the frame that settles drops it, and the next one
  // unlocks the view here.
  if (!zoomPoint) {
    Lock(false);
    startZoom = false;
    return;
  }
  Lock(true);
  const float share = ZoomFit::SmoothStep(engine::Time::unscaledDeltaTime());
  // The zoom works on x and y only: a flat rectangle keeps its depth scale,
  // since a zero depth scale would leave no inverse for point conversions.
  const engine::Vector3 scale = target.transform().localScale();
  const engine::Vector2 flat{scale.x + (scaleVec.x - scale.x) * share, scale.y + (scaleVec.y - scale.y) * share};
  target.transform().localScale({flat.x, flat.y, scale.z});
  if (Distance(flat, {scaleVec.x, scaleVec.y}) > kScaleSettled) {
    // A content point p lies p * scale from the pivot, so the negated product brings it to the
    // anchor. Point (100, 50) at scale 2 asks for (-200, -100) before fitting.
    const engine::Vector2 goal = FitTobounds(*zoomPoint * -scaleVec.x, scaleVec.x);
    const engine::Vector2 at = target.anchoredPosition();
    target.anchoredPosition(at + (goal - at) * share);
  } else {
    zoomPoint.reset();
  }
  EventsSystem::EventsManager::Instance().Call<engine::Vector3>(OnZoomingEvent, scaleVec);
}

}  // namespace ZRTools
