/*
 * Builds the popup's object tree in code, supplies the row template it fills itself with, and
 * registers both along with an opener. BuildPopup creates the parts and stores them in the popup's
 * handles, which its UpdateData then reads; it also stores the row template's name, by which rows
 * are instantiated later. BuildSkillRow does the same for one row and its SkillItemRenderer.
 * Register has to run before the popup is first opened, since both are found by registration.
 */
#include "team/popups/ChangePointsPlayersPopupTemplate.h"

#include <memory>
#include <string>

#include "data/records/PlayerDto.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "shell/popups/AnimatedPopup.h"
#include "shell/popups/PopupTemplates.h"
#include "shell/popups/PopupsManager.h"
#include "shell/scenes/OpenScreenRegistry.h"
#include "team/popups/ChangePointsPlayersPopup.h"
#include "team/renderers/SkillItemRenderer.h"
#include "team/renderers/TeamTemplateParts.h"
#include "toolkit/locale/UITextLocalizator.h"

namespace Tamvire::Game::Popups {

namespace {

using S = ChangePointsPlayersPopupTemplate;
namespace Parts = Views::Renderers::TemplateParts;

// Positions are measured from the middle of the parent's bottom edge. The label gets its text from
// the localizer, which is given both the label and the key, so no text is set here.
engine::Button* Button(engine::GameObject& parent, std::string_view name, engine::Vector2 position,
                       engine::Color color, std::string_view localeKey) {
  engine::Button* button =
      Parts::TapArea(Parts::Place(parent, std::string(name), {0.5f, 0}, position, S::ButtonSize), color);
  engine::Label* label =
      Parts::Text(Parts::Fill(button->gameObject(), "Label"), S::TextFontSize, engine::TextAnchor::MiddleCenter);
  auto* localizer = label->gameObject().AddComponent<ZRTools::Helpers::UITextLocalizator>();
  localizer->textField = label;
  localizer->locale_key = std::string(localeKey);
  localizer->allCapital = true;
  return button;
}

// Returns an empty string on success, otherwise the reason. A missing popups manager and a popup
// that was not added end in the same message.
std::string OpenForPlayer(const JQW::Application::Managers::DTOs::PlayerDto& player) {
  PopupsManager* popups = PopupsManager::Instance();
  IPopup* popup = popups != nullptr ? popups->AddPopup(PopupType::ChangePointsPlayerPopup) : nullptr;
  if (popup == nullptr) return "the skill point popup did not open";
  // The model takes shared ownership of a record, while `player` is just a reference, so a copy is
  // made for it to hold.
  auto record = std::make_shared<JQW::Application::Managers::DTOs::PlayerDto>(player);
  popup->SetData(std::make_shared<Models::EPS::PlayerTeamModel>(std::move(record)));
  return {};
}

}  // namespace

void ChangePointsPlayersPopupTemplate::BuildSkillRow(engine::GameObject& root) {
  auto* rect = root.AddComponent<engine::RectTransform>();
  rect->sizeDelta(S::RowSize);
  auto* element = root.AddComponent<engine::LayoutElement>();
  // The rows' layout group does not force its children to expand, so the row states the size it
  // wants here.
  element->preferredWidth(S::RowSize.x);
  element->preferredHeight(S::RowSize.y);
  root.AddComponent<engine::Image>()->color(S::RowColor);
  auto* row = root.AddComponent<Views::Renderers::SkillItemRenderer>();
  row->nameLabel = Parts::Text(Parts::Place(root, "Name", {0, 0.5f}, {260, 0}, {480, 80}), S::TextFontSize,
                               engine::TextAnchor::MiddleLeft);
  row->counterLabel = Parts::Text(Parts::Place(root, "Counter", {1, 0.5f}, {-200, 0}, {140, 80}), S::TextFontSize,
                                  engine::TextAnchor::MiddleCenter);
  // Half the width plus 10 sets the button 10 in from the right edge: -90 / 2 - 10 = -55.
  row->addButton = Parts::TapArea(
      Parts::Place(root, "Add", {1, 0.5f}, {-S::AddButtonSize.x / 2 - 10, 0}, S::AddButtonSize), S::AddColor);
  Parts::Text(Parts::Fill(row->addButton->gameObject(), "Label"), S::TitleFontSize, engine::TextAnchor::MiddleCenter)
      ->text("+");
}

void ChangePointsPlayersPopupTemplate::BuildPopup(engine::GameObject& root) {
  auto* popup = root.AddComponent<ChangePointsPlayersPopup>();
  root.AddComponent<engine::RectTransform>()->Stretch();
  root.AddComponent<engine::Image>()->color(S::ShadeColor);
  engine::RectTransform* panel = Parts::Place(root, "Popup", {0.5f, 0.5f}, {0, 0}, S::PanelSize);
  panel->gameObject().AddComponent<engine::Image>()->color(S::PanelColor);
  engine::GameObject& body = panel->gameObject();

  popup->titleText = Parts::Text(Parts::Place(body, "Title", {0.5f, 1}, {0, -60}, {S::PanelSize.x - 100, 80}),
                                 S::TitleFontSize, engine::TextAnchor::MiddleCenter);
  popup->titleText->color(S::TitleColor);

  // The body column: the tutorial hint above the skill rows, padded while
  // the hint shows.
  engine::RectTransform* column = engine::RectTransform::Create("Body", &body);
  column->anchorMin({0, 0});
  column->anchorMax({1, 1});
  // Keeps the column clear of the buttons below and the title above. The buttons reach from 30 to
  // 130, so the bottom inset of 100 + 60 = 160 leaves 30; the title ends 100 below the top and the
  // column starts at 120. Of the panel's 1300 units 1020 remain, enough for eight rows without the
  // hint (8 * 110 + 7 * 8 = 936).
  column->offsetMin({20, S::ButtonSize.y + 60});
  column->offsetMax({-20, -120});
  auto* list = column->gameObject().AddComponent<engine::VerticalLayoutGroup>();
  list->spacing(S::RowSpacing);
  list->childAlignment(engine::TextAnchor::UpperCenter);
  list->childForceExpandHeight(false);
  list->childForceExpandWidth(false);
  popup->tutorList = list;

  engine::RectTransform* hint = engine::RectTransform::Create("Hint", &column->gameObject());
  hint->sizeDelta(S::HintSize);
  auto* hintSize = hint->gameObject().AddComponent<engine::LayoutElement>();
  hintSize->preferredWidth(S::HintSize.x);
  hintSize->preferredHeight(S::HintSize.y);
  popup->distributeHelperTutorial = Parts::Picture(hint, S::HintColor);
  engine::Label* hintText = Parts::Text(Parts::Fill(hint->gameObject(), "Text"), S::TextFontSize,
                                        engine::TextAnchor::MiddleCenter);
  auto* hintKey = hintText->gameObject().AddComponent<ZRTools::Helpers::UITextLocalizator>();
  hintKey->textField = hintText;
  hintKey->locale_key = std::string(S::HintKey);

  engine::RectTransform* points = engine::RectTransform::Create("Points", &column->gameObject());
  auto* rows = points->gameObject().AddComponent<engine::VerticalLayoutGroup>();
  rows->spacing(S::RowSpacing);
  rows->childAlignment(engine::TextAnchor::UpperCenter);
  rows->childForceExpandHeight(false);
  rows->childForceExpandWidth(false);
  auto* pointsSize = points->gameObject().AddComponent<engine::LayoutElement>();
  pointsSize->preferredWidth(S::RowSize.x);
  // The hint asks for a fixed height, and this flexible share lets the rows take what is left of
  // the column.
  pointsSize->flexibleHeight(1);
  popup->pointsContainer = points;
  popup->_pointPrefab = std::string(S::SkillRowTemplate);

  // Half a button plus 20 puts the centres at -180 and 180, which leaves 40 between the two
  // 320-wide buttons.
  const float x = S::ButtonSize.x / 2 + 20;
  const float y = S::ButtonSize.y / 2 + 30;
  popup->_basePopupControls.yesButton = Button(body, "Yes", {-x, y}, S::AddColor, S::YesKey);
  popup->_basePopupControls.noButton = Button(body, "No", {x, y}, S::NoColor, S::NoKey);

  auto* animation = root.AddComponent<AnimatedPopup>();
  animation->destroyAfterHide = true;
  animation->panel = panel;
}

void ChangePointsPlayersPopupTemplate::Register() {
  // The name must equal the one BuildPopup stores in _pointPrefab; both come from
  // SkillRowTemplate.
  engine::Resources::RegisterTemplate(std::string(SkillRowTemplate), BuildSkillRow);
  RegisterPopupTemplate(PopupType::ChangePointsPlayerPopup, BuildPopup);
  OpenScreenRegistry::RegisterWithFixture<JQW::Application::Managers::DTOs::PlayerDto>(
      ScreenName::Popup(PopupType::ChangePointsPlayerPopup), std::string(PlayerFixture), OpenForPlayer);
}

}  // namespace Tamvire::Game::Popups
