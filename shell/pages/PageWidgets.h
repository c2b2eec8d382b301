#pragma once

#include <string>
#include <string_view>

#include "engine/ui/Color.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Label;
}  // namespace engine

namespace Tamvire::Game::Views::Pages {

// The plain controls the placeholder pages and the tab bar are made of.
class PageWidgets {
 public:
  PageWidgets() = delete;

  // A centred, non-clickable label filling `parent`, on a child named `name`.
  static engine::Label* AddLabel(engine::GameObject& parent, std::string name, std::string_view text,
                                 float fontSize, engine::Color color);
  // A full-size background picture on the object itself.
  static engine::Image* AddBackground(engine::GameObject& object, engine::Color color);
  // A button on a child named `name`: a coloured picture that takes the
  // pointer, and a label "Label" with the text. The caller places it.
  static engine::Button* AddButton(engine::GameObject& parent, std::string name, std::string_view text,
                                   float fontSize, engine::Color color, engine::Color textColor);
};

}  // namespace Tamvire::Game::Views::Pages
