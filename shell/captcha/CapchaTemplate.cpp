/*
 * Builds the captcha popup's object tree under a given root and stores the pieces in the
 * CapchaPopup component's handles. Register ties the builder to the popup type, and Build then
 * adds the shade, panel, gate, cells, line container, ball and reward text in turn. The component
 * is added before most of the pieces exist, so its handles are filled in as each one is created.
 */
#include "shell/captcha/CapchaTemplate.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "shell/captcha/CapchaPopup.h"
#include "shell/captcha/CapchaStyle.h"
#include "shell/popups/AnimatedPopup.h"
#include "shell/popups/PopupTemplates.h"

namespace Tamvire::Game::Popups {

namespace {

using S = CapchaStyle;

// Creates a child of the parent with an image on it and returns the image; callers reach the
// object or its rect through that. Pointer hits are off unless asked for, so a press on a cell
// goes to the grid behind it.
engine::Image* AddImage(engine::GameObject& parent, const std::string& name, engine::Vector2 size,
                        engine::Vector2 at, engine::Color color, bool catchesPointer = false) {
  engine::RectTransform* rect = engine::RectTransform::Create(name, &parent);
  rect->sizeDelta(size);
  rect->anchoredPosition(at);
  auto* image = rect->gameObject().AddComponent<engine::Image>();
  image->color(color);
  image->raycastTarget(catchesPointer);
  return image;
}

}  // namespace

void CapchaTemplate::Register() { RegisterPopupTemplate(PopupType::CapchaPopup, Build); }

void CapchaTemplate::Build(engine::GameObject& root) {
  root.AddComponent<engine::RectTransform>()->Stretch();
  root.AddComponent<engine::Image>()->color(S::ShadeColor);
  engine::Image* panel = AddImage(root, "Popup", S::PanelSize, {0, 0}, S::PanelColor, true);
  engine::GameObject& body = panel->gameObject();

  // The popup draws its path when it wakes, after this builder has placed
  // the cells.
  auto* popup = root.AddComponent<CapchaPopup>();
  popup->_gate = engine::RectTransform::Of(
      &AddImage(body, "Gate", S::GateSize, S::GatePosition, S::GateColor)->gameObject());

  engine::Image* grid = AddImage(body, "Grid", S::GridSize, {0, 0}, {0, 0, 0, 0}, true);
  // Offset of the outermost cell centres from the grid's centre: 120 * 3 / 2 = 180, so the columns
  // stand at -180, -60, 60 and 180. The product is a float before the division, so an odd count of
  // gaps loses nothing.
  const float half = S::CellPitch * (CapchaBoard::Size - 1) / 2;
  for (int i = 0; i < CapchaBoard::CellCount; ++i) {
    // Columns grow to the right and rows grow downward, so y is subtracted: row 0 is at 180 and
    // row 1 at 60.
    const engine::Vector2 at{-half + S::CellPitch * CapchaBoard::Column(i), half - S::CellPitch * CapchaBoard::Row(i)};
    popup->_points[i] = AddImage(grid->gameObject(), "Cell" + std::to_string(i), S::CellSize, at, S::GrayColor);
  }
  // Shares the grid's parent object and size with the cells, and is created after them so that the
  // lines lie over the cells.
  engine::RectTransform* lines = engine::RectTransform::Create("Lines", &grid->gameObject());
  lines->sizeDelta(S::GridSize);
  popup->_lineContainer = lines;

  popup->_ball = engine::RectTransform::Of(
      &AddImage(body, "Ball", S::BallSize, S::BallPosition, S::BallColor)->gameObject());

  // The reward text shows only during the flight; its icon sits to its left.
  engine::RectTransform* bonus = engine::RectTransform::Create("BonusText", &body);
  bonus->sizeDelta(S::BonusSize);
  bonus->anchoredPosition(S::GatePosition);
  auto* text = bonus->gameObject().AddComponent<engine::Label>();
  text->fontSize(S::BonusFontSize);
  text->color(S::TextColor);
  text->alignment(engine::TextAnchor::MiddleCenter);
  text->raycastTarget(false);
  popup->_bonusText = text;
  // A 70 by 70 square centred at x = -110, the left edge of the 220 wide text.
  popup->_bonusImage = AddImage(bonus->gameObject(), "BonusIcon", {S::BonusSize.y, S::BonusSize.y},
                                {-S::BonusSize.x / 2, 0}, S::CoinColor);
  bonus->gameObject().SetActive(false);

  auto* animation = root.AddComponent<AnimatedPopup>();
  animation->destroyAfterHide = true;
  animation->panel = engine::RectTransform::Of(&body);
}

}  // namespace Tamvire::Game::Popups
