/*
 * Builds the widgets shared by the account's popups and pages from engine components, styled by
 * AccountStyle. Frame and Page make the outer shells, and each returns the container to which
 * callers add rows; Label, Field, Button and Toggle give their object a fixed height that the
 * container's vertical layout then stacks. The factories return plain pointers to parts attached
 * to the given parent. Texts with a locale key get a localizer, and those without one are left for
 * the caller to set.
 */
#include "account/ui/AccountWidgets.h"

#include "account/ui/AccountStyle.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "shell/navigation/BasePage.h"
#include "shell/navigation/NavigateToPage.h"
#include "toolkit/locale/UITextLocalizator.h"

namespace Tamvire::Game::Account {

namespace {

using S = AccountStyle;

void FixedHeight(engine::GameObject& object, float height) {
  auto* element = object.AddComponent<engine::LayoutElement>();
  element->preferredHeight(height);
  // Zero flexible height keeps the row from taking a share of the space left over in its column.
  element->flexibleHeight(0);
}

void Localize(engine::Label& label, std::string_view key) {
  // Without a key no localizer is attached, so nothing here competes with text set from code.
  if (key.empty()) return;
  auto* localizer = label.gameObject().AddComponent<ZRTools::Helpers::UITextLocalizator>();
  localizer->textField = &label;
  localizer->locale_key = std::string(key);
}

}  // namespace

engine::RectTransform* AccountWidgets::Frame(engine::GameObject& root) {
  // The root may already have a RectTransform, as the restore window does, or be a bare object;
  // the existing one is reused and not added twice.
  engine::RectTransform* rect = engine::RectTransform::Of(&root);
  if (rect == nullptr) rect = root.AddComponent<engine::RectTransform>();
  rect->Stretch();
  root.AddComponent<engine::Image>()->color(S::ShadeColor);
  // The root carries the full-size shade and this child the fixed 480 by 560 panel. Callers fill
  // the returned panel, not the root.
  engine::RectTransform* panel = engine::RectTransform::Create(std::string(S::PanelName), &root);
  panel->sizeDelta(S::PanelSize);
  panel->gameObject().AddComponent<engine::Image>()->color(S::PanelColor);
  auto* column = panel->gameObject().AddComponent<engine::VerticalLayoutGroup>();
  const int pad = static_cast<int>(S::PanelPadding);
  column->padding({pad, pad, pad, pad});
  column->spacing(S::Spacing);
  column->childAlignment(engine::TextAnchor::UpperCenter);
  // Rows keep their own heights; spare room stays below them, as the column aligns to the top.
  column->childForceExpandHeight(false);
  return panel;
}

// A nested column with no background, padding or fixed height, so its rows line up with those of
// the panel. Its use is to switch several rows together through one object.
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
  // The label ignores the pointer, so a tap on it reaches what lies behind.
  label->raycastTarget(false);
  // The height follows the font: a title of 30 gets 30 + 14 = 44, a text of 22 gets 36.
  FixedHeight(rect->gameObject(), fontSize + S::Spacing);
  Localize(*label, localeKey);
  return label;
}

engine::InputField* AccountWidgets::Field(engine::GameObject& parent, std::string_view name, int characterLimit,
                                          engine::InputField::ContentType type, std::string_view hintKey) {
  engine::RectTransform* rect = engine::RectTransform::Create(std::string(name), &parent);
  // This background is what receives the tap, since both labels inside the field ignore the
  // pointer.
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
  // A field without a hint key gets no placeholder object at all, as with the address and password
  // fields of the restore window.
  if (!hintKey.empty()) {
    engine::RectTransform* hintRect = engine::RectTransform::Create("Placeholder", &rect->gameObject());
    hintRect->Stretch();
    auto* hint = hintRect->gameObject().AddComponent<engine::Label>();
    hint->fontSize(S::TextFontSize);
    hint->color(S::FieldHintColor);
    hint->alignment(engine::TextAnchor::MiddleCenter);
    hint->raycastTarget(false);
    Localize(*hint, hintKey);
    field->placeholder(hint);
  }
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
  // ButtonLabel looks this child up by the name "Label"; renaming it here alone would make that
  // lookup return null.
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

// Returns null when the button has no such child or the child has no Label, so it suits buttons
// made by Button above.
engine::Label* AccountWidgets::ButtonLabel(engine::Button& button) {
  engine::GameObject* child = button.gameObject().Find("Label");
  return child != nullptr ? child->GetComponent<engine::Label>() : nullptr;
}

engine::Toggle* AccountWidgets::Toggle(engine::GameObject& parent, std::string_view name) {
  engine::RectTransform* rect = engine::RectTransform::Create(std::string(name), &parent);
  rect->sizeDelta(S::ToggleSize);
  rect->gameObject().AddComponent<engine::Image>()->color(S::FieldColor);
  // The height given to the layout equals the toggle's own, 40, not the RowHeight of 56 used for
  // fields and buttons.
  FixedHeight(rect->gameObject(), S::ToggleSize.y);
  auto* toggle = rect->gameObject().AddComponent<engine::Toggle>();
  engine::RectTransform* check = engine::RectTransform::Create("Check", &rect->gameObject());
  check->Stretch();
  auto* mark = check->gameObject().AddComponent<engine::Image>();
  mark->color(S::CheckColor);
  mark->raycastTarget(false);
  // The toggle shows and hides this mark with its state; the box behind it stays visible.
  toggle->graphic(mark);
  return toggle;
}

AccountWidgets::PageParts AccountWidgets::Page(engine::GameObject& root, NavigationPageTypes page,
                                               std::string_view titleKey, NavigationPageTypes backTo) {
  engine::RectTransform* rootRect = engine::RectTransform::Of(&root);
  if (rootRect == nullptr) rootRect = root.AddComponent<engine::RectTransform>();
  rootRect->Stretch();
  root.AddComponent<engine::Image>()->color(S::PageColor);
  root.AddComponent<Navigation::BasePage>()->_navigationID = page;

  engine::RectTransform* bar = engine::RectTransform::Create("Title", &root);
  // Anchors from 0 to 1 across the top edge make the width follow the root, so the 0 in sizeDelta
  // means no extra width and only the 140 is a real size. The pivot at the top keeps the bar
  // hanging down from that edge.
  bar->anchorMin({0, 1});
  bar->anchorMax({1, 1});
  bar->pivot({0.5f, 1});
  bar->sizeDelta({0, S::PageTitleHeight});
  bar->anchoredPosition({0, 0});
  engine::RectTransform* titleRect = engine::RectTransform::Create("Text", &bar->gameObject());
  titleRect->Stretch();
  auto* title = titleRect->gameObject().AddComponent<engine::Label>();
  title->fontSize(S::PageTitleFontSize);
  title->color(S::TextColor);
  title->alignment(engine::TextAnchor::MiddleCenter);
  title->raycastTarget(false);
  Localize(*title, titleKey);
  // None means a page without a back button; otherwise the button gets a NavigateToPage that leads
  // to backTo.
  if (backTo != NavigationPageTypes::None) {
    engine::Button* back = Button(bar->gameObject(), "Back", S::ButtonColor, "game.common.back");
    auto* backRect = engine::RectTransform::Of(&back->gameObject());
    backRect->anchorMin({0, 0.5f});
    backRect->anchorMax({0, 0.5f});
    backRect->pivot({0, 0.5f});
    // The bar has no layout group, so the size set here, 200 by 90, applies and not the row height
    // that Button requested.
    backRect->sizeDelta(S::BackButtonSize);
    backRect->anchoredPosition({S::PagePadding, 0});
    auto* link = back->gameObject().AddComponent<Navigation::NavigateToPage>();
    link->_page = backTo;
    link->button = back;
  }

  engine::RectTransform* viewport = engine::RectTransform::Create("Scroll", &root);
  viewport->Stretch();
  // Must follow Stretch, which sets the offsets itself. It lowers the top edge by the title's
  // height: a root 1000 high leaves 860 for the scroll area.
  viewport->offsetMax({0, -S::PageTitleHeight});
  auto* scroll = viewport->gameObject().AddComponent<engine::ScrollRect>();
  scroll->horizontal(false);
  scroll->viewport(viewport);
  engine::RectTransform* content = engine::RectTransform::Create("Content", &viewport->gameObject());
  content->anchorMin({0, 1});
  content->anchorMax({1, 1});
  content->pivot({0.5f, 1});
  // The height starts at 0 and is driven by the size fitter below; the top pivot makes the content
  // grow downwards.
  content->sizeDelta({0, 0});
  content->anchoredPosition({0, 0});
  auto* column = content->gameObject().AddComponent<engine::VerticalLayoutGroup>();
  const int pad = static_cast<int>(S::PagePadding);
  column->padding({pad, pad, pad, pad});
  column->spacing(S::Spacing);
  column->childForceExpandHeight(false);
  // Lets the column apply the preferred heights that FixedHeight puts on the rows.
  column->childControlHeight(true);
  // Sizes the content to its rows so that the scroll view knows how far it can move. Two rows of
  // 84 give 30 + 84 + 14 + 84 + 30 = 242.
  content->gameObject().AddComponent<engine::ContentSizeFitter>()->verticalFit(
      engine::ContentSizeFitter::FitMode::PreferredSize);
  scroll->content(content);
  return {scroll, content};
}

// Meant for the content returned by Page, whose column places the row and sets its height. The row
// is bare: the caller adds the background and the children.
engine::RectTransform* AccountWidgets::PageRow(engine::GameObject& content, std::string_view name, float height) {
  engine::RectTransform* rect = engine::RectTransform::Create(std::string(name), &content);
  FixedHeight(rect->gameObject(), height);
  return rect;
}

}  // namespace Tamvire::Game::Account
