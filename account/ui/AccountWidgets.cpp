#include "account/ui/AccountWidgets.h"

#include "account/popups/AccountPopupStyle.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "toolkit/locale/UITextLocalizator.h"

namespace Tamvire::Game::Account {

namespace {

using S = AccountPopupStyle;

void FixedHeight(engine::GameObject& object, float height) {
  auto* element = object.AddComponent<engine::LayoutElement>();
  element->preferredHeight(height);
  element->flexibleHeight(0);
}

void Localize(engine::Label& label, std::string_view key) {
  if (key.empty()) return;
  auto* localizer = label.gameObject().AddComponent<ZRTools::Helpers::UITextLocalizator>();
  localizer->textField = &label;
  localizer->locale_key = std::string(key);
}

}  // namespace

engine::RectTransform* AccountWidgets::Frame(engine::GameObject& root) {
  root.AddComponent<engine::RectTransform>()->Stretch();
  root.AddComponent<engine::Image>()->color(S::ShadeColor);
  engine::RectTransform* panel = engine::RectTransform::Create(std::string(S::PanelName), &root);
  panel->sizeDelta(S::PanelSize);
  panel->gameObject().AddComponent<engine::Image>()->color(S::PanelColor);
  auto* column = panel->gameObject().AddComponent<engine::VerticalLayoutGroup>();
  const int pad = static_cast<int>(S::PanelPadding);
  column->padding({pad, pad, pad, pad});
  column->spacing(S::Spacing);
  column->childAlignment(engine::TextAnchor::UpperCenter);
  column->childForceExpandHeight(false);
  return panel;
}

engine::RectTransform* AccountWidgets::Group(engine::GameObject& parent, std::string_view name) {
  engine::RectTransform* rect = engine::RectTransform::Create(std::string(name), &parent);
  auto* column = rect->gameObject().AddComponent<engine::VerticalLayoutGroup>();
  column->spacing(S::Spacing);
  column->childForceExpandHeight(false);
  return rect;
}

engine::Label* AccountWidgets::Label(engine::GameObject& parent, std::string_view name, float fontSize,
                                     std::string_view localeKey) {
  engine::RectTransform* rect = engine::RectTransform::Create(std::string(name), &parent);
  auto* label = rect->gameObject().AddComponent<engine::Label>();
  label->fontSize(fontSize);
  label->color(S::TextColor);
  label->alignment(engine::TextAnchor::MiddleCenter);
  label->raycastTarget(false);
  FixedHeight(rect->gameObject(), fontSize + S::Spacing);
  Localize(*label, localeKey);
  return label;
}

engine::InputField* AccountWidgets::Field(engine::GameObject& parent, std::string_view name, int characterLimit,
                                          engine::InputField::ContentType type) {
  engine::RectTransform* rect = engine::RectTransform::Create(std::string(name), &parent);
  rect->gameObject().AddComponent<engine::Image>()->color(S::FieldColor);
  FixedHeight(rect->gameObject(), S::RowHeight);
  auto* field = rect->gameObject().AddComponent<engine::InputField>();
  engine::RectTransform* textRect = engine::RectTransform::Create("Text", &rect->gameObject());
  textRect->Stretch();
  auto* text = textRect->gameObject().AddComponent<engine::Label>();
  text->fontSize(S::TextFontSize);
  text->color(S::FieldTextColor);
  text->alignment(engine::TextAnchor::MiddleCenter);
  text->raycastTarget(false);
  field->textComponent(text);
  field->characterLimit(characterLimit);
  field->contentType(type);
  return field;
}

engine::Button* AccountWidgets::Button(engine::GameObject& parent, std::string_view name, engine::Color color,
                                       std::string_view localeKey) {
  engine::RectTransform* rect = engine::RectTransform::Create(std::string(name), &parent);
  rect->gameObject().AddComponent<engine::Image>()->color(color);
  FixedHeight(rect->gameObject(), S::RowHeight);
  auto* button = rect->gameObject().AddComponent<engine::Button>();
  engine::RectTransform* labelRect = engine::RectTransform::Create("Label", &rect->gameObject());
  labelRect->Stretch();
  auto* label = labelRect->gameObject().AddComponent<engine::Label>();
  label->fontSize(S::ButtonFontSize);
  label->color(S::TextColor);
  label->alignment(engine::TextAnchor::MiddleCenter);
  label->raycastTarget(false);
  Localize(*label, localeKey);
  return button;
}

engine::Label* AccountWidgets::ButtonLabel(engine::Button& button) {
  engine::GameObject* child = button.gameObject().Find("Label");
  return child != nullptr ? child->GetComponent<engine::Label>() : nullptr;
}

engine::Toggle* AccountWidgets::Toggle(engine::GameObject& parent, std::string_view name) {
  engine::RectTransform* rect = engine::RectTransform::Create(std::string(name), &parent);
  rect->sizeDelta(S::ToggleSize);
  rect->gameObject().AddComponent<engine::Image>()->color(S::FieldColor);
  FixedHeight(rect->gameObject(), S::ToggleSize.y);
  auto* toggle = rect->gameObject().AddComponent<engine::Toggle>();
  engine::RectTransform* check = engine::RectTransform::Create("Check", &rect->gameObject());
  check->Stretch();
  auto* mark = check->gameObject().AddComponent<engine::Image>();
  mark->color(S::CheckColor);
  mark->raycastTarget(false);
  toggle->graphic(mark);
  return toggle;
}

}  // namespace Tamvire::Game::Account
