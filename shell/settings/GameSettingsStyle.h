#pragma once

#include <array>
#include <string_view>

#include "engine/ui/Color.h"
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
  // Face layers: each entry of a layer's table is a sprite "<layer>_<n>"
  // drawn from the layer's one file (scripts/make-placeholder-faces).
  static constexpr std::string_view FaceBasePlayer = "Faces/base_player";
  static constexpr std::string_view FaceBaseStaff = "Faces/base_staff";
  static constexpr std::string_view FaceBaseExcellence = "Faces/base_excellence";
  static constexpr std::string_view FaceOval = "Faces/oval";
  static constexpr std::string_view FaceHair = "Faces/hair";
  static constexpr std::string_view FaceHairLong = "Faces/hair_long";
  static constexpr std::string_view FaceEyes = "Faces/eyes";
  static constexpr std::string_view FaceNose = "Faces/nose";
  static constexpr std::string_view FaceBeard = "Faces/beard";
  static constexpr std::string_view FaceLips = "Faces/lips";
  // Table sizes: every value the packed face code can carry.
  static constexpr int FaceBases = 16;
  static constexpr int HairStyles = 31;
  static constexpr int Beards = 15;
  static constexpr int PartVariants = 32;
  static constexpr int Ovals = 16;
  // Every third hair style has no long layer.
  static constexpr int ShortHairEvery = 3;
  static constexpr std::array<engine::Color, 8> HairColors = {{{0.10f, 0.07f, 0.05f, 1},
                                                               {0.35f, 0.20f, 0.10f, 1},
                                                               {0.60f, 0.40f, 0.20f, 1},
                                                               {0.90f, 0.80f, 0.45f, 1},
                                                               {0.70f, 0.25f, 0.10f, 1},
                                                               {0.55f, 0.55f, 0.55f, 1},
                                                               {0.95f, 0.95f, 0.95f, 1},
                                                               {0.20f, 0.20f, 0.45f, 1}}};
  // None and Own, Suitable, Unsuitable, Reserve.
  static constexpr std::array<engine::Color, 4> RoleStateColors = {
      {{1, 1, 1, 1}, {0.21f, 0.87f, 0.27f, 1}, {0.95f, 0.25f, 0.2f, 1}, {0.5f, 0.5f, 0.5f, 1}}};

  static constexpr std::string_view EqpCaptionPrefab = "EqpCaption";
  static constexpr std::string_view EqpCaptionPrefabPopup = "EqpCaptionPopup";
  static constexpr std::string_view PlayerRendererPrefab = "PlayerRenderer";
  // The engine's shaders: the renderer draws these two.
  static constexpr std::string_view HsvShader = engine::UiMaterial::kHueSaturationShader;
  static constexpr std::string_view BuildingUpgradeMaterial = "buildingUpgrade";
  static constexpr std::string_view BlurMaterial = engine::UiMaterial::kBlurShader;
};

}  // namespace Tamvire::Game::Settings
