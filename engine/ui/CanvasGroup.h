#pragma once

#include "engine/core/Component.h"

namespace engine {

// Alpha and interaction of a whole subtree. Groups nest: alphas multiply and
// any group that is not interactable (or does not block the pointer) turns
// that off for everything below it, up to a group that ignores its parents.
class CanvasGroup : public Component {
 public:
  float alpha() const { return alpha_; }
  void alpha(float value);
  bool interactable() const { return interactable_; }
  void interactable(bool value) { interactable_ = value; }
  bool blocksRaycasts() const { return blocksRaycasts_; }
  void blocksRaycasts(bool value) { blocksRaycasts_ = value; }
  bool ignoreParentGroups() const { return ignoreParentGroups_; }
  void ignoreParentGroups(bool value) { ignoreParentGroups_ = value; }

  // Product of the alphas of the enabled groups on and above the object.
  static float EffectiveAlpha(const GameObject& object);
  static bool AllowsInteraction(const GameObject& object);
  static bool AllowsRaycast(const GameObject& object);

 private:
  float alpha_ = 1.0f;
  bool interactable_ = true;
  bool blocksRaycasts_ = true;
  bool ignoreParentGroups_ = false;
};

}  // namespace engine
