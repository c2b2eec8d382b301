/*
 * Declares the scene component that stores the presentation pictures and settings records and
 * answers the IGameSettings look-ups from them. Awake makes the first component the shared
 * instance and fills its lists; callers then use the interface pointer from Instance. The getters
 * read the public lists at call time, so a change to a list shows in the next look-up. Record
 * pointers and string references they return point into this component and must not outlive it.
 */
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "shell/settings/GameIconsList.h"
#include "shell/settings/IGameSettings.h"
#include "shell/settings/LogoIconsSettingsData.h"
#include "shell/settings/PersonalSettingsData.h"

namespace Tamvire::Game::Settings {

// The one holder of the authored presentation assets, on its own object in
// the preload scene. It survives scene changes; a later copy destroys its
// own object. Views reach it through Instance().
class GameSettings final : public engine::Component, public IGameSettings {
 public:
  // Pairs an area action with its picture. Actions numbered 4 to 7 are looked up as 0 to 3, so
  // entries are needed only under the lower numbers.
  struct AreaSprite {
    Models::Area::TypeAreaAction type{};
    Image sprite;
  };

  // Null before the preload scene has made one.
  static IGameSettings* Instance();

  // The assets, filled with the client's own pictures when the component wakes.
  EquipmentSettingsData _equipmentSettings;
  PersonalSettingsData _personalSettings;
  std::vector<AreaSprite> mainPoints;
  std::vector<AreaSprite> enemyPoints;
  // When false, both area look-ups answer null without searching mainPoints or enemyPoints.
  bool hasAreaSprites = true;
  GameIconsList _gameIconsList;
  // When false, both GetIcon overloads answer null, and so do the competition icons. The card,
  // pack and skill look-ups do not read it.
  bool hasIconsList = true;
  LogoIconsSettingsData _logosList;
  PlayerFaceData _playerFaceData;
  bool _blurUI = true;

  const EquipmentSettingsInfo* GetEquipmentData(BrelloqDraskel::Data::Enums::EquipmentTypeEnum type) const override;
  const EmployeeSettingsInfo* GetEmployeeData(BrelloqDraskel::Data::Enums::EmployeeTypeEnum type) const override;
  const std::string& EqpCaptionPrefab() const override { return eqpCaptionPrefab_; }
  const std::string& EqpCaptionPrefabPopup() const override { return eqpCaptionPrefabPopup_; }
  Image GetIcon(IconsEnum type) const override;
  Image GetIcon(int currencyType) const override;
  Image GetIconCard(BrelloqDraskel::Data::Enums::TypePlayerCardEnum type) const override;
  Image GetIconCardLow(BrelloqDraskel::Data::Enums::TypePlayerCardEnum type) const override;
  Image GetIconPackCards(int idPack) const override;
  Image GetIconPackCards(std::string_view code) const override;
  Image GetIconSkill(JQW::Domain::Models::Enums::Skills type, bool small) const override;
  Image GetConsumablesFrame(Rarity rarity) const override;
  Image GetAreaMyPointIcon(Models::Area::TypeAreaAction type) const override;
  Image GetAreaEnemyPointIcon(Models::Area::TypeAreaAction type) const override;
  // Both sizes share one list, so this returns the same picture as GetLogo256.
  Image GetLogo128(int id) const override { return GetLogo256(id, false); }
  Image GetLogo256(int id, bool needMips) const override;
  Image GetIconTextCompetitionType(std::string_view type, std::string& label, bool standard) const override;
  const std::string& HsvShader() const override { return hsvShader_; }
  const std::string& BuildingUpgradeMaterial() const override { return buildingUpgradeMaterial_; }
  bool BlurUI() const override { return _blurUI; }
  const std::string& BlurMaterial() const override { return blurMaterial_; }
  std::string GetRankLocaleKey(BrelloqDraskel::Data::Enums::RankTypeEnum rank) const override;
  Image GetEquipmentRankIcon(int rank) const override;
  Image GetBackground(Rarity rarity, bool isStaff) const override;
  engine::Color GetRoleStateColor(PlayerFaceData::State state) const override;
  Image GetRoomIcon(int num) const override;
  Image GetClubEventIcon(int id) const override;
  const PlayerFaceData& GetFaceData() const override { return _playerFaceData; }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void LoadAssets();

  // Shared by all copies; set in Awake, and cleared in OnDestroy only by the component it points
  // to.
  static inline engine::Handle<GameSettings> instance_;
  // True for a copy that woke while another component was the instance; its OnDestroy then leaves
  // instance_ alone.
  bool duplicate_ = false;
  // These names are empty until LoadAssets copies them from GameSettingsStyle, so a getter called
  // before Awake returns an empty text.
  std::string eqpCaptionPrefab_;
  std::string eqpCaptionPrefabPopup_;
  std::string playerRendererPrefab_;
  std::string hsvShader_;
  std::string buildingUpgradeMaterial_;
  std::string blurMaterial_;
};

}  // namespace Tamvire::Game::Settings
