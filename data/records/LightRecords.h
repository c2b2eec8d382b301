/*
 * Holds compact records for players, trainers and presidents, and a separate one for the players
 * of another club. Each record pairs its members with JSON keys in JsonFields, and that table
 * alone ties a member to its key, so members can be renamed freely but keys cannot. Keys have
 * meaning only within their own record: "q" is StaticId for a player, Rarity for a trainer or
 * president, and Id for another club's player. Optional members keep an absent value apart from a
 * real zero.
 */
#pragma once

#include <optional>
#include <vector>

#include "data/enums/DomainEnums.h"
#include "data/json/Fields.h"
#include "data/records/PlayerParts.h"
#include "data/records/RecordSupport.h"
#include "engine/types/Guid.h"

// The compact squad form inside the club record. `Face` is the packed face
// code that the full records unpack when they are built.
namespace Network::Data::ResultModels::Dtos::Light {

namespace DomainEnums = JQW::Domain::Models::Enums;

// Carries the player's regular place, city places and 3x3 place side by side, each with its own
// optional slot, so one player can hold several at once.
struct LightPlayerDto {
  int StaticId = 0;
  DomainEnums::State State{};
  std::optional<double> Rating;
  double Courage = 0;
  std::optional<double> FootballPower;
  std::optional<double> SellPrice;
  // Total points of the skill PhysicalForm.
  std::optional<double> PhysFormTotalPoints;
  bool IsSeason = false;
  std::optional<double> CaptainExp;
  std::optional<int> CaptainLevel;
  // A shared list can be null as well as empty, so test the pointer before reading the points.
  SharedList<int> CaptainPoints;
  std::optional<int> CityEchelon;
  std::optional<int> CitySlot;
  std::optional<int> CityOlympSlot;
  std::optional<double> CityOlympFootballPower;
  // Separate from State above: the 3x3 formation has its own state, slot and power.
  DomainEnums::State PlayerFormationStateS3x3{};
  std::optional<int> Season3x3Slot;
  // Not optional, unlike FootballPower, so a missing 3x3 power cannot be told from 0.
  double FootballPower3X3 = 0;
  engine::Guid Id;
  DomainEnums::Rarity Rarity{};
  std::optional<bool> IsPlaceholder;
  DomainEnums::Role Role{};
  std::optional<int> Slot;
  std::optional<int> PlatinumStudy;
  // One integer for the whole face, whereas LightEnemyPlayerDto has seven separate parts.
  int Face = 0;

  static constexpr auto JsonFields() {
    using namespace data::json;
    using T = LightPlayerDto;
    // The order here differs from a plain alphabet, so check the whole table before adding a key:
    // "m" and "qq" are already taken.
    return Fields(Field<&T::StaticId>("q"), Field<&T::State>("w"), Field<&T::Rating>("e"),
                  Field<&T::Courage>("r"), Field<&T::FootballPower>("t"), Field<&T::SellPrice>("y"),
                  Field<&T::PhysFormTotalPoints>("u"), Field<&T::IsSeason>("i"), Field<&T::CaptainExp>("o"),
                  Field<&T::CaptainLevel>("p"), Field<&T::CaptainPoints>("a"), Field<&T::CityEchelon>("s"),
                  Field<&T::CitySlot>("d"), Field<&T::CityOlympSlot>("f"),
                  Field<&T::CityOlympFootballPower>("g"), Field<&T::PlayerFormationStateS3x3>("h"),
                  Field<&T::Season3x3Slot>("j"), Field<&T::FootballPower3X3>("k"), Field<&T::Id>("Id"),
                  Field<&T::Rarity>("l"), Field<&T::IsPlaceholder>("z"), Field<&T::Role>("x"),
                  Field<&T::Slot>("c"), Field<&T::PlatinumStudy>("m"), Field<&T::Face>("qq"));
  }
};

// The keys of the first eight fields, Id to MediaPower, agree with those of LightPresidentDto.
// After that they part: "o" is SellPrice here but AttendanceBonus there.
struct LightTrainerDto {
  engine::Guid Id;
  DomainEnums::Rarity Rarity{};
  DomainEnums::Role Role{};
  std::optional<int> Slot;
  std::optional<int> PlatinumStudy;
  int StaticId = 0;
  DomainEnums::State State{};
  double MediaPower = 0;
  std::optional<double> SellPrice;
  // Trainer bonuses are a list of records, while a president has a fixed member for each bonus.
  SharedList<JQW::Application::Managers::DTOs::TrainerBonusDto> Bonuses;
  int Face = 0;

  static constexpr auto JsonFields() {
    using namespace data::json;
    using T = LightTrainerDto;
    return Fields(Field<&T::Id>("Id"), Field<&T::Rarity>("q"), Field<&T::Role>("e"), Field<&T::Slot>("r"),
                  Field<&T::PlatinumStudy>("t"), Field<&T::StaticId>("y"), Field<&T::State>("u"),
                  Field<&T::MediaPower>("i"), Field<&T::SellPrice>("o"), Field<&T::Bonuses>("a"),
                  Field<&T::Face>("p"));
  }
};

// Has the same identity and slot members as LightTrainerDto, but the two tables are not
// interchangeable: "p" is Face for a trainer and EnergyRecoveryBonus here.
struct LightPresidentDto {
  engine::Guid Id;
  DomainEnums::Rarity Rarity{};
  DomainEnums::Role Role{};
  std::optional<int> Slot;
  std::optional<int> PlatinumStudy;
  int StaticId = 0;
  DomainEnums::State State{};
  double MediaPower = 0;
  // Starts at 0 and cannot be absent, unlike the two recovery bonuses below.
  double AttendanceBonus = 0;
  std::optional<double> EnergyRecoveryBonus;
  std::optional<double> PlatinumRecoveryBonus;
  std::optional<double> SellPrice;
  int Face = 0;

  static constexpr auto JsonFields() {
    using namespace data::json;
    using T = LightPresidentDto;
    return Fields(Field<&T::Id>("Id"), Field<&T::Rarity>("q"), Field<&T::Role>("e"), Field<&T::Slot>("r"),
                  Field<&T::PlatinumStudy>("t"), Field<&T::StaticId>("y"), Field<&T::State>("u"),
                  Field<&T::MediaPower>("i"), Field<&T::AttendanceBonus>("o"),
                  Field<&T::EnergyRecoveryBonus>("p"), Field<&T::PlatinumRecoveryBonus>("a"),
                  Field<&T::SellPrice>("s"), Field<&T::Face>("d"));
  }
};

}  // namespace Network::Data::ResultModels::Dtos::Light

namespace Network::Data::ResultModels::Dtos {

// A player of another club, with the face already unpacked.
struct LightEnemyPlayerDto {
  engine::Guid Id;
  JQW::Domain::Models::Enums::Rarity Rarity{};
  JQW::Domain::Models::Enums::Role Role{};
  std::optional<int> Slot;
  // A plain number here but optional in LightPlayerDto, so code that moves a value across must
  // choose a number for an absent power.
  double FootballPower = 0;
  std::optional<int> CaptainLevel;
  std::optional<double> Rating;
  std::optional<int> PlatinumStudy;
  // The seven face parts are independent numbers, each with its own key in the table below.
  int FaceOval = 0;
  int FaceLips = 0;
  int FaceHair = 0;
  int FaceBeard = 0;
  int FaceEyes = 0;
  int FaceNose = 0;
  int FaceColor = 0;

  static constexpr auto JsonFields() {
    using namespace data::json;
    using T = LightEnemyPlayerDto;
    return Fields(Field<&T::Id>("q"), Field<&T::Rarity>("w"), Field<&T::Role>("e"), Field<&T::Slot>("r"),
                  Field<&T::FootballPower>("t"), Field<&T::CaptainLevel>("y"), Field<&T::Rating>("h"),
                  Field<&T::PlatinumStudy>("u"), Field<&T::FaceOval>("z"), Field<&T::FaceLips>("x"),
                  Field<&T::FaceHair>("c"), Field<&T::FaceBeard>("v"), Field<&T::FaceEyes>("b"),
                  Field<&T::FaceNose>("n"), Field<&T::FaceColor>("m"));
  }
};

}  // namespace Network::Data::ResultModels::Dtos
