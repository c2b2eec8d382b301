/*
 * Writes nine default-built city, competition, party and career records and checks that some text
 * comes out. Much of its worth lies in the build: these headers must compile together in one
 * translation unit, and Serialize must accept each of the nine types.
 */
#include <gtest/gtest.h>

#include "city/records/CareerDto.h"
#include "city/records/CityDto.h"
#include "city/records/CityOlympInfoResponse.h"
#include "city/records/CityReplies.h"
#include "city/records/CityRivalDto.h"
#include "city/records/CityUpgradeSlotResultModel.h"
#include "city/records/IOlympTokens.h"
#include "city/records/IRatingPlayer.h"
#include "city/records/NewOlympDto.h"
#include "city/records/RatingDto.h"
#include "competitions/records/LeagueBattleDto.h"
#include "competitions/records/LeagueCallDto.h"
#include "competitions/records/RegularCupWeekDto.h"
#include "competitions/records/TournamentHistoryDto.h"
#include "competitions/records/TournamentInfoModel.h"
#include "data/json/Json.h"
#include "party/records/CaptainPartyCupWeekDto.h"
#include "party/records/CaptainPartyDto.h"
#include "party/records/GlobalInvite.h"
#include "party/records/PartyDto.h"
#include "party/records/PartyWeekDto.h"

// The records are temporaries with nothing filled in, so writing has to cope with members that are
// still unset. A bare pair of braces would pass as well; the content of the JSON is not checked
// here.
TEST(Scratch, Builds) {
  using namespace data::json;
  EXPECT_FALSE(Serialize(Network::Data::DataModels::CityDto{}).empty());
  EXPECT_FALSE(Serialize(Network::Data::CityOlympMatchResult{}).empty());
  EXPECT_FALSE(Serialize(Network::Data::DataModels::LeagueCallDto{}).empty());
  EXPECT_FALSE(Serialize(BrelloqDraskel::Data::InfoModels::TournamentInfoModel{}).empty());
  EXPECT_FALSE(Serialize(Network::Data::DataModels::Party::CaptainPartyCupWeekDto{}).empty());
  EXPECT_FALSE(Serialize(Network::Data::DataModels::Party::CaptainPartyDto{}).empty());
  EXPECT_FALSE(Serialize(Network::Data::DataModels::Party::PartyDto{}).empty());
  EXPECT_FALSE(Serialize(Network::Data::ResultModels::Dtos::OlympTeamDto{}).empty());
  EXPECT_FALSE(Serialize(Network::Data::DataModels::Career::MatchInfoDto{}).empty());
}
