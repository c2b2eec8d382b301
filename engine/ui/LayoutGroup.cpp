/*
 * Provides what concrete layout groups share: collecting the children that take part, storing
 * totals per axis, and working out positions from padding and alignment. While enabled, a group is
 * registered with LayoutRebuilder through a signature of its inputs, so changes made without
 * calling the group are noticed as well. Axis 0 is horizontal and axis 1 vertical throughout.
 */
#include "engine/ui/LayoutGroup.h"

#include <functional>

#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LayoutUtility.h"

namespace engine {

namespace {

// The result depends on the order of the calls, so reordering the children changes the signature
// too.
void Mix(std::size_t& seed, std::size_t value) {
  seed ^= value + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2);
}

std::size_t FloatBits(float value) { return std::hash<float>{}(value); }

}  // namespace

RectTransform& LayoutGroup::rectTransform() const {
  RectTransform* rect = rect_.Get();
  if (rect == nullptr) {
    rect = gameObject().GetComponent<RectTransform>();
    if (rect == nullptr) rect = gameObject().AddComponent<RectTransform>();
    rect_ = rect;
  }
  return *rect;
}

void LayoutGroup::padding(RectOffset value) {
  padding_ = value;
  SetDirty();
}

void LayoutGroup::childAlignment(TextAnchor value) {
  childAlignment_ = value;
  SetDirty();
}

void LayoutGroup::SetDirty() {
  if (auto* rect = gameObject().GetComponent<RectTransform>()) LayoutRebuilder::MarkLayoutForRebuild(rect);
}

void LayoutGroup::OnEnable() {
  if (gameObject().GetComponent<RectTransform>() == nullptr) gameObject().AddComponent<RectTransform>();
  // The children list, their activity and sizes and the group's own size
  // decide the result; a change of any of them queues a rebuild.
  LayoutRebuilder::RegisterController(this, [this] {
    std::size_t seed = 0;
    const Rect own = rectTransform().rect();
    Mix(seed, FloatBits(own.width));
    Mix(seed, FloatBits(own.height));
    for (GameObject* child : gameObject().Children()) {
      Mix(seed, std::hash<ObjectId>{}(child->Id()));
      Mix(seed, child->activeSelf() ? 1 : 2);
      if (auto* rt = child->GetComponent<RectTransform>()) {
        // Groups write sizeDelta themselves; LayoutRebuilder takes the signature again after its
        // rebuilds, so those writes do not count as a change next frame.
        Mix(seed, FloatBits(rt->sizeDelta().x));
        Mix(seed, FloatBits(rt->sizeDelta().y));
      }
    }
    return seed;
  });
  SetDirty();
}

void LayoutGroup::OnDisable() {
  LayoutRebuilder::UnregisterController(this);
  SetDirty();
}

void LayoutGroup::CalculateLayoutInputHorizontal() {
  // The list is filled only in the horizontal pass and reused by later ones, so an override has to
  // call this before using rectChildren.
  children_.clear();
  for (GameObject* child : gameObject().Children()) {
    if (child->IsDestroyed()) continue;
    auto* rt = child->GetComponent<RectTransform>();
    if (rt == nullptr || LayoutUtility::IgnoresLayout(*rt)) continue;
    children_.push_back(rt);
  }
}

void LayoutGroup::SetLayoutInputForAxis(float min, float preferred, float flexible, int axis) {
  totalMin_[axis] = min;
  totalPreferred_[axis] = preferred;
  totalFlexible_[axis] = flexible;
}

float LayoutGroup::GetAlignmentOnAxis(int axis) const {
  return axis == 0 ? HorizontalFraction(childAlignment_) : VerticalFraction(childAlignment_);
}

// Example: width 200, left and right padding 10 each, content 100 and alignment fraction 0.5 leave
// a surplus of 80, so content starts at 10 + 40 = 50. Content that is too large gives a negative
// surplus and, unless the fraction is 0, moves the start back.
float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
  const float required = requiredSpaceWithoutPadding +
                         static_cast<float>(axis == 0 ? padding_.horizontal() : padding_.vertical());
  const float available = axis == 0 ? rectTransform().rect().width : rectTransform().rect().height;
  const float surplus = available - required;
  return static_cast<float>(axis == 0 ? padding_.left : padding_.top) + surplus * GetAlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos) {
  SetChildAlongAxis(child, axis, pos, axis == 0 ? child.sizeDelta().x : child.sizeDelta().y);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos, float size) {
  Vector2 aMin = child.anchorMin();
  Vector2 aMax = child.anchorMax();
  Vector2 delta = child.sizeDelta();
  Vector2 anchored = child.anchoredPosition();
  const Vector2 pivot = child.pivot();
  if (axis == 0) {
    // Equal anchors make sizeDelta the size itself. The anchored position refers to the pivot: pos
    // 10, size 100 and pivot 0.5 give 60.
    aMin.x = aMax.x = 0;
    delta.x = size;
    anchored.x = pos + size * pivot.x;
  } else {
    aMin.y = aMax.y = 1;
    delta.y = size;
    // Here pos counts down from the top edge while y grows upwards: pos 10, size 40 and pivot 0.5
    // give -30.
    anchored.y = -pos - size * (1 - pivot.y);
  }
  if (aMin != child.anchorMin()) child.anchorMin(aMin);
  if (aMax != child.anchorMax()) child.anchorMax(aMax);
  child.sizeDelta(delta);
  child.anchoredPosition(anchored);
}

}  // namespace engine
