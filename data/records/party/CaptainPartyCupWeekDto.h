#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/records/competitions/RegularBattleResult.h"
#include "data/enums/DtoEnums.h"
#include "data/json/Fields.h"
#include "data/records/RecordSupport.h"
#include "engine/types/DateTime.h"
#include "engine/types/Guid.h"

namespace Network::Data::DataModels::Party {

// One party in one cup of the captains' weekly cup, with its standings
// counters. Copies share MemberUsers with the original.
struct CaptainPartyCupParticipant {
  // A member registered for the cup.
  struct Member;

  // The payload of the registration and leave hub messages.
  struct MemberForEvent {
    engine::Guid UserId;
    engine::Guid PartyId;
    double FootballPower = 0;
    std::string PartyName;
    int RoomN = 0;

    static constexpr auto JsonFields() {
      using namespace data::json;
      using T = MemberForEvent;
      return Fields(Field<&T::UserId>("UserId"), Field<&T::PartyId>("PartyId"),
                    Field<&T::FootballPower>("FootballPower"), Field<&T::PartyName>("PartyName"),
                    Field<&T::RoomN>("RoomN"));
    }
  };

  struct Member {
    engine::Guid UserId;
    double FootballPower = 0;

    Member() = default;
    explicit Member(const MemberForEvent& member)
        : UserId(member.UserId), FootballPower(member.FootballPower) {}

    static constexpr auto JsonFields() {
      using namespace data::json;
      return Fields(Field<&Member::UserId>("UserId"), Field<&Member::FootballPower>("FootballPower"));
    }
  };

  std::optional<engine::Guid> PartyId;
  std::string PartyName;
  Network::Data::SharedList<Member> MemberUsers;
  std::optional<int> RoomN;
  std::optional<bool> IsBot;
  std::optional<int> TotalGoals;
  std::optional<int> PassedGoals;
  std::optional<int> Wins;
  std::optional<int> WinsBullites;
  std::optional<int> Lost;
  std::optional<int> LostBullites;
  std::optional<int> Points;
  // The participant's number in the day's round robin.
  std::optional<int> Number;

  // A party that registered since the week was loaded, from the hub's
  // payload: its one member, not a bot, every counter 0 and no Number yet.
  static CaptainPartyCupParticipant FromEvent(const MemberForEvent& member) {
    CaptainPartyCupParticipant participant;
    participant.PartyId = member.PartyId;
    participant.PartyName = member.PartyName;
    participant.MemberUsers = std::make_shared<std::vector<Member>>(1, Member(member));
    participant.RoomN = member.RoomN;
    participant.IsBot = false;
    participant.TotalGoals = 0;
    participant.PassedGoals = 0;
    participant.Wins = 0;
    participant.WinsBullites = 0;
    participant.Lost = 0;
    participant.LostBullites = 0;
    participant.Points = 0;
    return participant;
  }

  static constexpr auto JsonFields() {
    using namespace data::json;
    using T = CaptainPartyCupParticipant;
    return Fields(Field<&T::PartyId>("PartyId"), Field<&T::PartyName>("PartyName"),
                  Field<&T::MemberUsers>("MemberUsers"), Field<&T::RoomN>("RoomN"), Field<&T::IsBot>("IsBot"),
                  Field<&T::TotalGoals>("TotalGoals"), Field<&T::PassedGoals>("PassedGoals"),
                  Field<&T::Wins>("Wins"), Field<&T::WinsBullites>("WinsBullites"), Field<&T::Lost>("Lost"),
                  Field<&T::LostBullites>("LostBullites"), Field<&T::Points>("Points"),
                  Field<&T::Number>("Number"));
  }
};

// One cup of one room; Day -1 marks the room's weekly table.
struct CaptainPartyCupDto {
  int Day = 0;
  int RoomNumber = 0;
  std::optional<int> AvgCapLevelMin;
  // Absent means no upper limit.
  std::optional<int> AvgCapLevelMax;
  std::optional<bool> Skipped;
  Network::Data::SharedList<CaptainPartyCupParticipant> Participants;
  // The day's battles by round number, from 1.
  std::map<int, std::vector<Network::Data::ResultModels::Dtos::RegularBattleResult>> ResultsBattles;

  // Whether the room takes a party of this average captain level: both bounds
  // inclusive, no upper bound when AvgCapLevelMax is absent, and no level at
  // all without AvgCapLevelMin.
  bool HoldsLevel(int level) const {
    if (!AvgCapLevelMin || level < *AvgCapLevelMin) return false;
    return !AvgCapLevelMax || level <= *AvgCapLevelMax;
  }

  static constexpr auto JsonFields() {
    using namespace data::json;
    using T = CaptainPartyCupDto;
    return Fields(Field<&T::Day>("Day"), Field<&T::RoomNumber>("RoomNumber"),
                  Field<&T::AvgCapLevelMin>("AvgCapLevelMin"), Field<&T::AvgCapLevelMax>("AvgCapLevelMax"),
                  Field<&T::Skipped>("Skipped"), Field<&T::Participants>("Participants"),
                  Field<&T::ResultsBattles>("ResultsBattles"));
  }
};

// One week of the captains' weekly cup.
struct CaptainPartyCupWeekDto {
  engine::Guid Id;
  engine::DateTime NextStepAt;
  std::optional<engine::DateTime> RoundsStartedAt;
  Network::Data::ResultModels::Dtos::RegularCupState State{};
  int CurrentDay = 0;
  bool PrevWeekExists = false;
  Network::Data::SharedList<CaptainPartyCupDto> Cups;
  bool IsPrev = false;

  // Takes over a freshly loaded week, sharing its cup list, so that every view
  // holding this object sees the new data; IsPrev stays as it is.
  void Parse(const CaptainPartyCupWeekDto& dto) {
    Id = dto.Id;
    NextStepAt = dto.NextStepAt;
    State = dto.State;
    CurrentDay = dto.CurrentDay;
    RoundsStartedAt = dto.RoundsStartedAt;
    PrevWeekExists = dto.PrevWeekExists;
    Cups = dto.Cups;
  }

  static constexpr auto JsonFields() {
    using namespace data::json;
    using T = CaptainPartyCupWeekDto;
    return Fields(Field<&T::Id>("Id"), Field<&T::NextStepAt>("NextStepAt"),
                  Field<&T::RoundsStartedAt>("RoundsStartedAt"), Field<&T::State>("State"),
                  Field<&T::CurrentDay>("CurrentDay"), Field<&T::PrevWeekExists>("PrevWeekExists"),
                  Field<&T::Cups>("Cups"), Field<&T::IsPrev>("IsPrev"));
  }
};

}  // namespace Network::Data::DataModels::Party

namespace Network::Data::ResultModels::Dtos {

// A finished week of the captains' weekly cup.
struct CaptainPartyCupWeekHistoryItemDto {
  engine::Guid Id;
  engine::DateTime EndDate;
  int Num = 0;

  static constexpr auto JsonFields() {
    using namespace data::json;
    using T = CaptainPartyCupWeekHistoryItemDto;
    return Fields(Field<&T::Id>("Id"), Field<&T::EndDate>("EndDate"), Field<&T::Num>("Num"));
  }
};

}  // namespace Network::Data::ResultModels::Dtos
