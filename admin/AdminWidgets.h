#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

namespace Tamvire::Game::Views::Admin {

// The plain controls the administration screens are laid out with: each is
// placed by its upper-left corner (x, y from the parent's upper-left).
class AdminWidgets {
 public:
  AdminWidgets() = delete;

  static constexpr float Font = 26;
  static constexpr float Row = 56;

  static engine::RectTransform* Place(engine::GameObject& parent, std::string name, float x, float y, float w,
                                      float h);
  static engine::Label* Text(engine::GameObject& parent, std::string name, float x, float y, float w,
                             float h = Row - 6);
  // Lets a label's text shrink to fit its place, down to the smallest
  // readable size.
  static void ShrinkToFit(engine::Label& label);
  static constexpr float MinFont = 22;
  static engine::InputField* Input(engine::GameObject& parent, std::string name, float x, float y, float w);
  // A drop-down of the given options, at the first.
  static engine::Dropdown* Choice(engine::GameObject& parent, std::string name, float x, float y, float w,
                                  const std::vector<std::string>& options);
  // A button on a placement of the same name.
  static engine::Button* Press(engine::GameObject& parent, std::string name, std::string_view label, float x,
                               float y, float w, float h = Row - 6);
};

}  // namespace Tamvire::Game::Views::Admin
