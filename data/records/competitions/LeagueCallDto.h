#pragma once

#include <memory>

#include "data/records/competitions/LeagueDto.h"
#include "data/records/competitions/UserLeagueDto.h"
#include "data/json/Fields.h"
#include "data/records/MatchRecords.h"
#include "data/records/RecordSupport.h"
#include "engine/types/DateTime.h"

namespace Network::Data::DataModels {

// A league call: the leagues taking part and the tables computed from them.
struct LeagueCallDto {
  int CurrentSection = 0;
  int TotalSections = 0;
  engine::DateTime EndAt;
  Network::Data::SharedList<LeagueDto> Leagues;
  // The user's call match in progress; absent when there is none.
  std::shared_ptr<JQW::Application::Managers::DTOs::Battles::Match> ActiveMatch;
  // The three tables below are filled by FetchTop.
  Network::Data::SharedList<UserLeagueDto> TeamsTop;
  Network::Data::SharedList<LeagueDto> TableLeaguesTop;
  Network::Data::SharedList<UserLeagueDto> TableTeamsTop;

  // Orders the leagues by rating and builds the team table by call rating,
  // the league table by points and the team points table by call points.
  // Every ordering is from high to low, keeps the earlier order among equals
  // and puts an absent value below any present one.
  void FetchTop();

  static constexpr auto JsonFields() {
    using namespace data::json;
    using T = LeagueCallDto;
    return Fields(Field<&T::CurrentSection>("CurrentSection"), Field<&T::TotalSections>("TotalSections"),
                  Field<&T::EndAt>("EndAt"), Field<&T::Leagues>("Leagues"),
                  Field<&T::ActiveMatch>("ActiveMatch"), Field<&T::TeamsTop>("TeamsTop"),
                  Field<&T::TableLeaguesTop>("TableLeaguesTop"), Field<&T::TableTeamsTop>("TableTeamsTop"));
  }
};

}  // namespace Network::Data::DataModels
