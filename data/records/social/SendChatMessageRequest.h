#pragma once

#include <optional>
#include <string>

#include "data/json/Fields.h"
#include "engine/types/Guid.h"

namespace Network::Data::DataModels {

// A chat message the player sends over the notifications hub
// ("SendPublicMessage", "SendPrivateMessage"). The main chat sets none of the
// four identifiers; each other chat sets its own, a private message only To.
// Identifiers left unset travel as null.
struct SendChatMessageRequest {
  std::optional<engine::Guid> To;
  std::optional<engine::Guid> LeagueId;
  std::optional<engine::Guid> PartyId;
  std::optional<engine::Guid> CapPartyId;
  std::string Message;

  static constexpr auto JsonFields() {
    using namespace data::json;
    using T = SendChatMessageRequest;
    return Fields(Field<&T::To>("To"), Field<&T::LeagueId>("LeagueId"), Field<&T::PartyId>("PartyId"),
                  Field<&T::CapPartyId>("CapPartyId"), Field<&T::Message>("Message"));
  }
};

}  // namespace Network::Data::DataModels
