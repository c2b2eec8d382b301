/*
 * Holds small club records exchanged as JSON: each type lists its members with their keys in a
 * static JsonFields, and a member left out of that list is not carried. Except for Name and
 * HideLevel the values are optionals, which keeps an absent value apart from a real 0.
 * TeamLookUpDto can also be built from a league member instead of from JSON. Its reader and writer
 * are only declared here, so TeamParts.cpp must be linked wherever the row is read or written.
 */
#pragma once

#include <optional>
#include <string>

#include "data/enums/NetworkEnums.h"
#include "data/json/Fields.h"
#include "engine/types/Guid.h"
#include "data/records/RecordCodecs.h"

namespace Network::Data::ResultModels::Dtos {

// A club's statistics; also the answer of "Club/get-user-statistic".
struct StatisticDto {
  std::optional<int> TotalPvPMatches;
  std::optional<int> TotalPvPMatchesWins;
  std::optional<int> TotalPvPMatchesLosses;
  std::optional<int> TotalRatingMatches;
  std::optional<int> TotalRatingMatchesWins;
  std::optional<int> TotalRatingMatchesLosses;
  std::optional<int> TotalTournaments;
  std::optional<int> TotalTournamentsWins;
  std::optional<int> TotalTournamentsLosses;
  std::optional<int> TotalClubEvents;
  std::optional<int> TotalRegularQuests;
  std::optional<int> TotalGoals;
  std::optional<int> TotalPassedGoals;
  std::optional<int> RegularCupWinner;
  std::optional<int> RegularCupPrize;
  std::optional<int> LeagueCallWin;
  std::optional<int> LeagueCallLose;
  // Lose stands before Win here, unlike the other win and loss pairs: "k" is the losses and "l"
  // the wins.
  std::optional<int> Season3X3Lose;
  std::optional<int> Season3X3Win;
  std::optional<int> Season3X3Goals;
  std::optional<int> Season3X3Passed;

  static constexpr auto JsonFields() {
    using namespace data::json;
    using T = StatisticDto;
    // The keys follow the rows of a QWERTY keyboard in declared order: q to p for the first ten, a
    // to l for the next nine, then z and x. The letter, not the member name, is what the other
    // side knows, so a new field needs an unused key and the existing letters must stay.
    return Fields(Field<&T::TotalPvPMatches>("q"), Field<&T::TotalPvPMatchesWins>("w"),
                  Field<&T::TotalPvPMatchesLosses>("e"), Field<&T::TotalRatingMatches>("r"),
                  Field<&T::TotalRatingMatchesWins>("t"), Field<&T::TotalRatingMatchesLosses>("y"),
                  Field<&T::TotalTournaments>("u"), Field<&T::TotalTournamentsWins>("i"),
                  Field<&T::TotalTournamentsLosses>("o"), Field<&T::TotalClubEvents>("p"),
                  Field<&T::TotalRegularQuests>("a"), Field<&T::TotalGoals>("s"),
                  Field<&T::TotalPassedGoals>("d"), Field<&T::RegularCupWinner>("f"),
                  Field<&T::RegularCupPrize>("g"), Field<&T::LeagueCallWin>("h"),
                  Field<&T::LeagueCallLose>("j"), Field<&T::Season3X3Lose>("k"), Field<&T::Season3X3Win>("l"),
                  Field<&T::Season3X3Goals>("z"), Field<&T::Season3X3Passed>("x"));
  }
};

// One club in a rating list.
struct TeamLookUpDto {
  std::optional<engine::Guid> Id;
  std::string Name;
  std::optional<int> LogoId;
  // The row uses 0.5 when absent.
  std::optional<float> LogoSaturation;
  std::optional<float> LogoColor;
  std::optional<double> TotalMediaPower;
  std::optional<double> TotalFootballPower;
  // Number of followers.
  std::optional<int> Quantity;
  std::optional<Network::Data::Enums::UserLeagueState> State;

  // Needed because the constructor template below suppresses the implicit default constructor;
  // without it an empty row could not be created and then filled.
  TeamLookUpDto() = default;
  // A league member shown as a rating row: its call rating in both power columns.
  template <class TUserLeague>
  requires requires(const TUserLeague& member) {
    // Checks only that these four members exist. It keeps the implicit conversion away from
    // unrelated types, which would otherwise seem convertible and then fail inside the
    // initialisers.
    member.UserId;
    member.UserName;
    member.UserLogoId;
    member.CallRating;
  }
  // A CallRating of 1200 gives 1200.0 in both power columns. The logo colour and saturation,
  // Quantity and State stay empty, so code that shows the row must handle their absence.
  TeamLookUpDto(const TUserLeague& member)  // NOLINT: an implicit conversion by design
      : Id(member.UserId),
        Name(member.UserName),
        LogoId(member.UserLogoId),
        TotalMediaPower(static_cast<double>(member.CallRating)),
        TotalFootballPower(static_cast<double>(member.CallRating)) {}

  static constexpr auto JsonFields() {
    using namespace data::json;
    using T = TeamLookUpDto;
    return Fields(Field<&T::Id>("Id"), Field<&T::Name>("Name"), Field<&T::LogoId>("LogoId"),
                  Field<&T::LogoSaturation>("LogoSaturation"), Field<&T::LogoColor>("LogoColor"),
                  Field<&T::TotalMediaPower>("TotalMediaPower"),
                  Field<&T::TotalFootballPower>("TotalFootballPower"), Field<&T::Quantity>("Quantity"),
                  Field<&T::State>("State"));
  }
};

// New club powers (hub messages "UpdateTeamPowerMessage",
// "UpdateSeasonTeamPowerMessage" and "UpdateSeason3X3TeamPowerMessage").
struct UpdateTeamPowerMessage {
  // Each figure can be absent on its own, so test it before overwriting a known value.
  std::optional<double> MediaPower;
  std::optional<double> FootballPower;
  std::optional<double> AverageCourage;

  // "PF:'{0}'; FP:'{1}'; AC:'{2:F1}'", an absent value written as nothing.
  std::string ToString() const;

  static constexpr auto JsonFields() {
    using namespace data::json;
    using T = UpdateTeamPowerMessage;
    return Fields(Field<&T::MediaPower>("MediaPower"), Field<&T::FootballPower>("FootballPower"),
                  Field<&T::AverageCourage>("AverageCourage"));
  }
};

}  // namespace Network::Data::ResultModels::Dtos

namespace JQW::Application::Managers::DTOs {

// A club's VIP standing.
struct VipStatusDto {
  std::optional<int> Experience;
  std::optional<int> CurrentLevel;
  std::optional<int> NextLevelExperience;
  std::optional<int> RewardBonus;
  std::optional<int> MediaBonus;
  // The level is hidden from other players.
  bool HideLevel = false;

  static constexpr auto JsonFields() {
    using namespace data::json;
    using T = VipStatusDto;
    // HideLevel is the one plain value in this list: without its key it stays false and the level
    // counts as visible.
    return Fields(Field<&T::Experience>("Experience"), Field<&T::CurrentLevel>("CurrentLevel"),
                  Field<&T::NextLevelExperience>("NextLevelExperience"),
                  Field<&T::RewardBonus>("RewardBonus"), Field<&T::MediaBonus>("MediaBonus"),
                  Field<&T::HideLevel>("HideLevel"));
  }
};

}  // namespace JQW::Application::Managers::DTOs

// A server reply read in the facade and in tests: its reader and writer are
// compiled once, in TeamParts.cpp.
HOCKEY_RECORD_CODEC_ELSEWHERE(::Network::Data::ResultModels::Dtos::TeamLookUpDto)
