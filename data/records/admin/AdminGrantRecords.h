#pragma once

#include <optional>
#include <vector>

#include "data/enums/DomainEnums.h"
#include "data/enums/DtoEnums.h"
#include "data/json/Fields.h"
#include "engine/types/Guid.h"

namespace Network::Admin {

// Adds a player card to a user's team: a generated player (skill ranges,
// role, rarity and, for platinum, a study level) or a given excellence
// player. A field a kind does not use stays absent.
struct AdminAddPersonToUserTeamRequest {
  engine::Guid UserId;
  std::optional<int> ExcellencePersonId;
  // Professional skills minimum and maximum, other skills minimum and
  // maximum, physical form.
  std::optional<std::vector<int>> PersonSkillsRange;
  std::optional<JQW::Domain::Models::Enums::Role> PlayerRole;
  std::optional<JQW::Domain::Models::Enums::Rarity> PlayerRarity;
  // 1 to 15, for a generated platinum player only.
  std::optional<int> PlayerStudy;

  static constexpr auto JsonFields() {
    using namespace data::json;
    using T = AdminAddPersonToUserTeamRequest;
    return Fields(Field<&T::UserId>("UserId"), Field<&T::ExcellencePersonId>("ExcellencePersonId"),
                  Field<&T::PersonSkillsRange>("PersonSkillsRange"), Field<&T::PlayerRole>("PlayerRole"),
                  Field<&T::PlayerRarity>("PlayerRarity"), Field<&T::PlayerStudy>("PlayerStudy"));
  }
};

// Completes one beginner-checklist step of a user.
struct AdminSetTutor {
  engine::Guid UserId;
  Network::Data::ResultModels::Dtos::TutorialStepType Step{};

  static constexpr auto JsonFields() {
    using namespace data::json;
    using T = AdminSetTutor;
    return Fields(Field<&T::UserId>("UserId"), Field<&T::Step>("Step"));
  }
};

}  // namespace Network::Admin
