#pragma once

#include <memory>
#include <vector>

#include "data/enums/DataEnums.h"
#include "engine/core/Sprite.h"
#include "shell/settings/BaseGameObjectSettingsInfo.h"

namespace Tamvire::Game::Settings {

// The authored texts and pictures of one kind of equipment.
struct EquipmentSettingsInfo : BaseGameObjectSettingsInfo {
  BrelloqDraskel::Data::Enums::EquipmentTypeEnum type{};
};

// The equipment settings asset: one record per kind and the rank pictures
// (rank 1 first).
struct EquipmentSettingsData {
  std::vector<EquipmentSettingsInfo> equipments;
  std::vector<std::shared_ptr<const engine::Sprite>> Ranks;
};

}  // namespace Tamvire::Game::Settings
