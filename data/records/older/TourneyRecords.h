/*
 * Describes regular tournaments and team ratings as plain records that are paired with JSON keys.
 * A tournament owns its participants and cups through shared lists, and a rating entry points at a
 * separate record for the team's name and logo. Copying a tournament or a rating entry therefore
 * copies pointers, and a change made through one copy shows in the other. The records hold no
 * logic: counters, times and states are stored as given and are not checked against each other.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/enums/DataEnums.h"
#include "data/json/Fields.h"
#include "engine/types/Guid.h"

namespace BrelloqDraskel::Data::DataModels {

// A cup that belongs to a regular tournament.
struct RegularTournamentCupIdDataModel {
  engine::Guid Id;
  engine::Guid RegularTournamentId;
  // A plain integer, unlike the two Guids beside it, so it cannot be compared with either of them.
  std::int32_t CupId = 0;
  bool IsActive = false;

  static constexpr auto JsonFields() {
    using namespace data::json;
    using M = RegularTournamentCupIdDataModel;
    return Fields(Field<&M::Id>("Id"), Field<&M::RegularTournamentId>("RegularTournamentId"),
                  Field<&M::CupId>("CupId"), Field<&M::IsActive>("IsActive"));
  }
};

// A participant's standing in a regular tournament.
struct TourneyPlayerDataModel {
  engine::Guid Id;
  // Optional, while the record's own Id is not: an entry can exist without a player id, so test it
  // before dereferencing.
  std::optional<engine::Guid> PlayerId;
  std::int32_t TotalGoals = 0;
  std::int32_t PassedGoals = 0;
  std::int32_t Wins = 0;
  std::int32_t WinsBullites = 0;
  std::int32_t Lost = 0;
  std::int32_t LostBullites = 0;
  std::int32_t Points = 0;
  std::int32_t LogoId = 0;
  float LogoColor = 0;
  float LogoSaturation = 0;
  std::string Name;
  std::int32_t CupsWin = 0;
  // Only 32 bits wide, while the tournament's StartTime is 64 bits wide; assigning one of those
  // times here would narrow it.
  std::int32_t Date = 0;

  static constexpr auto JsonFields() {
    using namespace data::json;
    using M = TourneyPlayerDataModel;
    return Fields(Field<&M::Id>("Id"), Field<&M::PlayerId>("PlayerId"), Field<&M::TotalGoals>("TotalGoals"),
                  Field<&M::PassedGoals>("PassedGoals"), Field<&M::Wins>("Wins"),
                  Field<&M::WinsBullites>("WinsBullites"), Field<&M::Lost>("Lost"),
                  Field<&M::LostBullites>("LostBullites"), Field<&M::Points>("Points"),
                  Field<&M::LogoId>("LogoId"), Field<&M::LogoColor>("LogoColor"),
                  Field<&M::LogoSaturation>("LogoSaturation"), Field<&M::Name>("Name"),
                  Field<&M::CupsWin>("CupsWin"), Field<&M::Date>("Date"));
  }
};

// A regular tournament with its participants and cups.
struct RegularTournamentDataModel {
  engine::Guid Id;
  std::int32_t Day = 0;
  // The empty braces set the enum to the value 0, whether or not an enumerator with that value
  // exists. Without them a default-constructed record would hold an indeterminate state.
  Enums::TourneyStateEnum StateBattle{};
  std::int64_t StartTime = 0;
  std::int64_t NextTourneyTimeStart = 0;
  Enums::TourneyClassesEnum ClassesType{};
  // This list and IdsCups are null until set, which is not the same as a tournament with an empty
  // list.
  std::shared_ptr<std::vector<TourneyPlayerDataModel>> Players;
  std::shared_ptr<std::vector<RegularTournamentCupIdDataModel>> IdsCups;

  static constexpr auto JsonFields() {
    using namespace data::json;
    using M = RegularTournamentDataModel;
    return Fields(Field<&M::Id>("Id"), Field<&M::Day>("Day"), Field<&M::StateBattle>("StateBattle"),
                  Field<&M::StartTime>("StartTime"), Field<&M::NextTourneyTimeStart>("NextTourneyTimeStart"),
                  Field<&M::ClassesType>("ClassesType"), Field<&M::Players>("Players"),
                  Field<&M::IdsCups>("IdsCups"));
  }
};

// The name and logo of a team in a rating.
struct TeamRatingDetailsDataModel {
  std::string Name;
  std::string CommonName;
  std::int32_t LogoId = 0;
  float LogoColor = 0;
  float LogoSaturation = 0;

  static constexpr auto JsonFields() {
    using namespace data::json;
    using M = TeamRatingDetailsDataModel;
    return Fields(Field<&M::Name>("Name"), Field<&M::CommonName>("CommonName"), Field<&M::LogoId>("LogoId"),
                  Field<&M::LogoColor>("LogoColor"), Field<&M::LogoSaturation>("LogoSaturation"));
  }
};

// A team's entry in a rating.
struct TeamRatingDataModel {
  engine::Guid UserId;
  // Null until set, so an entry can carry a UserId with no name or logo to show.
  std::shared_ptr<TeamRatingDetailsDataModel> Team;

  static constexpr auto JsonFields() {
    using namespace data::json;
    using M = TeamRatingDataModel;
    return Fields(Field<&M::UserId>("UserId"), Field<&M::Team>("Team"));
  }
};

}  // namespace BrelloqDraskel::Data::DataModels
