#pragma once

#include <string>

#include "engine/core/Vector.h"
#include "engine/ui/RectTransform.h"

namespace engine {
class GameObject;
}

namespace Tamvire::Game::Views::Pages {

// The rectangles the match and season page builders lay out with.
namespace MatchTemplateParts {

// A rectangle `size` big pinned at `anchor` of its parent (fractions); the
// same point of the rectangle sits there, moved by `position`.
engine::RectTransform* Place(engine::GameObject& parent, std::string name, engine::Vector2 anchor, engine::Vector2 size,
                             engine::Vector2 position = {});
// A full-width strip `height` tall whose top is `top` below the parent's top.
engine::RectTransform* Band(engine::GameObject& parent, std::string name, float top, float height);

}  // namespace MatchTemplateParts

}  // namespace Tamvire::Game::Views::Pages
