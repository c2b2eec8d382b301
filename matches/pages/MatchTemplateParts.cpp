/*
 * Creates named child rectangles for page layouts, either pinned at a point or as a full-width
 * strip, by setting anchors, pivot, size and offset.
 */
#include "matches/pages/MatchTemplateParts.h"

#include <utility>

#include "engine/core/GameObject.h"

namespace Tamvire::Game::Views::Pages::MatchTemplateParts {

engine::RectTransform* Place(engine::GameObject& parent, std::string name, engine::Vector2 anchor, engine::Vector2 size,
                             engine::Vector2 position) {
  engine::RectTransform* rect = engine::RectTransform::Create(std::move(name), &parent);
  rect->anchorMin(anchor);
  rect->anchorMax(anchor);
  // With anchor {1, 1} and position {-10, -10}, the rectangle's top right corner sits 10 in from
  // the parent's.
  rect->pivot(anchor);
  rect->sizeDelta(size);
  rect->anchoredPosition(position);
  return rect;
}

engine::RectTransform* Band(engine::GameObject& parent, std::string name, float top, float height) {
  engine::RectTransform* rect = engine::RectTransform::Create(std::move(name), &parent);
  rect->anchorMin({0, 1});
  rect->anchorMax({1, 1});
  rect->pivot({0.5f, 1});
  rect->sizeDelta({0, height});
  // Y grows upward, hence the minus: top 70 with height 80 covers 70 to 150 below the parent's
  // top.
  rect->anchoredPosition({0, -top});
  return rect;
}

}  // namespace Tamvire::Game::Views::Pages::MatchTemplateParts
