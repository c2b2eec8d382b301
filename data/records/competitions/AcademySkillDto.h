#pragma once

#include "data/enums/DomainEnums.h"
#include "data/json/Fields.h"

namespace Network::Data::DataModels {

// The academy level of one skill of one role.
struct AcademySkillDto {
  JQW::Domain::Models::Enums::Role Role{};
  JQW::Domain::Models::Enums::Skills Skill{};
  int Level = 0;
  double TotalBonusPercent = 0;

  // Takes the level and bonus of another record; the role and skill stay.
  void Parse(const AcademySkillDto& other) {
    Level = other.Level;
    TotalBonusPercent = other.TotalBonusPercent;
  }

  static constexpr auto JsonFields() {
    using namespace data::json;
    using T = AcademySkillDto;
    return Fields(Field<&T::Role>("Role"), Field<&T::Skill>("Skill"), Field<&T::Level>("Level"),
                  Field<&T::TotalBonusPercent>("TotalBonusPercent"));
  }
};

}  // namespace Network::Data::DataModels

namespace Network::Data::ResultModels::Dtos {

struct UpgradeAcademySkillRequest {
  JQW::Domain::Models::Enums::Role Role{};
  JQW::Domain::Models::Enums::Skills Skill{};

  static constexpr auto JsonFields() {
    using namespace data::json;
    return Fields(Field<&UpgradeAcademySkillRequest::Role>("Role"),
                  Field<&UpgradeAcademySkillRequest::Skill>("Skill"));
  }
};

}  // namespace Network::Data::ResultModels::Dtos
