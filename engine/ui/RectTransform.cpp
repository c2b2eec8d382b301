/*
 * Derives a rectangle's size and position from its parent's rectangle and keeps the object's local
 * position matching. The size is not stored: rect() asks the parent's rect() and adds the size
 * delta. The position lives in the object's local position, and the anchored position is its
 * distance from reference_, the anchor reference point last used. Setters that move that point
 * read the anchored position first, refresh reference_, write the position back, and let Changed()
 * carry the new geometry down the subtree.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace engine {

RectTransform* RectTransform::Create(std::string name, GameObject* parent) {
  GameObject* object = GameObject::Create(std::move(name), parent);
  return object->AddComponent<RectTransform>();
}

RectTransform* RectTransform::Of(const GameObject* object) {
  return object == nullptr ? nullptr : object->GetComponent<RectTransform>();
}

// The cached handle serves only while the parent's id matches and the component still exists. A
// parent without a RectTransform is searched again on each call, so one added later is found.
RectTransform* RectTransform::parentRect() const {
  GameObject* parent = gameObject().parent();
  if (parent == nullptr) return nullptr;
  if (parent->Id() == cachedParent_) {
    if (RectTransform* cached = cachedParentRect_.Get()) return cached;
  }
  RectTransform* found = parent->GetComponent<RectTransform>();
  cachedParent_ = parent->Id();
  cachedParentRect_ = found;
  return found;
}

void RectTransform::Awake() { EnsureInit(); }

void RectTransform::EnsureInit() const {
  GameObject* parent = gameObject().parent();
  const ObjectId parentId = parent == nullptr ? ObjectId{} : parent->Id();
  if (!initialised_) {
    // A new rectangle sits on its anchor reference point (anchored position zero).
    initialised_ = true;
    reference_ = AnchorReference();
    referenceParent_ = parentId;
    Vector3 local = gameObject().localPosition();
    // An x and y set before the first use are replaced here; only z is kept.
    gameObject().localPosition({reference_.x, reference_.y, local.z});
    return;
  }
  if (parentId != referenceParent_) {
    // Re-parented: the local position the tree computed stays; the anchored
    // position is read against the new parent from now on.
    referenceParent_ = parentId;
    reference_ = AnchorReference();
  }
}

Vector2 RectTransform::AnchorReference() const {
  const RectTransform* parent = parentRect();
  if (parent == nullptr) return {0, 0};
  const Rect area = parent->rect();
  // The pivot picks a point between the two anchors. With a parent area starting at x -100 and 200
  // wide, anchors 0 and 1 and pivot 0.25, fx is 0.25 and the reference x is -50.
  const float fx = anchorMin_.x + (anchorMax_.x - anchorMin_.x) * pivot_.x;
  const float fy = anchorMin_.y + (anchorMax_.y - anchorMin_.y) * pivot_.y;
  return {area.x + area.width * fx, area.y + area.height * fy};
}

Rect RectTransform::rect() const {
  const RectTransform* parent = parentRect();
  Vector2 span{0, 0};
  if (parent != nullptr) {
    const Rect area = parent->rect();
    span = {area.width * (anchorMax_.x - anchorMin_.x), area.height * (anchorMax_.y - anchorMin_.y)};
  }
  // For a parent 400 wide, anchors 0 and 1 and a size delta of -20, the width is 380, and pivot
  // 0.5 puts the left edge at -190. Without a parent the size delta is the whole size.
  const float w = span.x + sizeDelta_.x;
  const float h = span.y + sizeDelta_.y;
  return {-pivot_.x * w, -pivot_.y * h, w, h};
}

Vector2 RectTransform::anchoredPosition() const {
  EnsureInit();
  const Vector3 local = gameObject().localPosition();
  return {local.x - reference_.x, local.y - reference_.y};
}

void RectTransform::anchoredPosition(Vector2 value) {
  EnsureInit();
  const Vector3 local = gameObject().localPosition();
  gameObject().localPosition({reference_.x + value.x, reference_.y + value.y, local.z});
}

void RectTransform::Changed() {
  // The anchored position is kept; the local position follows the new reference.
  SyncSubtree();
}

void RectTransform::SyncSubtree() {
  EnsureInit();
  // This must be read against the old reference_; reading it after the refresh would keep the
  // local position and shift the anchored one.
  const Vector2 anchored = anchoredPosition();
  reference_ = AnchorReference();
  anchoredPosition(anchored);
  for (GameObject* child : gameObject().Children()) {
    if (child->IsDestroyed()) continue;
    // A child without a RectTransform ends the descent, so rectangles below it are not synced.
    if (auto* rt = child->GetComponent<RectTransform>()) rt->SyncSubtree();
  }
}

void RectTransform::anchorMin(Vector2 value) {
  EnsureInit();
  const Vector2 anchored = anchoredPosition();
  anchorMin_ = value;
  reference_ = AnchorReference();
  anchoredPosition(anchored);
  Changed();
}

void RectTransform::anchorMax(Vector2 value) {
  EnsureInit();
  const Vector2 anchored = anchoredPosition();
  anchorMax_ = value;
  reference_ = AnchorReference();
  anchoredPosition(anchored);
  Changed();
}

void RectTransform::pivot(Vector2 value) {
  EnsureInit();
  const Vector2 anchored = anchoredPosition();
  pivot_ = value;
  reference_ = AnchorReference();
  anchoredPosition(anchored);
  Changed();
}

void RectTransform::sizeDelta(Vector2 value) {
  EnsureInit();
  if (value == sizeDelta_) return;
  sizeDelta_ = value;
  Changed();
}

Vector2 RectTransform::offsetMin() const {
  const Vector2 a = anchoredPosition();
  return {a.x - sizeDelta_.x * pivot_.x, a.y - sizeDelta_.y * pivot_.y};
}

void RectTransform::offsetMin(Vector2 value) {
  const Vector2 offset = value - offsetMin();
  const Vector2 a = anchoredPosition();
  // Only the lower-left corner moves. With anchored x 10, width delta 100 and pivot 0.5 the
  // offsets are -40 and 60; setting -20 gives a delta of 80 and x 20, so the upper offset is still
  // 60.
  sizeDelta_ = sizeDelta_ - offset;
  anchoredPosition({a.x + offset.x * (1 - pivot_.x), a.y + offset.y * (1 - pivot_.y)});
  Changed();
}

Vector2 RectTransform::offsetMax() const {
  const Vector2 a = anchoredPosition();
  return {a.x + sizeDelta_.x * (1 - pivot_.x), a.y + sizeDelta_.y * (1 - pivot_.y)};
}

void RectTransform::offsetMax(Vector2 value) {
  const Vector2 offset = value - offsetMax();
  const Vector2 a = anchoredPosition();
  sizeDelta_ = sizeDelta_ + offset;
  // The position shifts by the pivot's share of the growth, which holds the lower-left corner
  // still.
  anchoredPosition({a.x + offset.x * pivot_.x, a.y + offset.y * pivot_.y});
  Changed();
}

std::array<Vector3, 4> RectTransform::GetLocalCorners() const {
  const Rect r = rect();
  return {Vector3{r.xMin(), r.yMin(), 0}, Vector3{r.xMin(), r.yMax(), 0}, Vector3{r.xMax(), r.yMax(), 0},
          Vector3{r.xMax(), r.yMin(), 0}};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
  auto corners = GetLocalCorners();
  for (auto& corner : corners) corner = gameObject().TransformPoint(corner);
  return corners;
}

Rect RectTransform::WorldRect() const {
  const auto corners = GetWorldCorners();
  float xMin = corners[0].x, xMax = corners[0].x, yMin = corners[0].y, yMax = corners[0].y;
  for (const auto& c : corners) {
    xMin = std::min(xMin, c.x);
    xMax = std::max(xMax, c.x);
    yMin = std::min(yMin, c.y);
    yMax = std::max(yMax, c.y);
  }
  return Rect::MinMax(xMin, yMin, xMax, yMax);
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
  const RectTransform* parent = parentRect();
  const Rect area = parent == nullptr ? Rect{} : parent->rect();
  Vector2 delta = sizeDelta_;
  if (axis == Axis::Horizontal) {
    // Under a parent 400 wide with anchors 0 and 1, a size of 300 needs a delta of -100.
    delta.x = size - area.width * (anchorMax_.x - anchorMin_.x);
  } else {
    delta.y = size - area.height * (anchorMax_.y - anchorMin_.y);
  }
  sizeDelta(delta);
}

void RectTransform::SetInsetAndSizeFromParentEdge(RectEdge edge, float inset, float size) {
  EnsureInit();
  const bool horizontal = edge == RectEdge::Left || edge == RectEdge::Right;
  const float anchor = (edge == RectEdge::Top || edge == RectEdge::Right) ? 1.0f : 0.0f;
  Vector2 aMin = anchorMin_, aMax = anchorMax_, delta = sizeDelta_;
  Vector2 pos = anchoredPosition();
  if (horizontal) {
    aMin.x = aMax.x = anchor;
    delta.x = size;
    // The far edges count inwards, hence the minus signs: inset 10, size 50 and pivot 0.5 at the
    // right edge give -35, so the rectangle's right side lies at -10.
    pos.x = anchor == 0 ? inset + size * pivot_.x : -inset - size * (1 - pivot_.x);
  } else {
    aMin.y = aMax.y = anchor;
    delta.y = size;
    pos.y = anchor == 0 ? inset + size * pivot_.y : -inset - size * (1 - pivot_.y);
  }
  anchorMin_ = aMin;
  anchorMax_ = aMax;
  sizeDelta_ = delta;
  // The reference has to follow the new anchors before the position is written, because the setter
  // adds the position to reference_.
  reference_ = AnchorReference();
  anchoredPosition(pos);
  Changed();
}

void RectTransform::Stretch() {
  EnsureInit();
  anchorMin_ = {0, 0};
  anchorMax_ = {1, 1};
  sizeDelta_ = {0, 0};
  reference_ = AnchorReference();
  anchoredPosition({0, 0});
  Changed();
}

}  // namespace engine
