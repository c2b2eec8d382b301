#pragma once

#include "data/json/Fields.h"
#include "data/records/RecordSupport.h"
#include "data/records/RoomRecords.h"
#include "data/records/party/PartyWeekDto.h"

namespace Network::Data::ResultModels::Dtos {

// The week's captain party table and captains' table, each in the server's
// order; either may be absent.
struct PartyLeadersResponse {
  Network::Data::SharedList<Network::Data::DataModels::Party::PartyWeekDto::PartyLookup> Parties;
  Network::Data::SharedList<CaptainLeaderLookup> Captains;

  static constexpr auto JsonFields() {
    using namespace data::json;
    using T = PartyLeadersResponse;
    return Fields(Field<&T::Parties>("Parties"), Field<&T::Captains>("Captains"));
  }
};

}  // namespace Network::Data::ResultModels::Dtos
