#pragma once

#include <memory>
#include <optional>

#include "data/enums/DomainEnums.h"
#include "data/json/Fields.h"
#include "data/records/LightRecords.h"
#include "data/records/PlayerParts.h"
#include "data/records/RecordSupport.h"
#include "engine/types/Guid.h"

namespace JQW::Application::Managers::DTOs {

// A hockey player card of a club. Views reach it as a slot player through
// SlotPlayerView. Records built by the reader or from a light record start
// with IsLoaded false; the details of one player are merged in later.
struct PlayerDto {
  engine::Guid Id;
  int StaticId = 0;
  std::optional<int> Slot;
  DomainEnums::State State{};
  double Courage = 0;
  double FootballPower = 0;
  DomainEnums::Rarity Rarity{};
  DomainEnums::Role Role{};
  std::optional<int> PlatinumStudy;
  int Number = 0;
  std::shared_ptr<Network::Data::ResultModels::Dtos::AttendanceDto> Attendance;
  int Season = 0;
  std::optional<int> Tour;
  std::optional<int> TourNumber;
  // The entry only fills an empty place.
  std::optional<bool> IsPlaceholder;
  std::optional<double> Rating;
  std::optional<double> SellPrice;
  bool IsCame = false;
  bool GivenAsMVP = false;
  Network::Data::SharedList<SkillDto> Skills;
  bool IsSeason = false;
  std::optional<double> CaptainExp;
  std::optional<int> CaptainLevel;
  Network::Data::SharedList<int> CaptainPoints;
  DomainEnums::State PlayerFormationStateS3x3{};
  std::optional<int> Season3x3Slot;
  double FootballPower3X3 = 0;
  std::optional<int> CityEchelon;
  std::optional<int> CitySlot;
  std::optional<int> CityOlympSlot;
  std::optional<double> CityOlympFootballPower;
  int FaceOval = 0;
  int FaceLips = 0;
  int FaceHair = 0;
  int FaceBeard = 0;
  int FaceEyes = 0;
  int FaceNose = 0;
  int FaceColor = 0;

  // Raised after the record's members were refreshed.
  Network::Data::RecordEvent EventUpdateData;

  PlayerDto() = default;
  explicit PlayerDto(const Network::Data::ResultModels::Dtos::Light::LightPlayerDto& light);
  explicit PlayerDto(const Network::Data::ResultModels::Dtos::LightEnemyPlayerDto& enemy);
  // The copy that the details of a player arrive in: the listed members, a
  // new skill list, IsLoaded true and the update event raised.
  static PlayerDto CopyOf(const PlayerDto& source);

  void Parse(const PlayerDto& data);
  void Parse(const Network::Data::ResultModels::Dtos::Light::LightPlayerDto& data);
  void SetAsLoaded() { isLoaded_ = true; }

  bool IsLoaded() const { return isLoaded_; }
  bool IsCaptain() const { return CaptainLevel.has_value(); }
  // The total of the first skill that is untyped or has the bit PhysicalForm.
  double MediaPower() const;
  bool IsStuff() const { return false; }

  static constexpr auto JsonFields() {
    using namespace data::json;
    using T = PlayerDto;
    return Fields(
        Field<&T::Id>("Id"), Field<&T::StaticId>("p"), Field<&T::Slot>("t"), Field<&T::State>("a"),
        Field<&T::Courage>("s"), Field<&T::FootballPower>("d"), Field<&T::Rarity>("q"), Field<&T::Role>("r"),
        Field<&T::PlatinumStudy>("y"), Field<&T::Number>("f"), Field<&T::Attendance>("k"),
        Field<&T::Season>("Season"), Field<&T::Tour>("g"), Field<&T::TourNumber>("w"),
        Field<&T::IsPlaceholder>("iph"), Field<&T::Rating>("h"), Field<&T::SellPrice>("j"),
        Field<&T::IsCame>("z"), Field<&T::GivenAsMVP>("x"), Field<&T::Skills>("l"), Field<&T::IsSeason>("is"),
        Field<&T::CaptainExp>("ce"), Field<&T::CaptainLevel>("cl"), Field<&T::CaptainPoints>("cp"),
        Field<&T::PlayerFormationStateS3x3>("x3f"), Field<&T::Season3x3Slot>("x3s"),
        Field<&T::FootballPower3X3>("x3p"), Field<&T::CityEchelon>("uce"), Field<&T::CitySlot>("ucs"),
        Field<&T::CityOlympSlot>("ucos"), Field<&T::CityOlympFootballPower>("ucfp"),
        Field<&T::FaceOval>("fo"), Field<&T::FaceLips>("fl"), Field<&T::FaceHair>("fh"),
        Field<&T::FaceBeard>("fb"), Field<&T::FaceEyes>("fe"), Field<&T::FaceNose>("fn"),
        Field<&T::FaceColor>("fc"), Computed<&T::IsLoaded>("IsLoaded"), Computed<&T::IsCaptain>("IsCaptain"),
        Computed<&T::MediaPower>("MediaPower"), Computed<&T::IsStuff>("IsStuff"));
  }

 private:
  void TakeLightPowerAndSkills(const Network::Data::ResultModels::Dtos::Light::LightPlayerDto& light);

  bool isLoaded_ = false;
};

}  // namespace JQW::Application::Managers::DTOs
