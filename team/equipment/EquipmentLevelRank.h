#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "shell/settings/IGameSettings.h"
#include "game/team/EquipmentModel.h"

namespace Tamvire::Game::Views::Renderers {

// The level or rank block that every older equipment view shows: a common
// item (no set) shows its level, a set item its rank in the rank's colour
// with the rank's icon; a rank outside the table keeps the plain text colour
// and hides the icon.
struct EquipmentLevelRankParts {
  const engine::Handle<engine::GameObject>& levelHolder;
  const engine::Handle<engine::Label>& levelText;
  const engine::Handle<engine::GameObject>& rankHolder;
  const engine::Handle<engine::Label>& rankText;
  const engine::Handle<engine::Image>& rankIcon;
};

void ShowEquipmentLevelOrRank(const Models::EPS::EquipmentModel& item, const Settings::IGameSettings* settings,
                              const EquipmentLevelRankParts& parts);

}  // namespace Tamvire::Game::Views::Renderers
