#pragma once

#include <optional>
#include <string>

#include "data/enums/DomainEnums.h"
#include "data/enums/NetworkEnums.h"
#include "data/json/Fields.h"
#include "engine/types/DateTime.h"
#include "engine/types/Guid.h"

namespace Network::Data::DataModels {

// An entry of the board of players looking for a union. The captain members
// are set on captain party entries only.
struct GlobalInvite {
  engine::Guid Id;
  engine::Guid UserId;
  Network::Data::Enums::GlobalInviteTypes UnionType{};
  engine::DateTime ExpireTime;
  std::string TeamName;
  std::optional<int> LogoId;
  std::optional<int> CaptainFace;
  std::optional<JQW::Domain::Models::Enums::Role> CaptainRole;
  std::optional<JQW::Domain::Models::Enums::Rarity> CaptainRarity;

  static constexpr auto JsonFields() {
    using namespace data::json;
    using T = GlobalInvite;
    return Fields(Field<&T::Id>("Id"), Field<&T::UserId>("UserId"), Field<&T::UnionType>("UnionType"),
                  Field<&T::ExpireTime>("ExpireTime"), Field<&T::TeamName>("TeamName"),
                  Field<&T::LogoId>("LogoId"), Field<&T::CaptainFace>("CaptainFace"),
                  Field<&T::CaptainRole>("CaptainRole"), Field<&T::CaptainRarity>("CaptainRarity"));
  }
};

}  // namespace Network::Data::DataModels
