/*
 * Picks instruction pictures out of an equipment kind's authored lists, with null for any index
 * outside them.
 */
#include "shell/settings/EquipmentSettingsData.h"

namespace Tamvire::Game::Settings {

namespace {

EquipmentSettingsInfo::Image At(const std::vector<EquipmentSettingsInfo::Image>& images, long long index) {
  if (index < 0 || static_cast<std::size_t>(index) >= images.size()) return nullptr;
  return images[static_cast<std::size_t>(index)];
}

}  // namespace

EquipmentSettingsInfo::Image EquipmentSettingsInfo::GetInstructionIcon(int setNum, int rank) const {
  const auto& icons = setNum == 2 ? premiumInstructionIcons : ultraInstructionIcons;
  // Rank 1 reads entry 0; rank 0 becomes -1 and gives null. Widening before the subtraction keeps
  // the lowest int from overflowing.
  return At(icons, static_cast<long long>(rank) - 1);
}

EquipmentSettingsInfo::Image EquipmentSettingsInfo::GetInstructionPreviewIcon(int setNum) const {
  return At(instructionPreviewIcons, setNum);
}

}  // namespace Tamvire::Game::Settings
