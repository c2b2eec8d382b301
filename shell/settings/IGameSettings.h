#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "data/enums/DataEnums.h"
#include "data/enums/DomainEnums.h"
#include "data/models/AreaDataModel.h"
#include "engine/core/Sprite.h"
#include "engine/ui/Color.h"
#include "shell/settings/EmployeeSettingsInfo.h"
#include "shell/settings/EquipmentSettingsData.h"
#include "shell/settings/IconsEnum.h"
#include "shell/settings/PlayerFaceData.h"

namespace Tamvire::Game::Settings {

// Look-up of the authored icons, frames, logos and settings records by game
// value. A look-up that finds nothing answers null (or the empty text).
class IGameSettings {
 public:
  using Image = std::shared_ptr<const engine::Sprite>;
  using Rarity = JQW::Domain::Models::Enums::Rarity;

  virtual ~IGameSettings() = default;

  virtual const EquipmentSettingsInfo* GetEquipmentData(BrelloqDraskel::Data::Enums::EquipmentTypeEnum type) const = 0;
  virtual const EmployeeSettingsInfo* GetEmployeeData(BrelloqDraskel::Data::Enums::EmployeeTypeEnum type) const = 0;
  // Template names for engine::Resources::Instantiate.
  virtual const std::string& EqpCaptionPrefab() const = 0;
  virtual const std::string& EqpCaptionPrefabPopup() const = 0;
  virtual Image GetIcon(IconsEnum type) const = 0;
  // 1: gold, 2: coins; any other currency: null.
  virtual Image GetIcon(int currencyType) const = 0;
  virtual Image GetIconCard(BrelloqDraskel::Data::Enums::TypePlayerCardEnum type) const = 0;
  virtual Image GetIconCardLow(BrelloqDraskel::Data::Enums::TypePlayerCardEnum type) const = 0;
  virtual Image GetIconPackCards(int idPack) const = 0;
  virtual Image GetIconPackCards(std::string_view code) const = 0;
  virtual Image GetIconSkill(JQW::Domain::Models::Enums::Skills type, bool small) const = 0;
  // Throws std::out_of_range naming "rarity" for a rarity without a frame.
  virtual Image GetConsumablesFrame(Rarity rarity) const = 0;
  virtual Image GetAreaMyPointIcon(Models::Area::TypeAreaAction type) const = 0;
  virtual Image GetAreaEnemyPointIcon(Models::Area::TypeAreaAction type) const = 0;
  virtual Image GetLogo128(int id) const = 0;
  virtual Image GetLogo256(int id, bool needMips) const = 0;
  // The icon and the capitalised label of a competition kind; null and the
  // empty label for any other kind.
  virtual Image GetIconTextCompetitionType(std::string_view type, std::string& label, bool standard) const = 0;
  virtual const std::string& HsvShader() const = 0;
  virtual const std::string& BuildingUpgradeMaterial() const = 0;
  virtual bool BlurUI() const = 0;
  virtual const std::string& BlurMaterial() const = 0;
  virtual std::string GetRankLocaleKey(BrelloqDraskel::Data::Enums::RankTypeEnum rank) const = 0;
  // Rank counts from 1; null with a warning outside the list.
  virtual Image GetEquipmentRankIcon(int rank) const = 0;
  virtual Image GetBackground(Rarity rarity, bool isStaff) const = 0;
  virtual engine::Color GetRoleStateColor(PlayerFaceData::State state) const = 0;
  // From 0; null with a warning outside the list.
  virtual Image GetRoomIcon(int num) const = 0;
  // Id counts from 1; null with a warning outside the list.
  virtual Image GetClubEventIcon(int id) const = 0;
  virtual const PlayerFaceData& GetFaceData() const = 0;
};

}  // namespace Tamvire::Game::Settings
