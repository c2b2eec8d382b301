/*
 * Builds the template of an academy skill row in code and fills its copies with skill records.
 * Register ties Build to the template name, Build creates the widgets and stores them in the row's
 * handles, and Awake connects the button. SetData then writes a record into those handles and
 * decides between button and maximum mark. A click ends in OnUpgrade, which passes the row itself
 * on the event bus, so a listener can read the record through Model.
 */
#include "competitions/leagues/AcademySkillItemRenderer.h"

#include <string>

#include "data/json/EnumTable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/text/TextFormat.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "shell/pages/PageWidgets.h"
#include "shell/session/GameData.h"
#include "shell/settings/GameSettings.h"
#include "toolkit/events/EventsManager.h"
#include "toolkit/locale/LocaleManager.h"
#include "toolkit/locale/UITextLocalizator.h"
#include "toolkit/widgets/ScaleAnim.h"

namespace Tamvire::Game::Views::Renderers {

namespace {

using Pages::PageWidgets;
using ZRTools::EventsSystem::EventsManager;
using ZRTools::Localization::LocaleManager;

constexpr float kRowHeight = 68;
constexpr float kFont = 30;
const engine::Color kRow{0.16f, 0.2f, 0.3f, 1.0f};
const engine::Color kText{0.92f, 0.94f, 1.0f, 1.0f};
const engine::Color kDim{0.62f, 0.68f, 0.8f, 1.0f};
const engine::Color kUpgrade{0.2f, 0.55f, 0.3f, 1.0f};

// Places a 60-high child by its left edge, centred vertically. The columns must fit the 960-wide
// row: the icon covers 10 to 70, the skill 110 to 530, the level 540 to 710, and the button or
// maximum mark 725 to 945.
engine::RectTransform* Left(engine::GameObject& parent, std::string name, float x, float width) {
  engine::RectTransform* rect = engine::RectTransform::Create(std::move(name), &parent);
  rect->anchorMin({0, 0.5f});
  rect->anchorMax({0, 0.5f});
  rect->pivot({0, 0.5f});
  rect->sizeDelta({width, 60});
  rect->anchoredPosition({x, 0});
  return rect;
}

void Build(engine::GameObject& root) {
  auto* rect = root.AddComponent<engine::RectTransform>();
  rect->sizeDelta({960, kRowHeight});
  root.AddComponent<engine::Image>()->color(kRow);
  auto* element = root.AddComponent<engine::LayoutElement>();
  element->preferredHeight(kRowHeight);
  element->flexibleHeight(0);
  // Rows appear by growing from nothing.
  auto* anim = root.AddComponent<UIAnim::ScaleAnim>();
  anim->_scaleFrom = {0, 0, 0};
  anim->_scaleTo = {1, 1, 1};
  anim->_resetBeforePlay = true;
  auto* row = root.AddComponent<AcademySkillItemRenderer>();
  engine::RectTransform* icon = Left(root, "Icon", 10, 60);
  row->_icon = icon->gameObject().AddComponent<engine::Image>();
  row->_skill = PageWidgets::AddLabel(Left(root, "Skill", 110, 420)->gameObject(), "Text", "", kFont, kText);
  row->_level = PageWidgets::AddLabel(Left(root, "Level", 540, 170)->gameObject(), "Text", "", kFont, kDim);
  engine::Button* upgrade = PageWidgets::AddButton(root, "Upgrade", "", kFont, kUpgrade, kText);
  auto* upgradeRect = engine::RectTransform::Of(&upgrade->gameObject());
  upgradeRect->anchorMin({0, 0.5f});
  upgradeRect->anchorMax({0, 0.5f});
  upgradeRect->pivot({0, 0.5f});
  upgradeRect->sizeDelta({220, 60});
  upgradeRect->anchoredPosition({725, 0});
  row->_upgradeButton = upgrade;
  // The price is written on the button's own caption. The lookup is not checked, so AddButton has
  // to give the button a child named "Label" that carries a Label component.
  row->_upgradeCost = engine::Handle<engine::Label>(upgrade->gameObject().Find("Label")->GetComponent<engine::Label>());
  // Takes the same place and width as the button; SetData shows one of the two at a time.
  engine::RectTransform* max = Left(root, "Max", 725, 220);
  PageWidgets::AddLabel(max->gameObject(), "Text", "", kFont, kDim)
      ->gameObject()
      .AddComponent<ZRTools::Helpers::UITextLocalizator>()
      ->locale_key = "academy.max";
  row->_maxLabel = &max->gameObject();
}

}  // namespace

void AcademySkillItemRenderer::Register() { engine::Resources::RegisterTemplate(std::string(TemplateName), Build); }

void AcademySkillItemRenderer::Awake() {
  if (_upgradeButton) _upgradeButton->onClick().AddListener([this] { OnUpgrade(); });
}

void AcademySkillItemRenderer::SetData(const AcademySkillDto& skill) {
  // Refresh passes _model itself, so this line may assign the record to itself.
  _model = skill;
  const int level = skill.Level;
  const auto& constants = GameData::GSConstData();
  LocaleManager& locale = LocaleManager::Instance();
  if (_skill) {
    _skill->text(locale.GetText("jqw.skills." + data::json::EnumToString(skill.Skill)) +
                 engine::TextFormat::Format(" +{0:0.#}%", skill.TotalBonusPercent).text);
  }
  if (_level) _level->text(locale.GetText("game.common.level2", {engine::FormatArg(level)}));
  if (_icon) {
    Settings::IGameSettings* settings = Settings::GameSettings::Instance();
    _icon->sprite(settings != nullptr ? settings->GetIconSkill(skill.Skill, false) : nullptr);
  }
  // The price grows with the level being bought: with a factor of 50, a skill at level 2 costs 50
  // * 3 = 150 to raise.
  if (_upgradeCost) _upgradeCost->text(std::to_string(constants.AcademyPriceFactor() * (level + 1)));
  const bool max = level >= constants.AcademyMaxUpgrade();
  if (_maxLabel) _maxLabel->SetActive(max);
  if (_upgradeButton) _upgradeButton->gameObject().SetActive(!max);
}

void AcademySkillItemRenderer::OnUpgrade() {
  // The mark's visibility doubles as the "no more levels" state that SetData left, so no upgrade
  // event leaves a finished row.
  if (_maxLabel && _maxLabel->activeSelf()) return;
  EventsManager::Instance().Call<AcademySkillItemRenderer*>(EvolveSkillEvent, this);
}

}  // namespace Tamvire::Game::Views::Renderers
