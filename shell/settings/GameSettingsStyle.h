#pragma once

#include <array>
#include <string_view>

#include "engine/ui/UiMaterial.h"

namespace Tamvire::Game::Settings {

// The sprite and asset names of the game settings. Every picture is loaded
// through engine::Resources::LoadSprite, so a missing file draws as a
// placeholder of the registered size.
struct GameSettingsStyle {
  static constexpr std::string_view GoldIcon = "Icons/gold";
  static constexpr std::string_view MoneyIcon = "Icons/money";
  static constexpr std::string_view ExpIcon = "Icons/exp";
  static constexpr std::string_view GoalsIcon = "Icons/goals";
  static constexpr std::string_view EffectiveIcon = "Icons/effective";
  static constexpr std::string_view CompetitionExpIcon = "Icons/competition_exp";
  static constexpr std::string_view CompetitionGoalsIcon = "Icons/competition_goals";
  static constexpr std::string_view CompetitionEffectiveIcon = "Icons/competition_effective";
  static constexpr std::string_view CompetitionMoneyIcon = "Icons/competition_money";
  static constexpr std::string_view EnergyIcon = "Icons/energy";
  static constexpr std::string_view FansIcon = "Icons/fans";

  // Consumable frames in rarity order: Green, Blue, Yellow, Violet,
  // Platinum, Excellence, level 15, empty, empty echelon slot.
  static constexpr std::array<std::string_view, 9> ConsumableFrames = {
      "Frames/green", "Frames/blue", "Frames/yellow", "Frames/violet",         "Frames/platinum",
      "Frames/excellence", "Frames/lvl15", "Frames/empty", "Frames/empty_echelone"};
  static constexpr std::array<std::string_view, 4> Logos = {"Logos/logo_0", "Logos/logo_1", "Logos/logo_2",
                                                            "Logos/logo_3"};
  static constexpr std::array<std::string_view, 3> EquipmentRanks = {"Equipment/rank_1", "Equipment/rank_2",
                                                                     "Equipment/rank_3"};
  static constexpr std::array<std::string_view, 3> RoomIcons = {"Rooms/room_0", "Rooms/room_1", "Rooms/room_2"};
  static constexpr std::array<std::string_view, 4> ClubEventIcons = {"ClubEvents/attack", "ClubEvents/common",
                                                                     "ClubEvents/deffence", "ClubEvents/gather"};
  static constexpr std::string_view PlayerBackground = "Faces/background_player_";
  static constexpr std::string_view StaffBackground = "Faces/background_staff_";

  static constexpr std::string_view EqpCaptionPrefab = "EqpCaption";
  static constexpr std::string_view EqpCaptionPrefabPopup = "EqpCaptionPopup";
  static constexpr std::string_view PlayerRendererPrefab = "PlayerRenderer";
  // The engine's shaders: the renderer draws these two.
  static constexpr std::string_view HsvShader = engine::UiMaterial::kHueSaturationShader;
  static constexpr std::string_view BuildingUpgradeMaterial = "buildingUpgrade";
  static constexpr std::string_view BlurMaterial = engine::UiMaterial::kBlurShader;
};

}  // namespace Tamvire::Game::Settings
