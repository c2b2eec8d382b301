/*
 * Rebuilds the children of its object as rows of evenly stepped copies. CloneObjects clears the
 * old children first, so repeated calls do not pile up, then creates, measures, moves and turns
 * each copy in that order, since the step depends on the measured box.
 */
#include "toolkit/dev/ArrayClone.h"

#include <cmath>
#include <numbers>

#include "engine/core/GameObject.h"
#include "toolkit/extensions/ExtensionMethods.h"

namespace ZRTools::Helpers {
namespace {

constexpr float kDegrees = 180.0f / std::numbers::pi_v<float>;

}  // namespace

void ArrayClone::Start() { engine::Destroy(this); }

engine::Vector3 ArrayClone::LookRotation(engine::Vector3 direction) {
  const float length = direction.magnitude();
  // Too short to normalise; dividing by it could give infinities or NaN.
  if (length <= 1e-6f) return engine::Vector3::zero();
  const engine::Vector3 d = direction / length;
  // A positive x angle tips +z downwards, hence the minus: (0, 1, 0) gives x = -90, and (1, 0, 0)
  // gives y = 90.
  return {-std::asin(d.y) * kDegrees, std::atan2(d.x, d.z) * kDegrees, 0};
}

void ArrayClone::CloneObjects() {
  Clear();
  for (const ArrayToolData& row : positionsInfo) {
    for (int i = 0; i < count; ++i) {
      engine::GameObject* copy = nullptr;
      engine::GameObject* placed = nullptr;
      if (addToParent) {
        placed = engine::GameObject::Create("Child", &gameObject());
        if (!clonePrefab.empty()) copy = engine::Instantiate(clonePrefab, placed).Get();
      } else {
        copy = clonePrefab.empty() ? engine::GameObject::Create("Child", &gameObject())
                                   : engine::Instantiate(clonePrefab, &gameObject()).Get();
        placed = copy;
      }
      if (placed == nullptr) continue;
      // The holder "Child" is measured only when there is no template copy to measure.
      const engine::GameObject& measured = copy != nullptr ? *copy : *placed;
      const ::Bounds box = childNameForBounds.empty()
                               ? ExtensionMethods::GetBounds(measured)
                               : ExtensionMethods::GetBounds(measured, childNameForBounds);
      const auto step = static_cast<float>(i);
      // With a box of (1, 1, 1) and direction (2, 0, 0), copy 3 lands 6 units along x from the
      // start; copy 0 is exactly on it.
      placed->position(row.startPostion + engine::Vector3::Scale(box.size, row.direction) * step);
      placed->eulerAngles(LookRotation(row.lookTarget));
    }
  }
}

void ArrayClone::Clear() { ExtensionMethods::RemoveChildren(gameObject()); }

void ArrayClone::ClearChilds() {
  // The direct children stay; only what is below them goes.
  for (engine::GameObject* child : gameObject().Children()) {
    if (!child->IsDestroyed()) ExtensionMethods::RemoveChildren(*child);
  }
}

}  // namespace ZRTools::Helpers
