#pragma once

#include <map>
#include <optional>
#include <vector>

#include "data/records/competitions/RegularBattleResult.h"
#include "data/enums/DtoEnums.h"
#include "data/json/Fields.h"
#include "data/records/CupRecords.h"
#include "data/records/RecordSupport.h"
#include "engine/types/DateTime.h"
#include "engine/types/Guid.h"

namespace Network::Data::ResultModels::Dtos {

// One room entry of a weekly cup. Every room appears twice in a week: its
// standings over the week (Day -1) and its cup of the current day.
struct RegularCupDto {
  int Day = 0;
  int RoomNumber = 0;
  std::optional<int> MinFootballPower;
  std::optional<int> MaxFootballPower;
  std::optional<bool> Skipped;
  // In the week entry the counters are the week totals.
  Network::Data::SharedList<::RegularCupParticipant> Participants;
  std::map<int, std::vector<RegularBattleResult>> ResultsBattles;

  static constexpr auto JsonFields() {
    using namespace data::json;
    using T = RegularCupDto;
    return Fields(Field<&T::Day>("Day"), Field<&T::RoomNumber>("RoomNumber"),
                  Field<&T::MinFootballPower>("MinFootballPower"),
                  Field<&T::MaxFootballPower>("MaxFootballPower"), Field<&T::Skipped>("Skipped"),
                  Field<&T::Participants>("Participants"), Field<&T::ResultsBattles>("ResultsBattles"));
  }
};

// The weekly cup as the server reports it.
struct RegularCupWeekDto {
  engine::Guid Id;
  std::optional<engine::DateTime> RoundsStartedAt;
  engine::DateTime NextStepAt;
  RegularCupState State{};
  int CurrentDay = 0;
  // Set by the client when this object holds the previous week.
  bool IsPrev = false;
  bool PrevWeekExists = false;
  Network::Data::SharedList<RegularCupDto> Cups;

  // Takes over a freshly loaded week; IsPrev stays as it is.
  void Parse(const RegularCupWeekDto& dto) {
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
    using T = RegularCupWeekDto;
    return Fields(Field<&T::Id>("Id"), Field<&T::RoundsStartedAt>("RoundsStartedAt"),
                  Field<&T::NextStepAt>("NextStepAt"), Field<&T::State>("State"),
                  Field<&T::CurrentDay>("CurrentDay"), Field<&T::IsPrev>("IsPrev"),
                  Field<&T::PrevWeekExists>("PrevWeekExists"), Field<&T::Cups>("Cups"));
  }
};

}  // namespace Network::Data::ResultModels::Dtos
