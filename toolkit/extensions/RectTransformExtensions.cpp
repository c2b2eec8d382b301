/*
 * Sets a rectangle's top inset; a top of 10 stores -10.
 */
#include "toolkit/extensions/RectTransformExtensions.h"

#include "engine/ui/RectTransform.h"

void RectTransformExtensions::SetTop(engine::RectTransform& rt, float top) {
  engine::Vector2 offset = rt.offsetMax();
  rt.offsetMax({offset.x, -top});
}
