#pragma once

#include <string>
#include <string_view>

#include "engine/core/Vector.h"
#include "engine/ui/Color.h"

namespace engine {
class Button;
class GameObject;
class Label;
class RecyclingListView;
class RectTransform;
}  // namespace engine

namespace Tamvire::Game::Views::Pages {

// The pieces the captains' cup view and its weeks history are laid out with,
// hung from the top centre of their parent as Placement::Top hangs one:
// blocks over the parent below a top edge, labels (localised when a key is
// given), buttons and vertical recycling lists.
struct CaptainsCupLayout {
  static constexpr engine::Color Panel{0.15f, 0.20f, 0.29f, 1};
  static constexpr engine::Color ButtonColor{0.22f, 0.36f, 0.58f, 1};
  static constexpr engine::Color TextColor{1, 1, 1, 1};
  static constexpr engine::Color Dim{0.70f, 0.75f, 0.82f, 1};

  static engine::GameObject* Block(engine::GameObject& parent, std::string name, float top);
  static engine::Label* Text(engine::GameObject& parent, std::string name, engine::Vector2 size,
                             engine::Vector2 position, std::string_view key, float font,
                             engine::Color color = TextColor);
  static engine::Button* ButtonAt(engine::GameObject& parent, std::string name, std::string_view key,
                                  engine::Vector2 size, engine::Vector2 position, float font);
  static engine::RecyclingListView* List(engine::GameObject& parent, std::string name, std::string_view rowTemplate,
                                         float rowHeight);
};

}  // namespace Tamvire::Game::Views::Pages
