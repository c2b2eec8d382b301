#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "data/json/Fields.h"
#include "engine/types/DateTime.h"
#include "engine/types/Guid.h"

namespace Network::Data::DataModels {

// One chat message. The chats order and identify messages by Time.
struct ChatMessageDto {
  std::int64_t Id = 0;
  std::optional<engine::Guid> FromId;
  std::string ChatName;
  std::string FromTeamName;
  std::string Message;
  engine::DateTime Time;
  // The league of a league chat message.
  std::optional<engine::Guid> LeagueId;

  static constexpr auto JsonFields() {
    using namespace data::json;
    using T = ChatMessageDto;
    return Fields(Field<&T::Id>("Id"), Field<&T::FromId>("FromId"), Field<&T::ChatName>("ChatName"),
                  Field<&T::FromTeamName>("FromTeamName"), Field<&T::Message>("Message"),
                  Field<&T::Time>("Time"), Field<&T::LeagueId>("LeagueId"));
  }
};

}  // namespace Network::Data::DataModels
