#pragma once

#include <optional>
#include <string>

#include "data/records/competitions/LeagueInviteDto.h"
#include "data/records/competitions/UserLeagueDto.h"
#include "data/json/Fields.h"
#include "data/records/RecordSupport.h"
#include "engine/types/Guid.h"
#include "data/records/RecordCodecs.h"

namespace Network::Data::DataModels {

struct LeagueDto {
  engine::Guid Id;
  std::string Name;
  // Short tag, shown in square brackets before the name.
  std::string Prefix;
  bool IsDeleted = false;
  int BattleWins = 0;
  int BattlePrize = 0;
  int LastBotPassed = 0;
  std::optional<int> Rating;
  std::optional<int> Points;
  std::optional<int> CallWins;
  std::optional<int> CallPrize;
  // Invitations the league has sent that are still open.
  Network::Data::SharedList<LeagueInviteDto> Invites;
  Network::Data::SharedList<UserLeagueDto> Teams;

  static constexpr auto JsonFields() {
    using namespace data::json;
    using T = LeagueDto;
    return Fields(Field<&T::Id>("Id"), Field<&T::Name>("Name"), Field<&T::Prefix>("Prefix"),
                  Field<&T::IsDeleted>("IsDeleted"), Field<&T::BattleWins>("BattleWins"),
                  Field<&T::BattlePrize>("BattlePrize"), Field<&T::LastBotPassed>("LastBotPassed"),
                  Field<&T::Rating>("Rating"), Field<&T::Points>("Points"), Field<&T::CallWins>("CallWins"),
                  Field<&T::CallPrize>("CallPrize"), Field<&T::Invites>("Invites"),
                  Field<&T::Teams>("Teams"));
  }
};

}  // namespace Network::Data::DataModels

// A server reply read in the facade and in tests: its reader and writer are
// compiled once, in LeagueDto.cpp.
HOCKEY_RECORD_CODEC_ELSEWHERE(::Network::Data::DataModels::LeagueDto)
