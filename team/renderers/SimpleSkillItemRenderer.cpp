/*
 * Three SetData overloads fill the same title, total and icon from different records. They differ
 * in how the total is written: plain for a player's skill, with a plus sign for a trainer's bonus,
 * and by kind of skill for a president's. The icon always goes through SetIcon.
 */
#include "team/renderers/SimpleSkillItemRenderer.h"

#include <cmath>
#include <string>

#include "data/json/EnumTable.h"
#include "engine/core/GameObject.h"
#include "engine/text/TextFormat.h"
#include "shell/settings/GameSettings.h"
#include "toolkit/locale/LocaleManager.h"

namespace Tamvire::Game::Views::Renderers {

namespace {

using ZRTools::Localization::LocaleManager;

std::string Title(SimpleSkillItemRenderer::Skills skill) {
  return LocaleManager::Instance().GetText("jqw.skills." + data::json::EnumToString(skill));
}

}  // namespace

void SimpleSkillItemRenderer::SetData(const JQW::Application::Managers::DTOs::SkillDto& skill, bool isProfile) {
  // A record without a type is drawn as the enum's zero value, in both title and icon.
  const Skills type = skill.Type.value_or(Skills{});
  if (_title) _title->text(Title(type));
  if (_total) _total->text(engine::TextFormat::ToString(skill.TotalPoints.value_or(0), "f0"));
  // Only this overload touches the profile mark.
  if (_profSkill) _profSkill->SetActive(isProfile);
  SetIcon(type);
}

void SimpleSkillItemRenderer::SetData(const JQW::Application::Managers::DTOs::TrainerBonusDto& bonus) {
  if (_title) _title->text(Title(bonus.Type));
  if (_total) _total->text(engine::TextFormat::Format("+{0:F0}", bonus.TotalPoints()).text);
  SetIcon(bonus.Type);
}

void SimpleSkillItemRenderer::SetData(double bonus, Skills skill) {
  if (_title) _title->text(LocaleManager::Instance().GetText("jqw.president." + data::json::EnumToString(skill)));
  if (_total) {
    // Physical form is a percentage with at most one decimal, so 2.5 reads "+2.5%" and 3 reads
    // "+3%".
    if (skill == Skills::PhysicalForm) {
      _total->text(engine::TextFormat::Format("+{0:0.#}%", bonus).text);
    } else if (skill == Skills::EnergyRecovery) {
      // An explicit rounding step: halves go to the even neighbour.
      const auto perHour = static_cast<long long>(std::nearbyint(bonus));
      // Under the default rounding mode 2.5 arrives here as 2 and 3.5 as 4.
      _total->text(LocaleManager::Instance().GetText("game.common.perhour", {perHour}));
    } else {
      _total->text(engine::TextFormat::Format("+{0:F0}", bonus).text);
    }
  }
  SetIcon(skill);
}

void SimpleSkillItemRenderer::SetIcon(Skills skill) {
  if (!_icon) return;
  Settings::IGameSettings* settings = Settings::GameSettings::Instance();
  // Without settings the sprite is cleared, so no icon of an earlier skill remains.
  _icon->sprite(settings != nullptr ? settings->GetIconSkill(skill, false) : nullptr);
}

}  // namespace Tamvire::Game::Views::Renderers
