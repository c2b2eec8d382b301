/*
 * Moves a content rectangle against a view and keeps scrollbars and listeners in step with it.
 * Input handlers and LateUpdate measure both rectangles in the view's local space with
 * UpdateBounds, ask CalculateOffset how far an edge would be out of place, and move the content
 * through SetContentAnchoredPosition. LateUpdate then adds spring or glide motion, derives drag
 * velocity and reports changes against the values saved by UpdatePrevData. The bounds are cached,
 * so they must be refreshed after the content or view moves and before an offset is calculated.
 * Setting a normalized position takes a separate path that writes the local position directly.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Time.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

namespace {

// Compared with squared lengths, so it stands for a distance of 0.00001 and saves a square root.
constexpr float kMoveEpsilonSquared = 1e-10f;

float Get(Vector2 v, int axis) { return axis == 0 ? v.x : v.y; }
void Put(Vector2& v, int axis, float value) { (axis == 0 ? v.x : v.y) = value; }
float SquaredLength(Vector2 v) { return v.x * v.x + v.y * v.y; }

// Turns the distance pulled past an edge into the smaller distance shown. The result keeps the
// sign and approaches viewSize without reaching it: a pull of 100 in a view of 1000 gives about
// 52.
float RubberDelta(float overStretching, float viewSize) {
  if (viewSize <= 0) return 0;
  return (1 - 1 / (std::fabs(overStretching) * 0.55f / viewSize + 1)) * viewSize *
         (overStretching < 0 ? -1.0f : 1.0f);
}

// A critically damped spring towards `target`, as the elastic return uses.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
  // The floor keeps the division below finite when the smooth time is zero or negative.
  smoothTime = std::max(0.0001f, smoothTime);
  if (deltaTime <= 0) return current;
  const float omega = 2 / smoothTime;
  const float x = omega * deltaTime;
  const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
  const float change = current - target;
  const float temp = (velocity + omega * change) * deltaTime;
  velocity = (velocity - omega * temp) * decay;
  float output = target + (change + temp) * decay;
  // Both tests agree when the step has passed the target, or when the value already rests on it.
  // Landing exactly on the target with zero velocity prevents a swing to the other side.
  if ((target - current > 0) == (output > target)) {
    output = target;
    velocity = (output - target) / deltaTime;
  }
  return output;
}

}  // namespace

// Without a viewport, the component's own rectangle serves as the view.
RectTransform* ScrollRect::viewRect() const {
  if (RectTransform* view = viewport_.Get()) return view;
  return gameObject().GetComponent<RectTransform>();
}

// The listener is attached only while this component is active and enabled; OnEnable attaches it
// for a bar assigned earlier. The old bar is detached first, so it can no longer move the content.
void ScrollRect::horizontalScrollbar(Scrollbar* value) {
  if (Scrollbar* old = hBar_.Get())
    old->onValueChanged().RemoveListener({this, &ScrollRect::SetHorizontalNormalizedPosition});
  hBar_ = value;
  if (isActiveAndEnabled() && value != nullptr) {
    value->onValueChanged().AddListener({this, &ScrollRect::SetHorizontalNormalizedPosition});
  }
}

void ScrollRect::verticalScrollbar(Scrollbar* value) {
  if (Scrollbar* old = vBar_.Get())
    old->onValueChanged().RemoveListener({this, &ScrollRect::SetVerticalNormalizedPosition});
  vBar_ = value;
  if (isActiveAndEnabled() && value != nullptr) {
    value->onValueChanged().AddListener({this, &ScrollRect::SetVerticalNormalizedPosition});
  }
}

void ScrollRect::OnEnable() {
  if (Scrollbar* bar = hBar_.Get())
    bar->onValueChanged().AddListener({this, &ScrollRect::SetHorizontalNormalizedPosition});
  if (Scrollbar* bar = vBar_.Get())
    bar->onValueChanged().AddListener({this, &ScrollRect::SetVerticalNormalizedPosition});
  LayoutRebuilder::RegisterLayoutComplete(this);
}

// Undoes the registrations of OnEnable and drops any drag or glide, so neither resumes on
// re-enabling. Clearing the layout flag makes the next scroll, frame or position change run the
// layout first.
void ScrollRect::OnDisable() {
  LayoutRebuilder::UnregisterLayoutComplete(this);
  if (Scrollbar* bar = hBar_.Get())
    bar->onValueChanged().RemoveListener({this, &ScrollRect::SetHorizontalNormalizedPosition});
  if (Scrollbar* bar = vBar_.Get())
    bar->onValueChanged().RemoveListener({this, &ScrollRect::SetVerticalNormalizedPosition});
  hasRebuiltLayout_ = false;
  velocity_ = {0, 0};
  dragging_ = false;
  if (auto* rect = gameObject().GetComponent<RectTransform>()) LayoutRebuilder::MarkLayoutForRebuild(rect);
}

// Edges measured before the first layout pass would be wrong. LayoutComplete sets the flag, after
// which this call costs nothing.
void ScrollRect::EnsureLayoutHasRebuilt() const {
  if (!hasRebuiltLayout_) LayoutRebuilder::PerformUpdate();
}

// Measures the content's world corners in the view's local space and takes the box around them, so
// scale or rotation between the two is included. With no content the bounds are empty.
ScrollRect::Bounds ScrollRect::GetContentBounds() const {
  RectTransform* content = content_.Get();
  RectTransform* view = viewRect();
  if (content == nullptr || view == nullptr) return {};
  const auto corners = content->GetWorldCorners();
  Vector2 min{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
  Vector2 max{std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()};
  for (const auto& corner : corners) {
    const Vector2 p = RectTransformUtility::WorldToLocal(*view, corner);
    min = {std::min(min.x, p.x), std::min(min.y, p.y)};
    max = {std::max(max.x, p.x), std::max(max.y, p.y)};
  }
  return {(min + max) * 0.5f, max - min};
}

// Refreshes the cached bounds from the live rectangles. It is const because the getters for
// normalized position need fresh values too.
void ScrollRect::UpdateBounds() const {
  RectTransform* view = viewRect();
  if (view == nullptr) return;
  const Rect area = view->rect();
  viewBounds_ = {area.center(), area.size()};
  contentBounds_ = GetContentBounds();
  RectTransform* content = content_.Get();
  if (content == nullptr) return;
  // Content smaller than the view counts as the view's size, placed by its pivot.
  const Vector2 excess = viewBounds_.size - contentBounds_.size;
  const Vector2 pivot = content->pivot();
  // Growing the box around the pivot keeps the aligned edge in place. With view 0..100, content
  // 0..60 and pivot 0, the excess is 40, the centre moves from 30 to 50 and the box becomes
  // 0..100, so no gap is reported.
  if (excess.x > 0) {
    contentBounds_.center.x -= excess.x * (pivot.x - 0.5f);
    contentBounds_.size.x = viewBounds_.size.x;
  }
  if (excess.y > 0) {
    contentBounds_.center.y -= excess.y * (pivot.y - 0.5f);
    contentBounds_.size.y = viewBounds_.size.y;
  }
}

// Expects fresh bounds and changes nothing. With view 0..100, content 0..300 and a shift of +20,
// the left edge would stand at 20, so offset.x is -20. Gaps within 0.001 are ignored, which stops
// rounding noise from starting the spring, and an axis that is switched off reports no offset.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
  Vector2 offset{0, 0};
  if (movementType_ == MovementType::Unrestricted) return offset;
  Vector2 min = contentBounds_.min();
  Vector2 max = contentBounds_.max();
  if (horizontal_) {
    min.x += delta.x;
    max.x += delta.x;
    const float maxOffset = viewBounds_.max().x - max.x;
    const float minOffset = viewBounds_.min().x - min.x;
    if (minOffset < -0.001f) {
      offset.x = minOffset;
    } else if (maxOffset > 0.001f) {
      offset.x = maxOffset;
    }
  }
  if (vertical_) {
    min.y += delta.y;
    max.y += delta.y;
    const float maxOffset = viewBounds_.max().y - max.y;
    const float minOffset = viewBounds_.min().y - min.y;
    if (maxOffset > 0.001f) {
      offset.y = maxOffset;
    } else if (minOffset < -0.001f) {
      offset.y = minOffset;
    }
  }
  return offset;
}

// A disabled axis keeps its present coordinate. Moves too small to matter are dropped; after a
// real move the bounds are refreshed so that later calculations see the new place.
void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
  RectTransform* content = content_.Get();
  if (content == nullptr) return;
  const Vector2 current = content->anchoredPosition();
  if (!horizontal_) position.x = current.x;
  if (!vertical_) position.y = current.y;
  if (SquaredLength(position - current) < kMoveEpsilonSquared) return;
  content->anchoredPosition(position);
  UpdateBounds();
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& eventData) {
  if (eventData.button != PointerEventData::InputButton::Left || !AcceptsPointerInput()) return;
  // Pressing stops a glide even if no drag follows.
  velocity_ = {0, 0};
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
  if (eventData.button != PointerEventData::InputButton::Left || !isActiveAndEnabled() || !dragEnabled_ ||
      !AcceptsPointerInput() || content_.Get() == nullptr) {
    return;
  }
  // Records where the pointer and the content are now; OnDrag measures from this pair.
  UpdateBounds();
  pointerStartLocalCursor_ = {0, 0};
  RectTransformUtility::ScreenPointToLocalPointInRectangle(
      *viewRect(), eventData.position, eventData.pressEventCamera(), pointerStartLocalCursor_);
  contentStartPosition_ = content_->anchoredPosition();
  dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
  if (!dragging_ || eventData.button != PointerEventData::InputButton::Left || !isActiveAndEnabled() ||
      !AcceptsPointerInput() || content_.Get() == nullptr) {
    return;
  }
  Vector2 localCursor;
  if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*viewRect(), eventData.position,
                                                                eventData.pressEventCamera(), localCursor)) {
    return;
  }
  UpdateBounds();
  // Calculated from the start of the drag rather than from the last event, so rounding does not
  // build up and the content stays under the pointer.
  Vector2 position = contentStartPosition_ + (localCursor - pointerStartLocalCursor_);
  // The shift is taken from the current position because the cached bounds describe the content
  // where it is now, not where the drag began.
  const Vector2 offset = CalculateOffset(position - content_->anchoredPosition());
  position += offset;
  // The line above has put the content exactly on its edge; this lets it out again by the damped
  // amount. Pulled 100 past the edge of a 1000 wide view, offset.x is -100 and the content ends
  // about 52 past it.
  if (movementType_ == MovementType::Elastic) {
    if (offset.x != 0) position.x -= RubberDelta(offset.x, viewBounds_.size.x);
    if (offset.y != 0) position.y -= RubberDelta(offset.y, viewBounds_.size.y);
  }
  SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& eventData) {
  if (eventData.button != PointerEventData::InputButton::Left || !AcceptsPointerInput()) return;
  // The velocity is kept on purpose: LateUpdate carries on with it as the glide.
  dragging_ = false;
}

void ScrollRect::OnScroll(PointerEventData& eventData) {
  if (!isActiveAndEnabled() || !AcceptsPointerInput() || content_.Get() == nullptr) return;
  EnsureLayoutHasRebuilt();
  UpdateBounds();
  Vector2 delta = eventData.scrollDelta;
  // Wheel deltas are positive downwards; content positions grow upwards.
  delta.y *= -1;
  // With a single scroll axis, the stronger wheel component drives it, so a sideways wheel also
  // scrolls a vertical list: (3, -1) becomes (0, 3).
  if (vertical_ && !horizontal_) {
    if (std::fabs(delta.x) > std::fabs(delta.y)) delta.y = delta.x;
    delta.x = 0;
  }
  if (horizontal_ && !vertical_) {
    if (std::fabs(delta.y) > std::fabs(delta.x)) delta.x = delta.y;
    delta.y = 0;
  }
  Vector2 position = content_->anchoredPosition() + delta * scrollSensitivity_;
  // Only clamped content is corrected here. Elastic content may pass its edge and is brought back
  // by the spring in LateUpdate.
  if (movementType_ == MovementType::Clamped)
    position += CalculateOffset(position - content_->anchoredPosition());
  SetContentAnchoredPosition(position);
  UpdateBounds();
}

// The order matters: move the content first, then derive drag velocity from the previous position,
// and only then compare and overwrite the previous values.
void ScrollRect::LateUpdate() {
  RectTransform* content = content_.Get();
  if (content == nullptr) return;
  EnsureLayoutHasRebuilt();
  UpdateBounds();
  const float deltaTime = Time::unscaledDeltaTime();
  Vector2 offset = CalculateOffset({0, 0});
  if (deltaTime > 0 && !dragging_ &&
      (SquaredLength(offset) >= kMoveEpsilonSquared || SquaredLength(velocity_) >= kMoveEpsilonSquared)) {
    Vector2 position = content->anchoredPosition();
    for (int axis = 0; axis < 2; ++axis) {
      // Each axis chooses for itself, so one can spring back while the other still glides. The
      // spring aims at the current position plus the offset, which is the edge.
      if (movementType_ == MovementType::Elastic && Get(offset, axis) != 0) {
        float speed = Get(velocity_, axis);
        const float current = Get(content->anchoredPosition(), axis);
        Put(position, axis, SmoothDamp(current, current + Get(offset, axis), speed, elasticity_, deltaTime));
        // Speeds under one unit per second are cut to zero, so that the motion ends instead of
        // creeping on.
        if (std::fabs(speed) < 1) speed = 0;
        Put(velocity_, axis, speed);
      } else if (inertia_) {
        // The rate is the share of speed left after one second, which makes the glide independent
        // of frame rate: at 0.135, a speed of 1000 falls to about 819 after 0.1 seconds and to 135
        // after a full second.
        float speed = Get(velocity_, axis) * std::pow(decelerationRate_, deltaTime);
        if (std::fabs(speed) < 1) speed = 0;
        Put(velocity_, axis, speed);
        Put(position, axis, Get(position, axis) + speed * deltaTime);
      } else {
        Put(velocity_, axis, 0);
      }
    }
    // Done after both axes have moved, so a fast glide cannot carry the content past its edge.
    if (movementType_ == MovementType::Clamped) {
      offset = CalculateOffset(position - content->anchoredPosition());
      position += offset;
    }
    SetContentAnchoredPosition(position);
  }
  if (dragging_ && inertia_ && deltaTime > 0) {
    const Vector2 newVelocity = (content->anchoredPosition() - prevPosition_) / deltaTime;
    // Blends in part of the newly measured speed, so one uneven frame does not decide the glide. A
    // frame of 0.02 seconds takes 20% of the difference; from 0.1 seconds on, the new speed is
    // taken whole.
    velocity_ = velocity_ + (newVelocity - velocity_) * std::min(1.0f, deltaTime * 10);
  }
  // Catches changes from any source, including code that moved or resized a rectangle. The
  // previous values are saved after the event, so a move made by a listener does not raise it
  // again next frame.
  if (!(viewBounds_ == prevViewBounds_) || !(contentBounds_ == prevContentBounds_) ||
      content->anchoredPosition() != prevPosition_) {
    UpdateScrollbars(offset);
    onValueChanged_.Invoke(normalizedPosition());
    UpdatePrevData();
  }
  UpdateScrollbarVisibility();
}

void ScrollRect::UpdatePrevData() {
  if (RectTransform* content = content_.Get()) prevPosition_ = content->anchoredPosition();
  prevViewBounds_ = viewBounds_;
  prevContentBounds_ = contentBounds_;
}

void ScrollRect::UpdateScrollbars(Vector2 offset) {
  if (Scrollbar* bar = hBar_.Get()) {
    // The handle shows the visible share and shrinks while content is past its edge: view 500 and
    // content 2000 give 0.25, or 0.2 with an overshoot of 100.
    bar->size(contentBounds_.size.x > 0
                  ? std::clamp((viewBounds_.size.x - std::fabs(offset.x)) / contentBounds_.size.x, 0.0f, 1.0f)
                  : 1.0f);
    bar->value(horizontalNormalizedPosition());
  }
  if (Scrollbar* bar = vBar_.Get()) {
    bar->size(contentBounds_.size.y > 0
                  ? std::clamp((viewBounds_.size.y - std::fabs(offset.y)) / contentBounds_.size.y, 0.0f, 1.0f)
                  : 1.0f);
    bar->value(verticalNormalizedPosition());
  }
}

void ScrollRect::UpdateScrollbarVisibility() {
  // The small margin keeps rounding from showing a bar for content that just fits.
  const bool hNeeded = contentBounds_.size.x > viewBounds_.size.x + 0.01f;
  const bool vNeeded = contentBounds_.size.y > viewBounds_.size.y + 0.01f;
  auto apply = [](Scrollbar* bar, ScrollbarVisibility mode, bool axisOn, bool needed) {
    if (bar == nullptr) return;
    // A permanent bar follows the axis switch; the other modes look only at whether the content
    // overflows.
    const bool show = mode == ScrollbarVisibility::Permanent ? axisOn : needed;
    if (bar->gameObject().activeSelf() != show) bar->gameObject().SetActive(show);
  };
  apply(hBar_.Get(), hVisibility_, horizontal_, hNeeded);
  apply(vBar_.Get(), vVisibility_, vertical_, vNeeded);
  // Expand mode: the viewport covers the view, less each expanding bar's
  // thickness plus spacing while that bar is needed; each expanding bar is
  // shortened by the other bar's thickness plus spacing while both show.
  Scrollbar* hBar = hBar_.Get();
  Scrollbar* vBar = vBar_.Get();
  const bool hExpand = hBar != nullptr && hVisibility_ == ScrollbarVisibility::AutoHideAndExpandViewport;
  const bool vExpand = vBar != nullptr && vVisibility_ == ScrollbarVisibility::AutoHideAndExpandViewport;
  if (!hExpand && !vExpand) return;
  auto rectOf = [](Scrollbar* bar) { return bar->gameObject().GetComponent<RectTransform>(); };
  // Both thicknesses are measured even if one bar does not expand, since each bar is shortened by
  // the other.
  const float vThickness = vBar != nullptr ? rectOf(vBar)->rect().width + vSpacing_ : 0;
  const float hThickness = hBar != nullptr ? rectOf(hBar)->rect().height + hSpacing_ : 0;
  const bool bothShow = hBar != nullptr && vBar != nullptr && hBar->gameObject().activeSelf() &&
                        vBar->gameObject().activeSelf();
  if (hExpand) {
    RectTransform* bar = rectOf(hBar);
    const float wanted = bothShow ? -vThickness : 0;
    if (bar->sizeDelta().x != wanted) bar->sizeDelta({wanted, bar->sizeDelta().y});
  }
  if (vExpand) {
    RectTransform* bar = rectOf(vBar);
    const float wanted = bothShow ? -hThickness : 0;
    if (bar->sizeDelta().y != wanted) bar->sizeDelta({bar->sizeDelta().x, wanted});
  }
  RectTransform* view = viewport_.Get();
  if (view == nullptr) return;
  // With stretched anchors, a negative size delta makes the viewport smaller than its parent: a
  // bar 20 wide with spacing 4 gives -24.
  const Vector2 wanted{vExpand && vNeeded ? -vThickness : 0, hExpand && hNeeded ? -hThickness : 0};
  // Written only when something differs, as this runs each frame. The top left pivot leaves the
  // freed strips at the right and bottom.
  if (view->anchorMin() != Vector2{0, 0} || view->anchorMax() != Vector2{1, 1} ||
      view->sizeDelta() != wanted) {
    view->anchorMin({0, 0});
    view->anchorMax({1, 1});
    view->pivot({0, 1});
    view->sizeDelta(wanted);
    view->anchoredPosition({0, 0});
  }
}

// 0 is the left end and 1 the right. View 0..100 and content -50..250 give 50 / 200 = 0.25. Values
// outside 0..1 occur while content is past an edge.
float ScrollRect::horizontalNormalizedPosition() const {
  UpdateBounds();
  // Nothing is hidden here, so dividing would give zero or a negative divisor; the answer is
  // simply one end or the other.
  if (contentBounds_.size.x <= viewBounds_.size.x ||
      std::fabs(contentBounds_.size.x - viewBounds_.size.x) < 1e-5f) {
    return viewBounds_.min().x > contentBounds_.min().x ? 1.0f : 0.0f;
  }
  return (viewBounds_.min().x - contentBounds_.min().x) / (contentBounds_.size.x - viewBounds_.size.x);
}

// 0 is the bottom and 1 the top, so a list showing its first rows at the top reads 1.
float ScrollRect::verticalNormalizedPosition() const {
  UpdateBounds();
  if (contentBounds_.size.y <= viewBounds_.size.y ||
      std::fabs(contentBounds_.size.y - viewBounds_.size.y) < 1e-5f) {
    return viewBounds_.min().y > contentBounds_.min().y ? 1.0f : 0.0f;
  }
  return (viewBounds_.min().y - contentBounds_.min().y) / (contentBounds_.size.y - viewBounds_.size.y);
}

void ScrollRect::normalizedPosition(Vector2 value) {
  SetNormalizedPosition(value.x, 0);
  SetNormalizedPosition(value.y, 1);
}

// Reverses the getters: with view 0..100, content 300 long and value 0.25, the content's lower
// edge belongs at -50. The value is not clamped and the axis switches are not consulted. Overrides
// of SetContentAnchoredPosition do not see this move.
void ScrollRect::SetNormalizedPosition(float value, int axis) {
  RectTransform* content = content_.Get();
  if (content == nullptr) return;
  EnsureLayoutHasRebuilt();
  UpdateBounds();
  const float hiddenLength = Get(contentBounds_.size, axis) - Get(viewBounds_.size, axis);
  const float contentMin = Get(viewBounds_.min(), axis) - value * hiddenLength;
  Vector3 local = content->transform().localPosition();
  const float current = axis == 0 ? local.x : local.y;
  const float wanted = current + contentMin - Get(contentBounds_.min(), axis);
  // A value that matches the present place changes nothing and leaves the velocity alone, so a
  // scrollbar echoing the current position does not stop a glide.
  if (std::fabs(current - wanted) > 0.01f) {
    (axis == 0 ? local.x : local.y) = wanted;
    content->transform().localPosition(local);
    Put(velocity_, axis, 0);
    UpdateBounds();
  }
}

// Saves the new bounds as the previous ones, so changes caused by the layout pass alone do not
// raise the value-changed event in LateUpdate.
void ScrollRect::LayoutComplete() {
  UpdateBounds();
  UpdateScrollbars({0, 0});
  UpdatePrevData();
  hasRebuiltLayout_ = true;
}

}  // namespace engine
