/*
 * Resizes an object's rectangle to its measured layout size, one axis at a time. Changing a fit
 * mode, enabling or disabling marks the rectangle for rebuild, and the layout callbacks then do
 * the sizing through Fit. While enabled, the component also has a fingerprint of its children
 * registered with the rebuilder.
 */
#include "engine/ui/ContentSizeFitter.h"

#include <functional>

#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void ContentSizeFitter::horizontalFit(FitMode value) {
  horizontal_ = value;
  SetDirty();
}

void ContentSizeFitter::verticalFit(FitMode value) {
  vertical_ = value;
  SetDirty();
}

void ContentSizeFitter::SetDirty() {
  if (auto* rect = gameObject().GetComponent<RectTransform>()) LayoutRebuilder::MarkLayoutForRebuild(rect);
}

void ContentSizeFitter::OnEnable() {
  // Children change the preferred size; their list and sizes are watched.
  LayoutRebuilder::RegisterController(this, [this] {
    std::size_t seed = static_cast<std::size_t>(gameObject().childCount());
    for (GameObject* child : gameObject().Children()) {
      // Multiplying by 31 at each step makes child order count, and the 1 or 2 tells active
      // children from inactive ones.
      seed = seed * 31 + (child->activeSelf() ? 1 : 2);
      if (auto* rt = child->GetComponent<RectTransform>()) {
        seed = seed * 31 + std::hash<float>{}(rt->sizeDelta().x);
        seed = seed * 31 + std::hash<float>{}(rt->sizeDelta().y);
      }
    }
    return seed;
  });
  SetDirty();
}

void ContentSizeFitter::OnDisable() {
  // The registered callback captures a raw this pointer, so it must be withdrawn here.
  LayoutRebuilder::UnregisterController(this);
  SetDirty();
}

void ContentSizeFitter::SetLayoutHorizontal() { Fit(0); }

void ContentSizeFitter::SetLayoutVertical() { Fit(1); }

void ContentSizeFitter::Fit(int axis) {
  auto* rect = gameObject().GetComponent<RectTransform>();
  const FitMode mode = axis == 0 ? horizontal_ : vertical_;
  // An unconstrained axis keeps its current size, even one set by an earlier fit.
  if (rect == nullptr || mode == FitMode::Unconstrained) return;
  const Axis a = axis == 0 ? Axis::Horizontal : Axis::Vertical;
  const float size = mode == FitMode::MinSize ? LayoutUtility::GetMinSize(*rect, a)
                                              : LayoutUtility::GetPreferredSize(*rect, a);
  rect->SetSizeWithCurrentAnchors(a, size);
}

}  // namespace engine
