/*
 * Queues a layout rebuild from the object's RectTransform; without one the call does nothing.
 */
#include "engine/ui/LayoutElement.h"

#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void LayoutElement::SetDirty() {
  if (auto* rect = gameObject().GetComponent<RectTransform>()) LayoutRebuilder::MarkLayoutForRebuild(rect);
}

}  // namespace engine
