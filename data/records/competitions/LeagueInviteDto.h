/*
 * Holds an invitation with enough league and team details to show it without looking either up,
 * and the request that creates a league. Both map their members to JSON names through JsonFields.
 */
#pragma once

#include <string>

#include "data/json/Fields.h"
#include "engine/types/DateTime.h"
#include "engine/types/Guid.h"

namespace Network::Data::DataModels {

// An invitation of a team into a league.
struct LeagueInviteDto {
  // Identifies the invitation itself; the league and the invited team have their own ids below.
  engine::Guid Id;
  engine::Guid LeagueId;
  std::string LeagueName;
  std::string LeaguePrefix;
  // The invited team.
  engine::Guid UserId;
  std::string UserName;
  int UserLogoId = 0;
  engine::DateTime SendTime;

  static constexpr auto JsonFields() {
    using namespace data::json;
    using T = LeagueInviteDto;
    return Fields(Field<&T::Id>("Id"), Field<&T::LeagueId>("LeagueId"), Field<&T::LeagueName>("LeagueName"),
                  Field<&T::LeaguePrefix>("LeaguePrefix"), Field<&T::UserId>("UserId"),
                  Field<&T::UserName>("UserName"), Field<&T::UserLogoId>("UserLogoId"),
                  Field<&T::SendTime>("SendTime"));
  }
};

}  // namespace Network::Data::DataModels

namespace Network::Data::QueryModels {

// Carries just the name and tag, with no id or rating, and does no checking of either string.
struct CreateLeagueRequest {
  std::string Name;
  std::string Prefix;

  static constexpr auto JsonFields() {
    using namespace data::json;
    return Fields(Field<&CreateLeagueRequest::Name>("Name"), Field<&CreateLeagueRequest::Prefix>("Prefix"));
  }
};

}  // namespace Network::Data::QueryModels
