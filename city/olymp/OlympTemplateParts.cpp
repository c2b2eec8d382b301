/*
 * Builds a label or a button under a parent and fixes it at one anchor point, in the colours of
 * OlympStyle.
 */
#include "city/olymp/OlympTemplateParts.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "shell/pages/PagePlacement.h"
#include "shell/pages/PageWidgets.h"

namespace Tamvire::Game::Views::Pages::OlympTemplateParts {

using Style = OlympStyle;

engine::Label* Text(engine::GameObject& parent, std::string name, engine::Vector2 anchor, engine::Vector2 size,
                    engine::Vector2 position, float fontSize) {
  return PageWidgets::AddLabel(Placement::Place(parent, std::move(name), anchor, size, position)->gameObject(),
                               "Text", "", fontSize, Style::Text);
}

engine::Button* Press(engine::GameObject& parent, std::string name, std::string_view text, engine::Vector2 anchor,
                      engine::Vector2 size, engine::Vector2 position) {
  engine::Button* button = PageWidgets::AddButton(parent, std::move(name), text, Style::FontSize, Style::Button, Style::Text);
  // One point serves as both anchors and the pivot, so `position` is the offset between matching
  // corners: anchor {1, 1} with {-20, -10} puts the button's top right corner 20 left of and 10
  // below the parent's.
  auto* rect = engine::RectTransform::Of(&button->gameObject());
  rect->anchorMin(anchor);
  rect->anchorMax(anchor);
  rect->pivot(anchor);
  rect->sizeDelta(size);
  rect->anchoredPosition(position);
  return button;
}

}  // namespace Tamvire::Game::Views::Pages::OlympTemplateParts
