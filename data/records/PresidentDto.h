#pragma once

#include <optional>

#include "data/enums/DomainEnums.h"
#include "data/json/Fields.h"
#include "data/records/LightRecords.h"
#include "data/records/StaffCard.h"
#include "engine/types/Guid.h"

namespace JQW::Application::Managers::DTOs {

// A staff card of role SecondTrainer or Doctor.
struct PresidentDto : StaffCard {
  engine::Guid Id;
  int StaticId = 0;
  std::optional<int> Slot;
  DomainEnums::State State{};
  DomainEnums::Rarity Rarity{};
  DomainEnums::Role Role{};
  std::optional<int> PlatinumStudy;
  std::optional<double> SellPrice;
  std::optional<int> Tour;
  std::optional<int> TourNumber;
  double MediaPower = 0;
  double AttendanceBonus = 0;
  std::optional<double> EnergyRecoveryBonus;
  std::optional<double> PlatinumRecoveryBonus;
  // True when the key is missing.
  bool IsCame = true;
  int FaceOval = 0;
  int FaceLips = 0;
  int FaceHair = 0;
  int FaceBeard = 0;
  int FaceEyes = 0;
  int FaceNose = 0;
  int FaceColor = 0;

  PresidentDto() = default;
  explicit PresidentDto(const Network::Data::ResultModels::Dtos::Light::LightPresidentDto& light);
  // A new record refreshed from the source: IsLoaded true.
  static PresidentDto CopyOf(const PresidentDto& source);

  // Takes the details of a full record: IsLoaded true, then the update event.
  void Parse(const PresidentDto& president);
  // Takes a squad reload: IsLoaded false, then the update event. The face stays.
  void Parse(const Network::Data::ResultModels::Dtos::Light::LightPresidentDto& president);

  static constexpr auto JsonFields() {
    using namespace data::json;
    using T = PresidentDto;
    return Join(
        Fields(Field<&T::Id>("Id"), Field<&T::StaticId>("zq"), Field<&T::Slot>("t"), Field<&T::State>("zw"),
               Field<&T::Rarity>("q"), Field<&T::Role>("r"), Field<&T::PlatinumStudy>("y"),
               Field<&T::SellPrice>("zu"), Field<&T::Tour>("zi"), Field<&T::TourNumber>("w"),
               Field<&T::MediaPower>("ze"), Field<&T::AttendanceBonus>("zr"),
               Field<&T::EnergyRecoveryBonus>("zt"), Field<&T::PlatinumRecoveryBonus>("zy"),
               Field<&T::IsCame>("IsCame"), Field<&T::FaceOval>("fo"), Field<&T::FaceLips>("fl"),
               Field<&T::FaceHair>("fh"), Field<&T::FaceBeard>("fb"), Field<&T::FaceEyes>("fe"),
               Field<&T::FaceNose>("fn"), Field<&T::FaceColor>("fc")),
        StaffCard::ConstantFields());
  }

 private:
  void TakeLight(const Network::Data::ResultModels::Dtos::Light::LightPresidentDto& light);
};

}  // namespace JQW::Application::Managers::DTOs
