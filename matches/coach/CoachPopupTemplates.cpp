/*
 * Builds two coach popups in code, one with a slider per skill and one with a toggle per skill,
 * and registers both with their openers. Each builder adds its popup component, lets Frame make
 * the shared shade, panel, title, buttons and row column, and then fills the column with five rows
 * whose controls go into the popup's fields. The openers take a user's employee record, add the
 * popup through PopupsManager and give it a coach model made by CoachOf.
 */
#include "matches/coach/CoachPopupTemplates.h"

#include <memory>
#include <string>
#include <vector>

#include "data/records/team/UserEmployeeDataModel.h"
#include "engine/core/GameObject.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "matches/coach/CoachPopupsStyle.h"
#include "matches/coach/TacticBonusKeyPopup.h"
#include "matches/coach/TacticBonusSelectorPopup.h"
#include "shell/popups/AnimatedPopup.h"
#include "shell/popups/PopupTemplates.h"
#include "shell/popups/PopupsManager.h"
#include "shell/scenes/OpenScreenRegistry.h"
#include "team/renderers/TeamTemplateParts.h"
#include "toolkit/locale/UITextLocalizator.h"

namespace Tamvire::Game::Popups {

namespace {

using S = CoachPopupsStyle;
using Models::EPS::EmployeeModel;
using Views::Renderers::CoachSkillSliderRenderer;
namespace Parts = Views::Renderers::TemplateParts;
using UserData = BrelloqDraskel::Data::DataModels::UserEmployeeDataModel;

// Returns the label it was given, so the call can wrap the creation of a text and be chained
// further, as Button does.
engine::Label* Localized(engine::Label* label, std::string_view key) {
  auto* localizer = label->gameObject().AddComponent<ZRTools::Helpers::UITextLocalizator>();
  localizer->textField = label;
  localizer->locale_key = std::string(key);
  return label;
}

engine::Button* Button(engine::GameObject& parent, std::string_view name, float x, engine::Color color,
                       std::string_view key) {
  // Anchored to the middle of the panel's bottom edge. Half the height plus 30 as the centre
  // leaves 30 free under the button.
  engine::Button* button = Parts::TapArea(
      Parts::Place(parent, std::string(name), {0.5f, 0}, {x, S::ButtonSize.y / 2 + 30}, S::ButtonSize), color);
  // Localized returns the label, not the localizer, so the component is fetched back from the
  // label's object to set the capitals. It has just been added there, so the lookup finds it.
  Localized(Parts::Text(Parts::Fill(button->gameObject(), "Label"), S::TextFontSize, engine::TextAnchor::MiddleCenter),
            key)
      ->gameObject()
      .GetComponent<ZRTools::Helpers::UITextLocalizator>()
      ->allCapital = true;
  return button;
}

// The shade, the panel "Popup", its title and the column of rows; returns the column.
engine::GameObject& Frame(engine::GameObject& root, BasePopup& popup) {
  // The popup component must already be on the root, since the title and both buttons are written
  // into its _basePopupControls. The returned column is a direct child of the panel, and both
  // builders use column.parent() to place extra lines on the panel, so another object in between
  // would break them.
  root.AddComponent<engine::RectTransform>()->Stretch();
  root.AddComponent<engine::Image>()->color(S::ShadeColor);
  engine::RectTransform* panel = Parts::Place(root, "Popup", {0.5f, 0.5f}, {0, 0}, S::PanelSize);
  panel->gameObject().AddComponent<engine::Image>()->color(S::PanelColor);
  engine::GameObject& body = panel->gameObject();
  popup._basePopupControls.title = Parts::Text(Parts::Place(body, "Title", {0.5f, 1}, {0, -70}, {S::PanelSize.x - 80, 90}),
                                               S::TitleFontSize, engine::TextAnchor::MiddleCenter);
  popup._basePopupControls.title->color(S::TitleColor);
  engine::RectTransform* column = engine::RectTransform::Create("Rows", &body);
  column->anchorMin({0, 0});
  column->anchorMax({1, 1});
  // The buttons reach up to their height plus 30, so the column's lower edge leaves 50 free above
  // them. The 200 at the top clears the title, which ends at 115, and the points line of the
  // selector, which ends at 165.
  column->offsetMin({40, S::ButtonSize.y + 80});
  column->offsetMax({-40, -200});
  auto* list = column->gameObject().AddComponent<engine::VerticalLayoutGroup>();
  list->spacing(S::RowSpacing);
  list->childAlignment(engine::TextAnchor::UpperCenter);
  // Without forced expansion the rows keep their own size and gather at the top, instead of being
  // spread over the column.
  list->childForceExpandHeight(false);
  list->childForceExpandWidth(false);
  // Half a button plus 20 on either side of the middle leaves a gap of 40 between yes and no.
  const float x = S::ButtonSize.x / 2 + 20;
  popup._basePopupControls.yesButton = Button(body, "Yes", -x, S::YesColor, S::YesKey);
  popup._basePopupControls.noButton = Button(body, "No", x, S::NoColor, S::NoKey);
  auto* animation = root.AddComponent<AnimatedPopup>();
  animation->destroyAfterHide = true;
  animation->panel = panel;
  return column->gameObject();
}

engine::GameObject& Row(engine::GameObject& column, std::string_view name, std::string_view key) {
  engine::RectTransform* rect = engine::RectTransform::Create(std::string(name), &column);
  rect->sizeDelta(S::RowSize);
  // The layout element reports the row's size to the column's layout group. Without it the group
  // would have no preferred size from this row to reckon with.
  auto* element = rect->gameObject().AddComponent<engine::LayoutElement>();
  element->preferredWidth(S::RowSize.x);
  element->preferredHeight(S::RowSize.y);
  rect->gameObject().AddComponent<engine::Image>()->color(S::RowColor);
  Localized(Parts::Text(Parts::Place(rect->gameObject(), "Caption", {0, 1}, {180, -35}, {340, 50}), S::TextFontSize,
                        engine::TextAnchor::MiddleLeft),
            key);
  return rect->gameObject();
}

CoachSkillSliderRenderer* SliderRow(engine::GameObject& column, std::string_view name, std::string_view key) {
  engine::GameObject& row = Row(column, name, key);
  auto* slider = row.AddComponent<CoachSkillSliderRenderer>();
  // The track's centre lies half its width plus 30 from the row's left edge, so the track itself
  // starts at 30 whatever its size.
  engine::RectTransform* track = Parts::Place(row, "Track", {0, 0}, {30 + S::TrackSize.x / 2, 45}, S::TrackSize);
  engine::Image* back = Parts::Picture(track, S::TrackColor);
  // The track's background has to catch the pointer, because it is the graphic the slider reacts
  // through.
  back->raycastTarget(true);
  engine::Image* fill = Parts::Picture(Parts::Fill(track->gameObject(), "Fill"), S::FillColor);
  fill->type(engine::Image::Type::Filled);
  fill->fillMethod(engine::Image::FillMethod::Horizontal);
  auto* control = track->gameObject().AddComponent<engine::Slider>();
  control->targetGraphic(back);
  engine::RectTransform* handle = engine::RectTransform::Create("Handle", &track->gameObject());
  handle->sizeDelta(S::HandleSize);
  Parts::Picture(handle, S::HandleColor);
  control->handleRect(handle);
  // The engine slider is given the handle but not the fill. The fill image goes to the skill
  // renderer, which also holds the slider, so keeping the bar in step with the value is up to that
  // renderer.
  slider->_slider = control;
  slider->_fill = fill;
  slider->_value = Parts::Text(Parts::Place(row, "Value", {1, 0}, {-150, 45}, S::ValueSize), S::TitleFontSize,
                               engine::TextAnchor::MiddleCenter);
  slider->_keySkill = Parts::Mark(row, "KeySkill", {1, 1}, S::KeyMarkSize, S::KeyColor);
  return slider;
}

engine::Toggle* ToggleRow(engine::GameObject& column, std::string_view name, std::string_view key) {
  engine::GameObject& row = Row(column, name, key);
  // Anchored to the middle of the row's right edge; moving it left by half its width plus 30
  // leaves a margin of 30.
  engine::RectTransform* rect = Parts::Place(row, "Toggle", {1, 0.5f}, {-S::ToggleSize.x / 2 - 30, 0}, S::ToggleSize);
  engine::Image* box = Parts::Picture(rect, S::ToggleColor);
  box->raycastTarget(true);
  auto* toggle = rect->gameObject().AddComponent<engine::Toggle>();
  toggle->targetGraphic(box);
  // The check mark is registered as the toggle's graphic, so the toggle itself shows and hides it
  // with its state. The box below it stays visible and takes the taps.
  toggle->graphic(Parts::Picture(Parts::Fill(rect->gameObject(), "Check"), S::CheckColor));
  return toggle;
}

// The coach the stand-in's record describes, with its catalogue and levels.
std::shared_ptr<EmployeeModel> CoachOf(const UserData& record) {
  // The record is copied into shared ownership because the model receives it and may outlive the
  // caller's reference.
  auto data = std::make_shared<UserData>(record);
  std::vector<EmployeeModel::LevelInfo> levels;
  // Both the employee and its levels may be absent. The model then gets an empty level list, and
  // the employee is passed on as it is, even when null.
  if (data->Employee && data->Employee->Levels) levels = *data->Employee->Levels;
  return std::make_shared<EmployeeModel>(data->Employee, levels, data);
}

std::string OpenSelector(const UserData& record) {
  PopupsManager* popups = PopupsManager::Instance();
  IPopup* popup = popups != nullptr ? popups->AddPopup(PopupType::ViewTacticBonusPopup) : nullptr;
  // A dynamic_cast of a null pointer gives null, so this one check covers a missing manager, a
  // popup that was not added and a popup of another type. The returned text is the error; an empty
  // string means success.
  auto* selector = dynamic_cast<TacticBonusSelectorPopup*>(popup);
  if (selector == nullptr) return "the coach bonus view did not open";
  // Set before SetData, so that the flag is already in place when the popup receives the coach.
  selector->HideKeySkillsFlag = true;
  popup->SetData(CoachOf(record));
  return {};
}

std::string OpenKeys(const UserData& record) {
  PopupsManager* popups = PopupsManager::Instance();
  IPopup* popup = popups != nullptr ? popups->AddPopup(PopupType::ChangeTacticBonusKeyPopup) : nullptr;
  // The cast serves just as a check that the right template was built; the data then goes through
  // the common popup interface.
  if (dynamic_cast<TacticBonusKeyPopup*>(popup) == nullptr) return "the key skill popup did not open";
  popup->SetData(CoachOf(record));
  return {};
}

}  // namespace

void CoachPopupTemplates::BuildSelector(engine::GameObject& root) {
  // The component comes first because Frame writes into it.
  auto* popup = root.AddComponent<TacticBonusSelectorPopup>();
  engine::GameObject& column = Frame(root, *popup);
  engine::GameObject* panel = column.parent();
  // The line is 50 high and centred at -140, so it fits between the title's end at -115 and the
  // top of the rows at -200.
  engine::RectTransform* left = Parts::Place(*panel, "AvailablePoints", {0.5f, 1}, {0, -140}, {S::PanelSize.x - 80, 50});
  Localized(Parts::Text(left, S::TextFontSize, engine::TextAnchor::MiddleCenter), S::PointsLeftKey);
  popup->_availablePoints = &left->gameObject();
  // The layout group stacks children in the order they are made, so the order of these calls is
  // the order on screen. Name and key of a row share one index and must be changed together.
  popup->_train = SliderRow(column, S::RowNames[0], S::RowKeys[0]);
  popup->_motivation = SliderRow(column, S::RowNames[1], S::RowKeys[1]);
  popup->_attack = SliderRow(column, S::RowNames[2], S::RowKeys[2]);
  popup->_defense = SliderRow(column, S::RowNames[3], S::RowKeys[3]);
  popup->_goalkeeper = SliderRow(column, S::RowNames[4], S::RowKeys[4]);
}

void CoachPopupTemplates::BuildKeyPopup(engine::GameObject& root) {
  auto* popup = root.AddComponent<TacticBonusKeyPopup>();
  engine::GameObject& column = Frame(root, *popup);
  // The title gets a fixed key here, while BuildSelector leaves its title without a localizer.
  Localized(popup->_basePopupControls.title.Get(), S::KeysTitleKey);
  engine::GameObject* panel = column.parent();
  engine::RectTransform* price = Parts::Place(*panel, "Price", {0.5f, 0}, {0, S::ButtonSize.y + 60}, {S::PanelSize.x - 80, 50});
  Localized(Parts::Text(price, S::TextFontSize, engine::TextAnchor::MiddleCenter), S::PriceKey);
  popup->_price = &price->gameObject();
  // The same names and keys as in the selector, in the same order, so a skill has one caption and
  // one place in both popups.
  popup->_train = ToggleRow(column, S::RowNames[0], S::RowKeys[0]);
  popup->_motivation = ToggleRow(column, S::RowNames[1], S::RowKeys[1]);
  popup->_attack = ToggleRow(column, S::RowNames[2], S::RowKeys[2]);
  popup->_defense = ToggleRow(column, S::RowNames[3], S::RowKeys[3]);
  popup->_goalkeeper = ToggleRow(column, S::RowNames[4], S::RowKeys[4]);
}

void CoachPopupTemplates::Register() {
  // The openers ask PopupsManager for these same types, so each builder must be registered under
  // the type its opener adds.
  RegisterPopupTemplate(PopupType::ViewTacticBonusPopup, BuildSelector);
  RegisterPopupTemplate(PopupType::ChangeTacticBonusKeyPopup, BuildKeyPopup);
  // Both screens start from the same coach fixture, since both openers take the same kind of
  // record.
  OpenScreenRegistry::RegisterWithFixture<UserData>(ScreenName::Popup(PopupType::ViewTacticBonusPopup),
                                                    std::string(S::CoachFixture), OpenSelector);
  OpenScreenRegistry::RegisterWithFixture<UserData>(ScreenName::Popup(PopupType::ChangeTacticBonusKeyPopup),
                                                    std::string(S::CoachFixture), OpenKeys);
}

}  // namespace Tamvire::Game::Popups
