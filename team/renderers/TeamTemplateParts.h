#pragma once

#include <string>

#include "engine/core/Vector.h"
#include "engine/ui/Button.h"
#include "engine/ui/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

namespace engine {
class GameObject;
}

namespace Tamvire::Game::Views::Renderers {

class ConsumablesIconRenderer;

// The parts the team's row, card and popup builders put together.
namespace TemplateParts {

// A rectangle anchored at a point of its parent (fractions), centred there.
engine::RectTransform* Place(engine::GameObject& parent, std::string name, engine::Vector2 anchor,
                             engine::Vector2 position, engine::Vector2 size);
// A rectangle that fills its parent.
engine::RectTransform* Fill(engine::GameObject& parent, std::string name);
// An image that takes no pointer input.
engine::Image* Picture(engine::RectTransform* rect, engine::Color color = engine::Color::White());
// A label in the card text colour that takes no pointer input.
engine::Label* Text(engine::RectTransform* rect, float size, engine::TextAnchor align);
// A flat-coloured object centred at an anchor of its parent.
engine::GameObject* Mark(engine::GameObject& parent, std::string name, engine::Vector2 anchor, engine::Vector2 size,
                         engine::Color color);
// A button over the whole rectangle, drawn in `color`.
engine::Button* TapArea(engine::RectTransform* rect, engine::Color color);
// A consumable icon from its template, placed at an anchor of its parent.
ConsumablesIconRenderer* IconIn(engine::GameObject& parent, engine::Vector2 anchor, engine::Vector2 position);

}  // namespace TemplateParts

}  // namespace Tamvire::Game::Views::Renderers
