/*
 * Answers what size an object wants by merging the values of its enabled layout elements, and
 * whether layout should leave it out. Combined merges one value per call, while GetSizes uses Pick
 * to gather all three in a single walk over the components. Both follow the same priority rule, so
 * a change to one has to be made in the other. Nothing is cached here; each call asks the
 * components again.
 */
#include "engine/ui/LayoutUtility.h"

#include <algorithm>

#include "engine/ui/LayoutInterfaces.h"

namespace engine {

namespace {

// Example: a preferred width of 120 at priority 0 and 80 at priority 1 give 80, although 120 is
// larger. If the second reports -1, it is skipped and 120 stands.
template <typename F>
float Combined(const RectTransform& rect, F&& read, float fallback) {
  float best = fallback;
  // Starts far below ordinary priorities, so the first value that counts replaces the fallback
  // instead of being compared with it.
  int bestPriority = -1000000;
  rect.gameObject().ForEachComponent<ILayoutElement>([&](ILayoutElement& element, Component& component) {
    if (!component.isActiveAndEnabled()) return;
    const float value = read(element);
    if (value < 0) return;
    const int priority = element.layoutPriority();
    if (priority > bestPriority) {
      bestPriority = priority;
      best = value;
    } else if (priority == bestPriority) {
      best = std::max(best, value);
    }
  });
  return best;
}

// Each size has its own Pick, so an element may decide the minimum while another decides the
// preferred size.
struct Pick {
  float value;
  int priority = -1000000;
  void Offer(float candidate, int candidatePriority) {
    if (candidate < 0) return;
    if (candidatePriority > priority) {
      priority = candidatePriority;
      value = candidate;
    } else if (candidatePriority == priority) {
      value = std::max(value, candidate);
    }
  }
};

}  // namespace

LayoutUtility::Sizes LayoutUtility::GetSizes(const RectTransform& rect, Axis axis) {
  Pick min{0}, preferred{0}, flexible{0};
  const bool horizontal = axis == Axis::Horizontal;
  rect.gameObject().ForEachComponent<ILayoutElement>([&](ILayoutElement& element, Component& component) {
    if (!component.isActiveAndEnabled()) return;
    const int priority = element.layoutPriority();
    min.Offer(horizontal ? element.minWidth() : element.minHeight(), priority);
    preferred.Offer(horizontal ? element.preferredWidth() : element.preferredHeight(), priority);
    flexible.Offer(horizontal ? element.flexibleWidth() : element.flexibleHeight(), priority);
  });
  // Raises the preferred size to the minimum, as GetPreferredSize does: a minimum of 50 and a
  // preferred 30 give 50.
  return {min.value, std::max(min.value, preferred.value), flexible.value};
}

float LayoutUtility::GetMinSize(const RectTransform& rect, Axis axis) {
  return axis == Axis::Horizontal ? Combined(
                                        rect, [](const ILayoutElement& e) { return e.minWidth(); }, 0)
                                  : Combined(
                                        rect, [](const ILayoutElement& e) { return e.minHeight(); }, 0);
}

float LayoutUtility::GetPreferredSize(const RectTransform& rect, Axis axis) {
  // The preferred size is never below the minimum size.
  const float min = GetMinSize(rect, axis);
  const float preferred = axis == Axis::Horizontal
                              ? Combined(
                                    rect, [](const ILayoutElement& e) { return e.preferredWidth(); }, 0)
                              : Combined(
                                    rect, [](const ILayoutElement& e) { return e.preferredHeight(); }, 0);
  return std::max(min, preferred);
}

// Without an opinion from any enabled element the result is 0, so the object asks for no share of
// leftover space.
float LayoutUtility::GetFlexibleSize(const RectTransform& rect, Axis axis) {
  return axis == Axis::Horizontal ? Combined(
                                        rect, [](const ILayoutElement& e) { return e.flexibleWidth(); }, 0)
                                  : Combined(
                                        rect, [](const ILayoutElement& e) { return e.flexibleHeight(); }, 0);
}

bool LayoutUtility::IgnoresLayout(const RectTransform& rect) {
  // Inactive objects count as ignored, which is why LayoutGroup needs no activity check of its own
  // when it collects children.
  if (!rect.gameObject().activeInHierarchy()) return true;
  bool ignored = false;
  rect.gameObject().ForEachComponent<ILayoutIgnorer>([&](ILayoutIgnorer& ignorer, Component& component) {
    // One enabled ignorer that says yes is enough; others cannot overrule it, and priorities play
    // no part.
    if (!ignored && component.isActiveAndEnabled() && ignorer.ignoreLayout()) ignored = true;
  });
  return ignored;
}

}  // namespace engine
