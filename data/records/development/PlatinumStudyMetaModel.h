#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/enums/DomainEnums.h"
#include "data/json/Fields.h"

namespace Tamvire::Game::Models::EPS {

namespace DomainEnums = JQW::Domain::Models::Enums;

// One platinum study level of a level table of the sign-in reply: its price,
// its effect and the source cards it consumes.
struct PlatinumStudyMetaModel {
  // So many source cards of one rarity, role rule and study level.
  struct Slot {
    DomainEnums::Rarity Rarity{};
    int Count = 0;
    // A role, or a study pseudo-role (StudyPlayer, StudyStaff, StudyAsPlayer, StudyAny).
    DomainEnums::Role Role{};
    // None means cards without a study level.
    std::optional<int> Study;

    // The localised role label of the slot; typePlayerTeam is the role of the
    // card being studied, which StudyAsPlayer names.
    std::string GetRoleLocale(DomainEnums::Role typePlayerTeam) const;

    static constexpr auto JsonFields() {
      using namespace data::json;
      return Fields(Field<&Slot::Rarity>("Rarity"), Field<&Slot::Count>("Count"), Field<&Slot::Role>("Role"),
                    Field<&Slot::Study>("Study"));
    }
  };

  DomainEnums::Role Role{};
  int Level = 0;
  int Price = 0;
  int Effect = 0;
  bool IsExcellence = false;
  std::vector<Slot> Slots;

  static constexpr auto JsonFields() {
    using namespace data::json;
    using T = PlatinumStudyMetaModel;
    return Fields(Field<&T::Role>("Role"), Field<&T::Level>("Level"), Field<&T::Price>("Price"),
                  Field<&T::Effect>("Effect"), Field<&T::IsExcellence>("IsExcellence"),
                  Field<&T::Slots>("Slots"));
  }
};

}  // namespace Tamvire::Game::Models::EPS
