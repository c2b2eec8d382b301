/*
 * Lays out plain controls at fixed positions, without a layout group. Text, Input, Choice and
 * Press first ask Place for a holder and then put the engine component and its label on or under
 * it. The returned label or button sits on a child of the holder, whereas an input field or
 * dropdown sits on the holder itself, which matters when a caller moves or hides a control.
 */
#include "admin/AdminWidgets.h"

#include <utility>

#include "engine/ui/Image.h"
#include "shell/pages/PageWidgets.h"

namespace Tamvire::Game::Views::Admin {

namespace {

constexpr engine::Color kText{1, 1, 1, 1};
constexpr engine::Color kField{0.16f, 0.16f, 0.22f, 1};
constexpr engine::Color kPress{0.2f, 0.45f, 0.7f, 1};

}  // namespace

engine::RectTransform* AdminWidgets::Place(engine::GameObject& parent, std::string name, float x, float y, float w,
                                           float h) {
  engine::RectTransform* rect = engine::RectTransform::Create(std::move(name), &parent);
  rect->anchorMin({0, 1});
  rect->anchorMax({0, 1});
  rect->pivot({0, 1});
  rect->sizeDelta({w, h});
  // Layout y grows upwards, so the caller's downward y is negated: y = 56 lands 56 units below the
  // parent's top edge.
  rect->anchoredPosition({x, -y});
  return rect;
}

engine::Label* AdminWidgets::Text(engine::GameObject& parent, std::string name, float x, float y, float w, float h) {
  engine::RectTransform* rect = Place(parent, std::move(name), x, y, w, h);
  engine::Label* label = Pages::PageWidgets::AddLabel(rect->gameObject(), "Text", "", Font, kText);
  label->alignment(engine::TextAnchor::MiddleLeft);
  return label;
}

void AdminWidgets::ShrinkToFit(engine::Label& label) {
  // The current font size becomes the upper limit, so set it before calling; a label from Text
  // then shrinks from 26 to 22 at the lowest.
  label.resizeTextMaxSize(label.fontSize());
  label.resizeTextMinSize(MinFont);
  label.resizeTextForBestFit(true);
}

engine::InputField* AdminWidgets::Input(engine::GameObject& parent, std::string name, float x, float y, float w) {
  // Row - 6 is 50, which leaves a gap of 6 when rows are stacked 56 apart.
  engine::RectTransform* rect = Place(parent, std::move(name), x, y, w, Row - 6);
  rect->gameObject().AddComponent<engine::Image>()->color(kField);
  auto* field = rect->gameObject().AddComponent<engine::InputField>();
  field->textComponent(Pages::PageWidgets::AddLabel(rect->gameObject(), "Text", "", Font, kText));
  return field;
}

engine::Dropdown* AdminWidgets::Choice(engine::GameObject& parent, std::string name, float x, float y, float w,
                                      const std::vector<std::string>& options) {
  engine::RectTransform* rect = Place(parent, std::move(name), x, y, w, Row - 6);
  auto* image = rect->gameObject().AddComponent<engine::Image>();
  image->color(kField);
  auto* dropdown = rect->gameObject().AddComponent<engine::Dropdown>();
  dropdown->targetGraphic(image);
  engine::Label* caption = Pages::PageWidgets::AddLabel(rect->gameObject(), "Label", "", Font, kText);
  caption->alignment(engine::TextAnchor::MiddleLeft);
  dropdown->captionText(caption);
  dropdown->AddOptions(options);
  dropdown->SetValueWithoutNotify(0);
  return dropdown;
}

engine::Button* AdminWidgets::Press(engine::GameObject& parent, std::string name, std::string_view label, float x,
                                    float y, float w, float h) {
  // Place gets a copy of the name, since the button below takes the same string by move.
  engine::RectTransform* rect = Place(parent, name, x, y, w, h);
  engine::Button* button = Pages::PageWidgets::AddButton(rect->gameObject(), std::move(name), label, Font, kPress, kText);
  engine::RectTransform::Of(&button->gameObject())->Stretch();
  return button;
}

}  // namespace Tamvire::Game::Views::Admin
