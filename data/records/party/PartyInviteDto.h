#pragma once

#include <string>

#include "data/json/Fields.h"
#include "engine/types/DateTime.h"
#include "engine/types/Guid.h"

namespace Network::Data::DataModels::Party {

// An invitation into a party or a captain party.
struct PartyInviteDto {
  engine::Guid Id;
  engine::Guid PartyId;
  std::string PartyName;
  // The invited user and club.
  engine::Guid UserId;
  std::string UserName;
  int UserLogoId = 0;
  engine::DateTime SendTime;

  static constexpr auto JsonFields() {
    using namespace data::json;
    using T = PartyInviteDto;
    return Fields(Field<&T::Id>("Id"), Field<&T::PartyId>("PartyId"), Field<&T::PartyName>("PartyName"),
                  Field<&T::UserId>("UserId"), Field<&T::UserName>("UserName"),
                  Field<&T::UserLogoId>("UserLogoId"), Field<&T::SendTime>("SendTime"));
  }
};

}  // namespace Network::Data::DataModels::Party
