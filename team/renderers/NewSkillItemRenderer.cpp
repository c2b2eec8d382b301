#include "team/renderers/NewSkillItemRenderer.h"

#include <string>

#include "data/json/EnumTable.h"
#include "engine/core/GameObject.h"
#include "engine/text/TextFormat.h"
#include "shell/settings/GameSettings.h"
#include "toolkit/locale/LocaleManager.h"

namespace Tamvire::Game::Views::Renderers {

// The skill record carries the total and the academy's share of it; the row
// shows those with the skill's name and icon. The columns of the other
// sources stay hidden: no reply splits the total by them.
void NewSkillItemRenderer::SetData(const JQW::Application::Managers::DTOs::SkillDto& skill,
                                   const Models::EPS::PlayerTeamModel&) {
  const auto type = skill.Type.value_or(JQW::Domain::Models::Enums::Skills{});
  if (_title) {
    _title->text(ZRTools::Localization::LocaleManager::Instance().GetText("jqw.skills." + data::json::EnumToString(type)));
  }
  if (_total) _total->text(engine::TextFormat::ToString(skill.TotalPoints.value_or(0), "f0"));
  if (_academ) _academ->text(engine::TextFormat::Format("+{0:F0}", skill.AcademyBonus.value_or(0)).text);
  for (const auto* hidden : {&_withOtl, &_cards, &_talents, &_equip}) {
    if (*hidden) (*hidden)->gameObject().SetActive(false);
  }
  if (_icon) {
    Settings::IGameSettings* settings = Settings::GameSettings::Instance();
    _icon->sprite(settings != nullptr ? settings->GetIconSkill(type, false) : nullptr);
  }
}

}  // namespace Tamvire::Game::Views::Renderers
