/*
 * Carries the user's finished cups as plain records, each cup holding its own list of
 * participants. JsonFields ties every member to its JSON name, so a new member also needs an entry
 * there to be read or written.
 */
#pragma once

#include <optional>
#include <string>

#include "data/json/Fields.h"
#include "data/records/RecordSupport.h"
#include "engine/types/DateTime.h"
#include "engine/types/Guid.h"

namespace Network::Data::ResultModels::Dtos {

struct TournamentParticipantHistoryDto {
  engine::Guid Id;
  // Empty is distinct from 0 goals.
  std::optional<int> Goals;
  std::string TeamName;
  std::optional<int> LogoId;
  std::optional<float> LogoColor;
  std::optional<float> LogoSaturation;

  static constexpr auto JsonFields() {
    using namespace data::json;
    using T = TournamentParticipantHistoryDto;
    return Fields(Field<&T::Id>("Id"), Field<&T::Goals>("Goals"), Field<&T::TeamName>("TeamName"),
                  Field<&T::LogoId>("LogoId"), Field<&T::LogoColor>("LogoColor"),
                  Field<&T::LogoSaturation>("LogoSaturation"));
  }
};

// One cup the user has played.
struct TournamentHistoryDto {
  int RoomNumber = 0;
  bool IsUserWin = false;
  std::optional<engine::DateTime> StartTime;
  // Starts as a null pointer, not as an empty list, so test it before walking it. Copies of the
  // record share one list.
  Network::Data::SharedList<TournamentParticipantHistoryDto> Participants;
  engine::Guid Id;

  static constexpr auto JsonFields() {
    using namespace data::json;
    using T = TournamentHistoryDto;
    return Fields(Field<&T::RoomNumber>("RoomNumber"), Field<&T::IsUserWin>("IsUserWin"),
                  Field<&T::StartTime>("StartTime"), Field<&T::Participants>("Participants"),
                  Field<&T::Id>("Id"));
  }
};

}  // namespace Network::Data::ResultModels::Dtos
