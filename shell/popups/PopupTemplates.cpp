/*
 * Builds the object trees of popups in code and registers a builder under each popup type's
 * resource path. Each Build function puts its popup component on the root, then AddFrame adds the
 * shade and panel, the label and row helpers fill the panel from top to bottom, and AddAnimation
 * completes the root. A set beside the registered templates remembers which types still use a
 * placeholder, and the two registration functions keep it in step with them.
 */
#include "shell/popups/PopupTemplates.h"

#include <set>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "shell/popups/AnimatedPopup.h"
#include "shell/popups/BasePopup.h"
#include "shell/popups/CustomBasePopup.h"
#include "shell/popups/CustomPopup.h"
#include "shell/popups/PopupStyle.h"
#include "toolkit/locale/UITextLocalizator.h"
#include "toolkit/widgets/TextIconControl.h"

namespace Tamvire::Game::Popups {

namespace {

using S = PopupStyle;
using UI::Components::TextIconControl;

// The placeholders of the types whose popup class is not the plain base.
// A type that is not listed gets the standard placeholder.
struct PlaceholderRow {
  PopupType type;
  void (*builder)(engine::GameObject&);
};
// A row here overrides the standard builder in RegisterPopupPlaceholders, so a type whose callers
// need another popup class gets its row in this table.
constexpr PlaceholderRow kPlaceholderRows[] = {
    {PopupType::ChangeTeamNamePopup, BuildSelfDrawnPopup},
    {PopupType::SlotCardPopup, BuildTapOutsidePopup},
};

// A flexible height of zero keeps the object from claiming spare height in the panel.
void FixedHeight(engine::GameObject& object, float height) {
  auto* element = object.AddComponent<engine::LayoutElement>();
  element->preferredHeight(height);
  element->flexibleHeight(0);
}

engine::Label* AddLabel(engine::GameObject& parent, std::string_view name, float fontSize, engine::Color color,
                        float height) {
  engine::RectTransform* rect = engine::RectTransform::Create(std::string(name), &parent);
  auto* label = rect->gameObject().AddComponent<engine::Label>();
  label->fontSize(fontSize);
  label->color(color);
  label->alignment(engine::TextAnchor::MiddleCenter);
  // Zero means no layout element: button labels are stretched over their button instead, and
  // counter values are left to their row.
  if (height > 0) FixedHeight(rect->gameObject(), height);
  return label;
}

// A long text shrinks to fit its rectangle instead of losing its last lines.
void ShrinkToFit(engine::Label& label, float minSize) {
  // The largest size is the label's current font size, so that has to be set first. The title, for
  // example, ranges from 52 down to 34.
  label.resizeTextMaxSize(label.fontSize());
  label.resizeTextMinSize(minSize);
  label.resizeTextForBestFit(true);
}

engine::RectTransform* AddRow(engine::GameObject& parent, std::string_view name, float height) {
  engine::RectTransform* rect = engine::RectTransform::Create(std::string(name), &parent);
  auto* row = rect->gameObject().AddComponent<engine::HorizontalLayoutGroup>();
  row->spacing(S::ButtonSpacing);
  row->childAlignment(engine::TextAnchor::MiddleCenter);
  // Children keep the width they ask for but fill the row's height.
  row->childForceExpandWidth(false);
  row->childForceExpandHeight(true);
  FixedHeight(rect->gameObject(), height);
  return rect;
}

engine::Button* AddButton(engine::GameObject& parent, std::string_view name, engine::Color color,
                          std::string_view localeKey) {
  engine::RectTransform* rect = engine::RectTransform::Create(std::string(name), &parent);
  rect->gameObject().AddComponent<engine::Image>()->color(color);
  auto* button = rect->gameObject().AddComponent<engine::Button>();
  // The row does not force its children wider, so each button asks for a share of the spare width
  // itself.
  rect->gameObject().AddComponent<engine::LayoutElement>()->flexibleWidth(1);
  engine::Label* label = AddLabel(rect->gameObject(), S::ButtonLabelName, S::ButtonFontSize, S::ButtonTextColor, 0);
  // The label covers the whole button, so it must let taps through to the button's image.
  label->raycastTarget(false);
  engine::RectTransform::Of(&label->gameObject())->Stretch();
  // The localizer holds the text's key, so no text is set on the label here.
  auto* localizer = label->gameObject().AddComponent<ZRTools::Helpers::UITextLocalizator>();
  localizer->textField = label;
  localizer->locale_key = std::string(localeKey);
  localizer->allCapital = true;
  return button;
}

TextIconControl* AddControl(engine::GameObject& parent, int index) {
  // Names count from one: index 0 gives "TextIconControl1".
  const std::string name = std::string(S::ControlName) + std::to_string(index + 1);
  engine::RectTransform* rect = engine::RectTransform::Create(name, &parent);
  auto* layout = rect->gameObject().AddComponent<engine::HorizontalLayoutGroup>();
  layout->spacing(S::PanelSpacing / 2);
  layout->childAlignment(engine::TextAnchor::MiddleCenter);
  layout->childForceExpandWidth(false);
  auto* control = rect->gameObject().AddComponent<TextIconControl>();
  engine::RectTransform* icon = engine::RectTransform::Create("Icon", &rect->gameObject());
  icon->sizeDelta(S::ControlIconSize);
  control->_icon = icon->gameObject().AddComponent<engine::Image>();
  // The layout element asks for the same size as `sizeDelta`, so the row's layout keeps the icon
  // at 56 by 56.
  auto* element = icon->gameObject().AddComponent<engine::LayoutElement>();
  element->preferredWidth(S::ControlIconSize.x);
  element->preferredHeight(S::ControlIconSize.y);
  // The icon shows once a caller gives it a sprite.
  icon->gameObject().SetActive(false);
  control->_label = AddLabel(rect->gameObject(), "Value", S::ControlFontSize, S::TextColor, 0);
  return control;
}

// The shade over the screen and the panel in its middle; returns the panel.
engine::RectTransform* AddFrame(engine::GameObject& root) {
  root.AddComponent<engine::RectTransform>()->Stretch();
  // A hit on the shade carries the root's name and not the panel's, which is how a CustomPopup
  // tells a tap outside from one inside.
  root.AddComponent<engine::Image>()->color(S::ShadeColor);
  engine::RectTransform* panel = engine::RectTransform::Create(std::string(S::PanelName), &root);
  panel->sizeDelta(S::PanelSize);
  panel->gameObject().AddComponent<engine::Image>()->color(S::PanelColor);
  auto* column = panel->gameObject().AddComponent<engine::VerticalLayoutGroup>();
  // Padding leaves 760 - 2 * 40 = 680 units of height. The standard rows take 90 + 240 + 70 + 110
  // = 510 and their three gaps 72, 582 in all, so a new row has 98 left, its own gap included.
  column->padding({S::PanelPadding, S::PanelPadding, S::PanelPadding, S::PanelPadding});
  column->spacing(S::PanelSpacing);
  column->childAlignment(engine::TextAnchor::MiddleCenter);
  column->childForceExpandHeight(false);
  return panel;
}

void AddAnimation(engine::GameObject& root, engine::RectTransform* panel) {
  auto* animation = root.AddComponent<AnimatedPopup>();
  // The manager's close handler relies on this setting: without it, a popup closed by its own
  // button would be hidden but not destroyed. RemovePopup sets it by itself.
  animation->destroyAfterHide = true;
  animation->panel = panel;
}

// Fills the control handles of a popup component that the caller has already put on `root`. Rows
// appear in the order they are created, so moving a block here moves it on screen.
void WireControls(engine::GameObject& root, BasePopup& popup) {
  engine::RectTransform* panel = AddFrame(root);
  engine::GameObject& body = panel->gameObject();
  auto& c = popup._basePopupControls;
  c.title = AddLabel(body, S::TitleName, S::TitleFontSize, S::TitleColor, S::TitleHeight);
  c.title->bold(true);
  ShrinkToFit(*c.title, S::TitleMinFontSize);
  // The object's name stands as the title until a caller sets one.
  c.title->text(root.name());
  c.textField = AddLabel(body, S::TextName, S::TextFontSize, S::TextColor, S::TextHeight);
  ShrinkToFit(*c.textField, S::TextMinFontSize);

  engine::RectTransform* controls = AddRow(body, S::ControlsHolder, S::ControlsHeight);
  for (int i = 0; i < S::ControlCount; ++i) c.controls.emplace_back(AddControl(controls->gameObject(), i));

  engine::RectTransform* buttons = AddRow(body, S::ButtonsHolder, S::ButtonsHeight);
  c.yesButton = AddButton(buttons->gameObject(), S::YesName, S::YesColor, S::YesKey);
  // Shares the yes button's text key and starts inactive, so the row opens with one yes and one no
  // button.
  c.yesButtonAlt = AddButton(buttons->gameObject(), S::YesAltName, S::YesAltColor, S::YesKey);
  c.yesButtonAlt->gameObject().SetActive(false);
  c.noButton = AddButton(buttons->gameObject(), S::NoName, S::NoColor, S::NoKey);
  // SetHolderVisibility finds these by object name, so a new row that callers should be able to
  // hide must be listed here too.
  c.holders = {controls, buttons};
  AddAnimation(root, panel);
}

}  // namespace

namespace {

// The types whose template is the placeholder registered below.
std::set<PopupType>& Placeholders() {
  // Created on the first call, so a registration that runs during static initialisation already
  // finds the set.
  static std::set<PopupType> types;
  return types;
}

}  // namespace

void RegisterPopupTemplate(PopupType type, engine::TemplateBuilder builder) {
  if (type == PopupType::None) return;
  engine::Resources::RegisterTemplate(PopupTemplatePath(type), std::move(builder));
  // Any registration clears the placeholder mark, including the one made by
  // RegisterPopupPlaceholders, which sets it again afterwards.
  Placeholders().erase(type);
}

void RegisterPopupPlaceholders() {
  for (const auto& entry : kPopupTypeNames) {
    // Types that have a template are skipped, so a second call changes neither the templates nor
    // the marks.
    if (entry.Value == PopupType::None || engine::Resources::HasTemplate(PopupTemplatePath(entry.Value))) continue;
    engine::TemplateBuilder builder = BuildStandardPopup;
    for (const PlaceholderRow& row : kPlaceholderRows) {
      if (row.type == entry.Value) builder = row.builder;
    }
    RegisterPopupTemplate(entry.Value, std::move(builder));
    // Has to follow the registration, which erases the type from the set.
    Placeholders().insert(entry.Value);
  }
}

bool IsPopupPlaceholder(PopupType type) { return Placeholders().count(type) != 0; }

void BuildStandardPopup(engine::GameObject& root) { WireControls(root, *root.AddComponent<BasePopup>()); }

void WireStandardPopup(engine::GameObject& root, BasePopup& popup) { WireControls(root, popup); }

void BuildTapOutsidePopup(engine::GameObject& root) { WireControls(root, *root.AddComponent<CustomPopup>()); }

// Binds the buttons straight to OnApply and OnClose, as this class has no control handles to fill.
// There is no text or counter row, and the class throws for the setters that would fill them.
void BuildSelfDrawnPopup(engine::GameObject& root) {
  auto* popup = root.AddComponent<CustomBasePopup>();
  engine::RectTransform* panel = AddFrame(root);
  engine::GameObject& body = panel->gameObject();
  engine::Label* title = AddLabel(body, S::TitleName, S::TitleFontSize, S::TitleColor, S::TitleHeight);
  title->bold(true);
  ShrinkToFit(*title, S::TitleMinFontSize);
  title->text(root.name());
  engine::RectTransform* buttons = AddRow(body, S::ButtonsHolder, S::ButtonsHeight);
  // The listeners hold a handle and not the raw pointer, so a click that arrives after the popup
  // is gone does nothing.
  const engine::Handle<CustomBasePopup> self(popup);
  AddButton(buttons->gameObject(), S::YesName, S::YesColor, S::YesKey)->onClick().AddListener([self] {
    if (self) self->OnApply();
  });
  AddButton(buttons->gameObject(), S::NoName, S::NoColor, S::NoKey)->onClick().AddListener([self] {
    if (self) self->OnClose();
  });
  AddAnimation(root, panel);
}

}  // namespace Tamvire::Game::Popups
