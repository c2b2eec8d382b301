/*
 * Scales an element evenly to its parent's height each time it is enabled: a parent of 1200 over
 * its own 800 gives 1.5.
 */
#include "toolkit/widgets/ScaleRectToCover.h"

void ScaleRectToCover::Awake() {
  _thisRect = engine::RectTransform::Of(&gameObject());
  if (engine::RectTransform* self = _thisRect.Get()) _parentRect = self->parentRect();
}

void ScaleRectToCover::OnEnable() {
  engine::RectTransform* self = _thisRect.Get();
  engine::RectTransform* parent = _parentRect.Get();
  // A height of zero would make the division meaningless.
  if (self == nullptr || parent == nullptr || self->rect().height <= 0) return;
  const float scale = parent->rect().height / self->rect().height;
  transform().localScale({scale, scale, scale});
}
