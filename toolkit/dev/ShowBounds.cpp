/*
 * Finds one graphic below the object and stores its box and name together, so both describe the
 * same object or both are empty.
 */
#include "toolkit/dev/ShowBounds.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"

namespace ZRTools::Helpers {

void ShowBounds::OnEnable() { engine::Destroy(this); }

void ShowBounds::Measure() {
  const engine::Graphic* found = nullptr;
  if (childName.empty()) {
    found = gameObject().GetComponentInChildren<engine::Graphic>(true);
  } else if (const engine::GameObject* child = gameObject().Find(childName)) {
    found = child->GetComponent<engine::Graphic>();
  } else {
    // With the name cleared, the next call takes the first graphic in the subtree.
    childName.clear();
  }
  if (found == nullptr) {
    _bounds = ::Bounds{};
    rendererName.clear();
    return;
  }
  _bounds = ExtensionMethods::GetBounds(found->gameObject());
  rendererName = found->gameObject().name();
}

}  // namespace ZRTools::Helpers
