/*
 * Shows one skill and turns a tap on the add button into an event carrying that skill. The row
 * never changes its own points.
 */
#include "team/renderers/SkillItemRenderer.h"

#include <cmath>
#include <string>

#include "data/json/EnumTable.h"
#include "toolkit/events/EventsManager.h"
#include "toolkit/locale/LocaleManager.h"

namespace Tamvire::Game::Views::Renderers {

void SkillItemRenderer::SetModel(const JQW::Application::Managers::DTOs::SkillDto& skill) {
  // Later calls are ignored until OnDestroy empties the model, so the counter does not follow a
  // changed skill.
  if (_model) return;
  _model = skill;
  // The skill's name and its points, whole.
  if (nameLabel) {
    nameLabel->text(skill.Type ? ZRTools::Localization::LocaleManager::Instance().GetText(
                                     "jqw.skills." + data::json::EnumToString(*skill.Type))
                               : std::string());
  }
  if (counterLabel) {
    // Points wins whenever it is present, even at 0; TotalPoints only stands in for it. A value of
    // 12.7 prints 12.
    const std::optional<double> points = skill.Points ? skill.Points : skill.TotalPoints;
    counterLabel->text(points ? std::to_string(static_cast<long long>(std::floor(*points))) : std::string());
  }
}

void SkillItemRenderer::Start() {
  if (addButton) addButton->onClick().AddListener([this] { OnAddClick(); });
}

void SkillItemRenderer::OnAddClick() {
  // Before SetModel a tap sends nothing.
  if (_model) ZRTools::EventsSystem::EventsManager::Instance().Call(OnAddPointClickEvent, *_model);
}

void SkillItemRenderer::OnDestroy() {
  if (addButton) addButton->onClick().RemoveAllListeners();
  _model.reset();
}

}  // namespace Tamvire::Game::Views::Renderers
