/*
 * Works out how much room a row or column of children needs, then sizes and places them in the
 * rectangle the group was given. Both passes read a child through GetChildSizes, so they agree on
 * what it asks for. CalcAlongAxis stores the totals of an axis and SetChildrenAlongAxis reads them
 * back along the main axis, so an axis must be calculated before it is set. Axis 0 is horizontal
 * and axis 1 vertical; vertical_ decides which of them is the main one.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "engine/ui/LayoutUtility.h"

namespace engine {

void HorizontalOrVerticalLayoutGroup::CalculateLayoutInputHorizontal() {
  LayoutGroup::CalculateLayoutInputHorizontal();
  CalcAlongAxis(0);
}

void HorizontalOrVerticalLayoutGroup::CalculateLayoutInputVertical() { CalcAlongAxis(1); }

void HorizontalOrVerticalLayoutGroup::GetChildSizes(const RectTransform& child, int axis, bool control,
                                                    bool expand, float& min, float& preferred,
                                                    float& flexible) const {
  const Axis a = axis == 0 ? Axis::Horizontal : Axis::Vertical;
  // An uncontrolled child counts with its current sizeDelta as both minimum and preferred, so a
  // lack of room never shrinks its slot.
  if (!control) {
    min = axis == 0 ? child.sizeDelta().x : child.sizeDelta().y;
    preferred = min;
    flexible = 0;
  } else {
    const LayoutUtility::Sizes sizes = LayoutUtility::GetSizes(child, a);
    min = sizes.min;
    preferred = sizes.preferred;
    flexible = sizes.flexible;
  }
  // A flexible size of 0 is raised to 1, while a child that asks for 3 keeps 3 and still takes the
  // larger share.
  if (expand) flexible = std::max(flexible, 1.0f);
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis) {
  const float combinedPadding = static_cast<float>(axis == 0 ? padding().horizontal() : padding().vertical());
  const bool control = axis == 0 ? controlWidth_ : controlHeight_;
  const bool expand = axis == 0 ? expandWidth_ : expandHeight_;
  float totalMin = combinedPadding;
  float totalPreferred = combinedPadding;
  float totalFlexible = 0;
  // True when this axis runs across the main one: a column gives true on axis 0 and false on axis
  // 1.
  const bool alongOtherAxis = vertical_ ^ (axis == 1);
  const auto& children = rectChildren();
  for (RectTransform* child : children) {
    float min = 0, preferred = 0, flexible = 0;
    GetChildSizes(*child, axis, control, expand, min, preferred, flexible);
    if (alongOtherAxis) {
      // Across the main axis the largest child decides, so the padding is added to each candidate
      // before comparing.
      totalMin = std::max(min + combinedPadding, totalMin);
      totalPreferred = std::max(preferred + combinedPadding, totalPreferred);
      totalFlexible = std::max(flexible, totalFlexible);
    } else {
      totalMin += min + spacing_;
      totalPreferred += preferred + spacing_;
      totalFlexible += flexible;
    }
  }
  if (!alongOtherAxis && !children.empty()) {
    // The loop counted a gap after every child, one too many. Two children of 50 with spacing 5
    // and padding 20 come to 20 + 55 + 55 - 5 = 125.
    totalMin -= spacing_;
    totalPreferred -= spacing_;
  }
  // Keeps preferred at or above minimum, since SetChildrenAlongAxis interpolates between the two
  // totals.
  totalPreferred = std::max(totalMin, totalPreferred);
  SetLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis) {
  const Rect own = rectTransform().rect();
  const float size = axis == 0 ? own.width : own.height;
  const bool control = axis == 0 ? controlWidth_ : controlHeight_;
  const bool expand = axis == 0 ? expandWidth_ : expandHeight_;
  const float alignment = GetAlignmentOnAxis(axis);
  const bool alongOtherAxis = vertical_ ^ (axis == 1);
  const float combinedPadding = static_cast<float>(axis == 0 ? padding().horizontal() : padding().vertical());
  const auto& children = rectChildren();
  if (alongOtherAxis) {
    const float inner = size - combinedPadding;
    for (RectTransform* child : children) {
      float min = 0, preferred = 0, flexible = 0;
      GetChildSizes(*child, axis, control, expand, min, preferred, flexible);
      // With size 200 and padding 20, a child with minimum 50 and preferred 100 gets 100 when it
      // is not flexible and 180 when it is.
      const float required = std::clamp(inner, min, flexible > 0 ? size : preferred);
      const float start = GetStartOffset(axis, required);
      if (control) {
        SetChildAlongAxis(*child, axis, start, required);
      } else {
        const float childSize = axis == 0 ? child->sizeDelta().x : child->sizeDelta().y;
        SetChildAlongAxis(*child, axis, start + (required - childSize) * alignment);
      }
    }
    return;
  }
  float pos = static_cast<float>(axis == 0 ? padding().left : padding().top);
  float flexibleMultiplier = 0;
  // Room beyond the preferred total moves the whole run by the alignment when no child is
  // flexible. Otherwise it is shared out: a surplus of 100 over flexible sizes 1 and 3 gives a
  // multiplier of 25, so the children grow by 25 and 75.
  const float surplus = size - GetTotalPreferredSize(axis);
  if (surplus > 0) {
    if (GetTotalFlexibleSize(axis) == 0) {
      pos = GetStartOffset(axis, GetTotalPreferredSize(axis) - combinedPadding);
    } else {
      flexibleMultiplier = surplus / GetTotalFlexibleSize(axis);
    }
  }
  float minMaxLerp = 0;
  // Equal totals would divide by zero. With minimum 100 and preferred 200, a size of 150 gives
  // 0.5; below 100 it stays 0, so children keep their minimum and run past the edge.
  if (GetTotalMinSize(axis) != GetTotalPreferredSize(axis)) {
    minMaxLerp = std::clamp(
        (size - GetTotalMinSize(axis)) / (GetTotalPreferredSize(axis) - GetTotalMinSize(axis)), 0.0f, 1.0f);
  }
  for (RectTransform* child : children) {
    float min = 0, preferred = 0, flexible = 0;
    GetChildSizes(*child, axis, control, expand, min, preferred, flexible);
    float childSize = min + (preferred - min) * minMaxLerp;
    childSize += flexible * flexibleMultiplier;
    if (control) {
      SetChildAlongAxis(*child, axis, pos, childSize);
    } else {
      const float own = axis == 0 ? child->sizeDelta().x : child->sizeDelta().y;
      // The child keeps its own size and only moves inside its slot: a slot of 180, a child of 100
      // and alignment 0.5 shift it by 40.
      SetChildAlongAxis(*child, axis, pos + (childSize - own) * alignment);
    }
    // Advances by the slot and not by the child's own size, so uncontrolled children stay evenly
    // spread when they expand.
    pos += childSize + spacing_;
  }
}

}  // namespace engine
