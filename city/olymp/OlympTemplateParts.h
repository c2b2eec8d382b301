#pragma once

// The pieces the olymp and city templates build from: a label and a button
// in the olymp look, pinned at an anchor of their parent.

#include <string>
#include <string_view>

#include "common/olymp/OlympStyle.h"
#include "engine/core/Vector.h"

namespace engine {
class Button;
class GameObject;
class Label;
}  // namespace engine

namespace Tamvire::Game::Views::Pages::OlympTemplateParts {

engine::Label* Text(engine::GameObject& parent, std::string name, engine::Vector2 anchor, engine::Vector2 size,
                    engine::Vector2 position = {}, float fontSize = OlympStyle::FontSize);

engine::Button* Press(engine::GameObject& parent, std::string name, std::string_view text, engine::Vector2 anchor,
                      engine::Vector2 size, engine::Vector2 position);

}  // namespace Tamvire::Game::Views::Pages::OlympTemplateParts
