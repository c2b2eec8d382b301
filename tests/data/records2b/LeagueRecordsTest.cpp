/*
 * Covers league calls with their rankings, token wallets and battles, then regular cup weeks with
 * their scoring, and the tournament info record. The league part decodes one shared call and runs
 * FetchTop on it, which reorders the leagues in place and fills the three ranking lists from them.
 * The cup part decodes a week, merges it into a held one with Parse and runs ApplyResult over a
 * table of scores, with both a local row type and the captains' row. Absent values run through it
 * all: they sort last, and an absent counter is skipped when a result is applied.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/records/city/CareerDto.h"
#include "data/records/competitions/LeagueBattleDto.h"
#include "data/records/competitions/LeagueCallDto.h"
#include "data/records/competitions/RegularCupWeekDto.h"
#include "data/records/competitions/TournamentInfoModel.h"
#include "data/records/competitions/UserLeagueDto.h"
#include "data/records/party/CaptainPartyCupWeekDto.h"
#include "data/json/Json.h"

namespace {

using data::json::Deserialize;
using data::json::Populate;
using data::json::Serialize;
using Network::Data::DataModels::LeagueCallDto;
using Network::Data::DataModels::LeagueDto;

// The numbers are picked to create ties. Teams a and c share call rating 5, a and b share 1 call
// point, and North and East share 3 points, so the rankings show whether equal entries keep their
// order. South has no rating and East has no teams, which covers the gaps.
constexpr const char* kLeagueCall = R"({
  "CurrentSection": 2, "TotalSections": 5, "EndAt": "2026-03-01T10:00:00Z",
  "Leagues": [
    {"Id": "0b7e1c52-8a7d-4e55-9d39-4f0b2bb0a001", "Name": "North", "Prefix": "N", "Rating": 10, "Points": 3,
     "Teams": [
       {"UserId": "0b7e1c52-8a7d-4e55-9d39-4f0b2bb0b001", "UserName": "a", "CallRating": 5, "CallPoints": 1,
        "State": 40, "Currency": -7, "LeagueId": "0b7e1c52-8a7d-4e55-9d39-4f0b2bb0a001",
        "Invites": [{"Id": "0b7e1c52-8a7d-4e55-9d39-4f0b2bb0c001", "LeagueName": "North", "UserLogoId": 3,
                     "SendTime": "2026-02-01T08:30:00Z"}],
        "AcademySkills": [{"Role": 1, "Skill": 2, "Level": 4, "TotalBonusPercent": 2.5}]},
       {"UserId": "0b7e1c52-8a7d-4e55-9d39-4f0b2bb0b002", "UserName": "b", "CallRating": 9, "CallPoints": 1}]},
    {"Id": "0b7e1c52-8a7d-4e55-9d39-4f0b2bb0a002", "Name": "South", "Prefix": "S", "Rating": null, "Points": 8,
     "Teams": [{"UserId": "0b7e1c52-8a7d-4e55-9d39-4f0b2bb0b003", "UserName": "c", "CallRating": 5,
                "CallPoints": 4}]},
    {"Id": "0b7e1c52-8a7d-4e55-9d39-4f0b2bb0a003", "Name": "East", "Prefix": "E", "Rating": 12, "Points": 3,
     "Teams": null}]
})";

// The list is dereferenced without a null check, so pass only a list known to be set. FetchTop
// leaves some of its lists null when there are no leagues.
std::vector<std::string> TeamNames(const Network::Data::SharedList<UserLeagueDto>& teams) {
  std::vector<std::string> names;
  for (const auto& team : *teams) names.push_back(team.UserName);
  return names;
}

std::vector<std::string> LeagueNames(const Network::Data::SharedList<LeagueDto>& leagues) {
  std::vector<std::string> names;
  for (const auto& league : *leagues) names.push_back(league.Name);
  return names;
}

TEST(LeagueRecordsTest, CallDecodesAndSurvivesARoundTrip) {
  auto call = Deserialize<LeagueCallDto>(kLeagueCall);
  ASSERT_TRUE(call.Ok()) << call.Error;
  ASSERT_EQ(call.Value.Leagues->size(), 3u);
  const UserLeagueDto& member = call.Value.Leagues->at(0).Teams->at(0);
  // State is a set of flags: 40 must equal the two named flags combined, so a test for a single
  // role has to mask the value and not compare it whole.
  EXPECT_EQ(member.State, Network::Data::Enums::UserLeagueState::Captain |
                              Network::Data::Enums::UserLeagueState::Participant);
  ASSERT_EQ(member.Invites->size(), 1u);
  EXPECT_EQ(member.Invites->at(0).UserLogoId, 3);
  ASSERT_EQ(member.AcademySkills->size(), 1u);
  EXPECT_DOUBLE_EQ(member.AcademySkills->at(0).TotalBonusPercent, 2.5);
  EXPECT_FALSE(call.Value.Leagues->at(1).Rating.has_value());
  EXPECT_FALSE(call.Value.Leagues->at(2).Teams);

  const std::string text = Serialize(call.Value);
  // Reading Currency gives 0 for a negative amount, so encoding through that reading would turn -7
  // into 0 and lose the value on the round trip.
  EXPECT_NE(text.find(R"("Currency":-7)"), std::string::npos) << "the stored value is what travels";
  auto again = Deserialize<LeagueCallDto>(text);
  ASSERT_TRUE(again.Ok()) << again.Error;
  EXPECT_EQ(Serialize(again.Value), text);
}

TEST(LeagueRecordsTest, FetchTopOrdersStablyWithAbsentValuesLast) {
  auto call = Deserialize<LeagueCallDto>(kLeagueCall).Value;
  // FetchTop changes the call it runs on: Leagues itself is reordered, so the order in which the
  // leagues arrived is gone afterwards.
  call.FetchTop();
  // b has the highest call rating; a and c tie and keep league order.
  EXPECT_EQ(TeamNames(call.TeamsTop), (std::vector<std::string>{"b", "a", "c"}));
  // East 12, North 10, South without a rating last.
  EXPECT_EQ(LeagueNames(call.Leagues), (std::vector<std::string>{"East", "North", "South"}));
  // South leads on points; East and North tie and stay in rating order.
  EXPECT_EQ(LeagueNames(call.TableLeaguesTop), (std::vector<std::string>{"South", "East", "North"}));
  // c leads on call points; b and a tie and stay in call rating order.
  EXPECT_EQ(TeamNames(call.TableTeamsTop), (std::vector<std::string>{"c", "b", "a"}));
}

// An absent rating or points value sorts below every present one, zero and
// negative values included; equal values keep the league order.
TEST(LeagueRecordsTest, FetchTopPutsAbsentLeagueValuesBelowZeroAndKeepsTiesInOrder) {
  // Ratings run absent, -3, 5, 0, 5 in input order. Two of the leagues have no points value, one
  // of them with a rating and one without.
  auto call = Deserialize<LeagueCallDto>(R"({"Leagues": [
    {"Name": "None"}, {"Name": "Minus", "Rating": -3, "Points": 0}, {"Name": "FirstFive", "Rating": 5},
    {"Name": "Zero", "Rating": 0, "Points": -1}, {"Name": "SecondFive", "Rating": 5, "Points": 0}]})").Value;
  call.FetchTop();
  EXPECT_EQ(LeagueNames(call.Leagues),
            (std::vector<std::string>{"FirstFive", "SecondFive", "Zero", "Minus", "None"}));
  // The points sort starts from FirstFive, SecondFive, Zero, Minus, None with points absent, 0,
  // -1, 0, absent. That gives 0, 0, -1 and then the two absent ones. If absent counted as 0,
  // FirstFive would come first.
  EXPECT_EQ(LeagueNames(call.TableLeaguesTop),
            (std::vector<std::string>{"SecondFive", "Minus", "Zero", "FirstFive", "None"}));
  ASSERT_TRUE(call.TeamsTop);
  EXPECT_TRUE(call.TeamsTop->empty()) << "leagues without teams add none";
}

TEST(LeagueRecordsTest, FetchTopWithoutLeaguesLeavesOnlyAnEmptyTeamTable) {
  LeagueCallDto call;
  call.FetchTop();
  // With a null Leagues list the team table is still created, but the other two tables stay null,
  // so a reader must check those before use.
  ASSERT_TRUE(call.TeamsTop);
  EXPECT_TRUE(call.TeamsTop->empty());
  EXPECT_FALSE(call.TableLeaguesTop);
  EXPECT_FALSE(call.TableTeamsTop);
}

TEST(LeagueRecordsTest, CurrencyNeverReadsBelowZero) {
  UserLeagueDto league;
  league.Currency(-5);
  EXPECT_EQ(league.Currency(), 0);
  // The earlier -5 leaves no debt behind: setting 12 reads back as 12 and not 7.
  league.Currency(12);
  EXPECT_EQ(league.Currency(), 12);
}

TEST(LeagueRecordsTest, TokenWalletsCopyTheirSources) {
  UserLeagueDto league;
  league.CallMaxTokensCount = 6;
  league.CallTokens = 2;
  league.CallTokenPriceInGold = 15;
  UserLeagueDto::TokensImpl fromLeague(league);
  // The source changes after the wallet was built, and the wallet must still report 2.
  league.CallTokens = 5;
  EXPECT_EQ(fromLeague.MaxTokensCount(), 6);
  EXPECT_EQ(fromLeague.CurrentTokensCount(), 2);
  EXPECT_EQ(fromLeague.TokenPriceInGold(), 15);

  Network::Data::DataModels::Career::CareerDto career;
  career.MaxTokensCount = 30;
  career.CurrentTokensCount = 4;
  career.TokenPriceInGold = 8;
  UserLeagueDto::TokensImpl fromCareer(career);
  // The career's maximum is 30 but the wallet reports 10, so don't read a career wallet's maximum
  // as the career's own figure. The other two numbers come through unchanged.
  EXPECT_EQ(fromCareer.MaxTokensCount(), 10);
  EXPECT_EQ(fromCareer.CurrentTokensCount(), 4);
  EXPECT_EQ(fromCareer.TokenPriceInGold(), 8);

  // The career is a temporary that is gone by the next statement, so a wallet that kept a
  // reference to it would read a dead object in the checks below.
  UserLeagueDto::TokensImpl fromEmptyCareer{Network::Data::DataModels::Career::CareerDto{}};
  EXPECT_EQ(fromEmptyCareer.CurrentTokensCount(), 0);
  EXPECT_EQ(fromEmptyCareer.TokenPriceInGold(), 0);
}

TEST(LeagueRecordsTest, BattleKeepsItsBotAndMatchResult) {
  // The two raw literals are joined into a single JSON text.
  auto battle = Deserialize<Network::Data::DataModels::LeagueBattleDto>(
      R"({"LastBotPassed":3,"GoalsCurrent":7,"TeamsGoals":[{"UserId":"0b7e1c52-8a7d-4e55-9d39-4f0b2bb0b001",)"
      R"("Goals":2,"GoalsCurrent":7}],"Bot":{"Id":-1},"EndOfBattle":"2026-03-01T00:00:00Z"})");
  ASSERT_TRUE(battle.Ok()) << battle.Error;
  ASSERT_TRUE(battle.Value.Bot);
  // A negative bot id is kept as it is, and the missing LeagueCurrency has no value rather than 0.
  EXPECT_EQ(battle.Value.Bot->Id, -1);
  EXPECT_FALSE(battle.Value.Bot->LeagueCurrency.has_value());
  EXPECT_EQ(battle.Value.TeamsGoals->at(0).Goals, 2);
}

}  // namespace

namespace {

using Network::Data::ResultModels::Dtos::RegularBattleResult;
using Network::Data::ResultModels::Dtos::RegularCupWeekDto;

// ResultsBattles is keyed by round. JSON keys must be strings, so the rounds appear as "1" and
// "2", and round 2 has an empty list. The first cup has no results at all.
constexpr const char* kRegularWeek = R"({
  "Id": "5f0c8b8e-1d1b-4a43-8c57-5b7d8f0e0001", "NextStepAt": "2026-03-02T12:00:00Z", "State": 3, "CurrentDay": 4,
  "IsPrev": false, "PrevWeekExists": true,
  "Cups": [{"Day": -1, "RoomNumber": 1},
           {"Day": 4, "RoomNumber": 1, "MinFootballPower": 100, "MaxFootballPower": null, "Skipped": true,
            "ResultsBattles": {"1": [{"GoalsPlayer1": 2, "GoalsPlayer2": 1, "NumberPlayer1": 1, "NumberPlayer2": 2,
                                      "IsBullites": true}],
                               "2": []}}]
})";

TEST(RegularCupRecordsTest, WeekReadsRoundKeysAndParseKeepsIsPrev) {
  auto week = Deserialize<RegularCupWeekDto>(kRegularWeek);
  ASSERT_TRUE(week.Ok()) << week.Error;
  const auto& day = week.Value.Cups->at(1);
  // Checked first because at throws for a missing key, while the assertion ends the test with a
  // clear message.
  ASSERT_EQ(day.ResultsBattles.count(1), 1u);
  EXPECT_TRUE(day.ResultsBattles.at(1).at(0).IsBullites);
  // A round without battles keeps its key and an empty list, which differs from a round that is
  // not there.
  EXPECT_TRUE(day.ResultsBattles.at(2).empty());
  EXPECT_FALSE(day.MaxFootballPower.has_value());
  EXPECT_NE(Serialize(day).find(R"("ResultsBattles":{"1":[)"), std::string::npos);

  RegularCupWeekDto held;
  // The received week says false, so true can only survive if Parse leaves the flag of the held
  // week alone.
  held.IsPrev = true;
  held.Parse(week.Value);
  EXPECT_TRUE(held.IsPrev);
  EXPECT_EQ(held.CurrentDay, 4);
  // Compares list pointers: after Parse both weeks hold the same cups, and an edit through one is
  // seen through the other.
  EXPECT_EQ(held.Cups, week.Value.Cups);
}

// A plain row with the counters that ApplyResult updates. It is unrelated to the record types,
// which shows that ApplyResult relies on the member names alone. The counters start at 0 and not
// empty, because an empty counter would be skipped.
struct Standing {
  std::optional<int> TotalGoals = 0, PassedGoals = 0, Wins = 0, WinsBullites = 0, Lost = 0, LostBullites = 0,
                     Points = 0;
};

struct BattleCase {
  int g1, g2;
  bool bullites;
  int points1, points2;
  int wins1, winsBullites1, lost2, lostBullites2;
};

TEST(RegularCupRecordsTest, ApplyResultScoresBothSides) {
  // After the score and the bullites flag come the points of both sides, then the first side's
  // wins and the second side's losses. A plain win pays 3 and 0, and a bullites win pays 2 and 1.
  // A level score pays nothing without bullites and 1 each with them, and gives the first side no
  // win in either case.
  const BattleCase cases[] = {
      {3, 1, false, 3, 0, 1, 0, 1, 0},
      {3, 2, true, 2, 1, 0, 1, 0, 1},
      {2, 2, false, 0, 0, 0, 0, 1, 0},
      {4, 2, false, 3, 0, 1, 0, 1, 0},
      {2, 2, true, 1, 1, 0, 0, 0, 1},
  };
  for (const auto& c : cases) {
    Standing first, second;
    RegularBattleResult battle{c.g1, c.g2, 1, 2, c.bullites};
    battle.ApplyResult(first, second);
    EXPECT_EQ(first.TotalGoals, c.g1);
    EXPECT_EQ(first.PassedGoals, c.g2);
    EXPECT_EQ(second.TotalGoals, c.g2);
    EXPECT_EQ(first.Points, c.points1) << c.g1 << ":" << c.g2;
    EXPECT_EQ(second.Points, c.points2) << c.g1 << ":" << c.g2;
    EXPECT_EQ(first.Wins, c.wins1);
    EXPECT_EQ(first.WinsBullites, c.winsBullites1);
    EXPECT_EQ(second.Lost, c.lost2);
    EXPECT_EQ(second.LostBullites, c.lostBullites2);
  }
  // An equal score is a loss for both sides.
  Standing a, b;
  RegularBattleResult{1, 1, 1, 2, false}.ApplyResult(a, b);
  EXPECT_EQ(a.Lost, 1);
  EXPECT_EQ(b.Lost, 1);

  // The captains' rows take the same steps.
  Network::Data::DataModels::Party::CaptainPartyCupParticipant captain, rival;
  // These counters have no value in a new participant, so the ones checked below must be set to 0
  // or the result would leave them absent.
  captain.Points = rival.Points = captain.WinsBullites = rival.LostBullites = captain.TotalGoals = 0;
  RegularBattleResult{3, 2, 1, 2, true}.ApplyResult(captain, rival);
  EXPECT_EQ(captain.Points, 2);
  EXPECT_EQ(captain.WinsBullites, 1);
  EXPECT_EQ(captain.TotalGoals, 3);
  EXPECT_EQ(rival.Points, 1);
  EXPECT_EQ(rival.LostBullites, 1);
}

TEST(RegularCupRecordsTest, ApplyResultLeavesAbsentCountersAbsent) {
  Standing first, second;
  // Only two counters are cleared. A 4:0 win would add 3 points and 4 goals, yet both stay absent,
  // while Wins still goes from 0 to 1: one missing counter does not stop the others.
  first.Points.reset();
  first.TotalGoals.reset();
  RegularBattleResult{4, 0, 1, 2, false}.ApplyResult(first, second);
  EXPECT_FALSE(first.Points.has_value());
  EXPECT_FALSE(first.TotalGoals.has_value());
  EXPECT_EQ(first.Wins, 1);
}

TEST(TournamentInfoRecordsTest, PrizeRefersBackToItsCupType) {
  // The prize carries a tournament record inside it, so the two kinds of record refer to each
  // other.
  auto info = Deserialize<BrelloqDraskel::Data::InfoModels::TournamentInfoModel>(
      R"({"Id":3,"MaxPlayerCount":8,"FeePrice":100,"CurrencyType":2,"Name":"cup.3","Regular":true,)"
      R"("PrizeInfoList":[{"TourneyId":"t-1","TourneyInfo":{"Id":3,"Name":"cup.3"},"Id":9}]})");
  ASSERT_TRUE(info.Ok()) << info.Error;
  EXPECT_EQ(info.Value.CurrencyType, 2);
  const auto& prize = info.Value.PrizeInfoList->at(0);
  ASSERT_TRUE(prize.TourneyInfo);
  EXPECT_EQ(prize.TourneyInfo->Name, "cup.3");
  // The inner record comes without prizes and its list stays null, which ends the nesting.
  EXPECT_FALSE(prize.TourneyInfo->PrizeInfoList);
}

}  // namespace
