/*
 * Combines the settings of nested groups by climbing from an object through its parents. One
 * walker decides which groups count, and the three queries differ in what they gather: alpha takes
 * a product over the whole walk, while the two permission checks stop at the first refusal.
 */
#include "engine/ui/CanvasGroup.h"

#include <algorithm>

namespace engine {

namespace {

// Walks the enabled groups from the object up; `visit` returns false to stop.
template <typename F>
void WalkGroups(const GameObject& object, F&& visit) {
  for (const GameObject* o = &object; o != nullptr; o = o->parent()) {
    for (CanvasGroup* group : o->GetComponents<CanvasGroup>()) {
      // A disabled group is skipped whole, so its ignoreParentGroups flag doesn't end the walk
      // either.
      if (!group->enabled()) continue;
      if (!visit(*group)) return;
      // Tested after the visit, so a group that ignores its parents still applies its own values.
      if (group->ignoreParentGroups()) return;
    }
  }
}

}  // namespace

void CanvasGroup::alpha(float value) { alpha_ = std::clamp(value, 0.0f, 1.0f); }

float CanvasGroup::EffectiveAlpha(const GameObject& object) {
  float alpha = 1.0f;
  WalkGroups(object, [&](const CanvasGroup& g) {
    alpha *= g.alpha();
    return true;
  });
  return alpha;
}

bool CanvasGroup::AllowsInteraction(const GameObject& object) {
  bool allowed = true;
  WalkGroups(object, [&](const CanvasGroup& g) {
    allowed = g.interactable();
    return allowed;
  });
  return allowed;
}

bool CanvasGroup::AllowsRaycast(const GameObject& object) {
  bool allowed = true;
  WalkGroups(object, [&](const CanvasGroup& g) {
    allowed = g.blocksRaycasts();
    return allowed;
  });
  return allowed;
}

}  // namespace engine
