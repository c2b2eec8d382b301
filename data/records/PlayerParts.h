#pragma once

#include <optional>

#include "data/enums/DomainEnums.h"
#include "data/json/Fields.h"

namespace Network::Data::ResultModels::Dtos {

// Attendance data of a player card.
struct AttendanceDto {
  std::optional<double> Total;

  static constexpr auto JsonFields() {
    using namespace data::json;
    return Fields(Field<&AttendanceDto::Total>("x"));
  }
};

}  // namespace Network::Data::ResultModels::Dtos

namespace JQW::Application::Managers::DTOs {

namespace DomainEnums = JQW::Domain::Models::Enums;

// One skill of a player.
struct SkillDto {
  std::optional<DomainEnums::Skills> Type;
  std::optional<double> Points;
  // Total value with every bonus, the league academy's included.
  std::optional<double> TotalPoints;
  std::optional<double> AcademyBonus;

  static constexpr auto JsonFields() {
    using namespace data::json;
    return Fields(Field<&SkillDto::Type>("a"), Field<&SkillDto::Points>("b"),
                  Field<&SkillDto::TotalPoints>("c"), Field<&SkillDto::AcademyBonus>("d"));
  }
};

// One skill bonus given by a trainer.
struct TrainerBonusDto {
  DomainEnums::Skills Type{};
  double Points = 0;
  std::optional<double> PlatinumBonus;

  double TotalPoints() const { return Points + PlatinumBonus.value_or(0); }

  static constexpr auto JsonFields() {
    using namespace data::json;
    return Fields(Field<&TrainerBonusDto::Type>("z"), Field<&TrainerBonusDto::Points>("x"),
                  Field<&TrainerBonusDto::PlatinumBonus>("PlatinumBonus"),
                  Computed<&TrainerBonusDto::TotalPoints>("TotalPoints"));
  }
};

}  // namespace JQW::Application::Managers::DTOs
