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
  // The instruction icons of the premium and the ultra set, rank 1 first,
  // and the instruction previews by set number.
  std::vector<Image> premiumInstructionIcons;
  std::vector<Image> ultraInstructionIcons;
  std::vector<Image> instructionPreviewIcons;

  // The premium icon of the rank for set 2, the ultra icon for any other
  // set; null for a rank without an icon.
  Image GetInstructionIcon(int setNum, int rank) const;
  // The preview of the set number; null past the list.
  Image GetInstructionPreviewIcon(int setNum) const;
};

// The equipment settings asset: one record per kind and the rank pictures
// (rank 1 first).
struct EquipmentSettingsData {
  std::vector<EquipmentSettingsInfo> equipments;
  std::vector<std::shared_ptr<const engine::Sprite>> Ranks;
};

}  // namespace Tamvire::Game::Settings
