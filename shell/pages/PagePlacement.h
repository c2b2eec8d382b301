#pragma once

#include <string>

#include "engine/core/Vector.h"

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

// Where the parts of a page hang in their parent: the few placements the page
// templates build their screens from, beside the controls of PageWidgets.
namespace Tamvire::Game::Views::Pages::Placement {

// Sets `rect` to `size`, anchored and pivoted at the same point `anchor` of
// its parent, `position` away from it (a button PageWidgets made, say).
void Pin(engine::RectTransform& rect, engine::Vector2 anchor, engine::Vector2 size, engine::Vector2 position = {});

// A new child `name`, placed as Pin places one.
engine::RectTransform* Place(engine::GameObject& parent, std::string name, engine::Vector2 anchor,
                             engine::Vector2 size, engine::Vector2 position = {});

// A new child `name` hung from the top centre of its parent.
engine::RectTransform* Top(engine::GameObject& parent, std::string name, engine::Vector2 size,
                           engine::Vector2 position);

// A new full-width child `name`, `height` high, `top` below the parent's top.
engine::RectTransform* Band(engine::GameObject& parent, std::string name, float top, float height);

}  // namespace Tamvire::Game::Views::Pages::Placement
