/*
 * Builds a study slot's role label: three pseudo-roles have whole texts, other roles join a common
 * prefix with their own text.
 */
#include "data/records/development/PlatinumStudyMetaModel.h"

#include "data/json/EnumTable.h"
#include "toolkit/locale/LocaleManager.h"

namespace Tamvire::Game::Models::EPS {

std::string PlatinumStudyMetaModel::Slot::GetRoleLocale(DomainEnums::Role typePlayerTeam) const {
  const auto& locale = ZRTools::Localization::LocaleManager::Instance();
  switch (Role) {
    case DomainEnums::Role::StudyPlayer: return locale.GetText("game.eps.study.role.player");
    case DomainEnums::Role::StudyStaff: return locale.GetText("game.eps.study.role.staff");
    case DomainEnums::Role::StudyAny: return locale.GetText("game.eps.study.role.any");
    default: break;
  }
  // StudyAsPlayer is replaced by the studied card's role before the lookup, because the enum name
  // becomes the end of the text key.
  const DomainEnums::Role shown = Role == DomainEnums::Role::StudyAsPlayer ? typePlayerTeam : Role;
  return locale.GetText("jqw.players.ampluaOnly") +
         locale.GetText("jqw.players.state." + data::json::EnumToString(shown));
}

}  // namespace Tamvire::Game::Models::EPS
