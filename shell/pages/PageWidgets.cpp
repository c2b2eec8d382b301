/*
 * Assembles simple UI controls from engine components, on new child objects or, for a background,
 * on the object passed in. AddButton combines the other two: its picture comes from AddBackground
 * and its caption from AddLabel. The returned pointers let the caller adjust the result further.
 */
#include "shell/pages/PageWidgets.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

namespace Tamvire::Game::Views::Pages {

engine::Label* PageWidgets::AddLabel(engine::GameObject& parent, std::string name, std::string_view text,
                                     float fontSize, engine::Color color) {
  engine::RectTransform* rect = engine::RectTransform::Create(std::move(name), &parent);
  // Stretching ties the label to its parent's size, so a button may be resized after its label was
  // made.
  rect->Stretch();
  auto* label = rect->gameObject().AddComponent<engine::Label>();
  label->text(std::string(text));
  label->fontSize(fontSize);
  label->color(color);
  label->alignment(engine::TextAnchor::MiddleCenter);
  // The label sits over its button: the press belongs to the button's picture.
  label->raycastTarget(false);
  return label;
}

engine::Image* PageWidgets::AddBackground(engine::GameObject& object, engine::Color color) {
  auto* image = object.AddComponent<engine::Image>();
  image->color(color);
  return image;
}

engine::Button* PageWidgets::AddButton(engine::GameObject& parent, std::string name, std::string_view text,
                                       float fontSize, engine::Color color, engine::Color textColor) {
  engine::RectTransform* rect = engine::RectTransform::Create(std::move(name), &parent);
  engine::Image* picture = AddBackground(rect->gameObject(), color);
  auto* button = rect->gameObject().AddComponent<engine::Button>();
  // The button uses the same picture that receives the pointer as its target graphic.
  button->targetGraphic(picture);
  // The caption is a child of the button's object, so it moves and hides with it.
  AddLabel(rect->gameObject(), "Label", text, fontSize, textColor);
  return button;
}

}  // namespace Tamvire::Game::Views::Pages
