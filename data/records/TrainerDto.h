#pragma once

#include <optional>

#include "data/enums/DomainEnums.h"
#include "data/json/Fields.h"
#include "data/records/LightRecords.h"
#include "data/records/StaffCard.h"
#include "engine/types/Guid.h"

namespace JQW::Application::Managers::DTOs {

// A staff card of role MainTrainer or GoalkeeperTrainer.
struct TrainerDto : StaffCard {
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
  Network::Data::SharedList<TrainerBonusDto> Bonuses;
  // True when the key is missing.
  bool IsCame = true;
  int FaceOval = 0;
  int FaceLips = 0;
  int FaceHair = 0;
  int FaceBeard = 0;
  int FaceEyes = 0;
  int FaceNose = 0;
  int FaceColor = 0;

  TrainerDto() = default;
  explicit TrainerDto(const Network::Data::ResultModels::Dtos::Light::LightTrainerDto& light);
  // A new record refreshed from the source: IsLoaded true.
  static TrainerDto CopyOf(const TrainerDto& source);

  // Takes the details of a full record: IsLoaded true, then the update event.
  void Parse(const TrainerDto& trainer);
  // Takes a squad reload: IsLoaded false, then the update event. The face stays.
  void Parse(const Network::Data::ResultModels::Dtos::Light::LightTrainerDto& trainer);

  static constexpr auto JsonFields() {
    using namespace data::json;
    using T = TrainerDto;
    return Join(
        Fields(Field<&T::Id>("Id"), Field<&T::StaticId>("StaticId"), Field<&T::Slot>("t"),
               Field<&T::State>("xq"), Field<&T::Rarity>("q"), Field<&T::Role>("r"),
               Field<&T::PlatinumStudy>("y"), Field<&T::SellPrice>("xe"), Field<&T::Tour>("xr"),
               Field<&T::TourNumber>("w"), Field<&T::MediaPower>("xw"), Field<&T::Bonuses>("xt"),
               Field<&T::IsCame>("IsCame"), Field<&T::FaceOval>("fo"), Field<&T::FaceLips>("fl"),
               Field<&T::FaceHair>("fh"), Field<&T::FaceBeard>("fb"), Field<&T::FaceEyes>("fe"),
               Field<&T::FaceNose>("fn"), Field<&T::FaceColor>("fc")),
        StaffCard::ConstantFields());
  }

 private:
  void TakeLight(const Network::Data::ResultModels::Dtos::Light::LightTrainerDto& light);
};

}  // namespace JQW::Application::Managers::DTOs
