/*
 * Creates and positions the rectangles of a page. Pin sets a point anchor, Place applies it to a
 * new child, and Top is Place with the anchor at the top centre; Band instead stretches across the
 * parent's width.
 */
#include "shell/pages/PagePlacement.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace Tamvire::Game::Views::Pages::Placement {

void Pin(engine::RectTransform& rect, engine::Vector2 anchor, engine::Vector2 size, engine::Vector2 position) {
  // With both anchors on one point, sizeDelta is the full size and not a margin around the parent.
  rect.anchorMin(anchor);
  rect.anchorMax(anchor);
  rect.pivot(anchor);
  rect.sizeDelta(size);
  rect.anchoredPosition(position);
}

engine::RectTransform* Place(engine::GameObject& parent, std::string name, engine::Vector2 anchor,
                             engine::Vector2 size, engine::Vector2 position) {
  engine::RectTransform* rect = engine::RectTransform::Create(std::move(name), &parent);
  Pin(*rect, anchor, size, position);
  return rect;
}

engine::RectTransform* Top(engine::GameObject& parent, std::string name, engine::Vector2 size,
                           engine::Vector2 position) {
  return Place(parent, std::move(name), {0.5f, 1}, size, position);
}

engine::RectTransform* Band(engine::GameObject& parent, std::string name, float top, float height) {
  engine::RectTransform* rect = engine::RectTransform::Create(std::move(name), &parent);
  rect->anchorMin({0, 1});
  rect->anchorMax({1, 1});
  rect->pivot({0.5f, 1});
  rect->sizeDelta({0, height});
  // Y grows upwards, so a `top` of 100 becomes -100.
  rect->anchoredPosition({0, -top});
  return rect;
}

}  // namespace Tamvire::Game::Views::Pages::Placement
