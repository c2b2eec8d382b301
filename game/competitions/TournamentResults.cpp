/*
 * Turns match results, goal events and period ends into lists indexed by round. The readers walk
 * the number of rounds the caller gives and add a list for each one before looking it up, so an
 * index keeps meaning the same round when the record lacks some. The visual areas are read
 * differently, up to the first missing index. Keyed and typed records go through matching pairs of
 * readers, so a change to one form usually belongs in the other as well.
 */
#include "game/competitions/TournamentResults.h"

#include <algorithm>
#include <string>

#include "data/models/SignedInUser.h"
#include "engine/log/Log.h"

namespace Tamvire::Game::Models {
namespace {

using data::json::ValueRecord;
namespace Info = BrelloqDraskel::Data::InfoModels;

// A missing key and a text that TryParse rejects both end as nullopt, so callers need a single
// test.
std::optional<engine::Guid> ReadGuid(const ValueRecord& data, std::string_view key) {
  auto text = data.GetString(key);
  return text ? engine::Guid::TryParse(*text) : std::nullopt;
}

// The sort is stable, so events with equal times stay in the order of the record: times 30, 10, 10
// become 10, 10, 30 with the two tens in their former order.
void SortByTime(std::vector<Area::AreaDataModel>& events) {
  std::stable_sort(events.begin(), events.end(),
                   [](const Area::AreaDataModel& a, const Area::AreaDataModel& b) { return a.Time() < b.Time(); });
}

}  // namespace

TournamentResultObject::TournamentResultObject(const Info::ResultsBattlesInfoModel& data)
    : GoalsPlayer1(data.GoalsPlayer1),
      GoalsPlayer2(data.GoalsPlayer2),
      NumberPlayer1(data.NumberPlayer1),
      NumberPlayer2(data.NumberPlayer2),
      IsBullites(data.IsBullites) {}

// Drops the answer of TryRead; code that must know whether the match was complete, such as
// ReadRoundResults, calls TryRead itself.
void TournamentResultObject::Parse(const ValueRecord& data) { TryRead(data); }

bool TournamentResultObject::TryRead(const ValueRecord& data) {
  auto goals1 = data.GetInt("goalsPlayer1");
  auto goals2 = data.GetInt("goalsPlayer2");
  auto number1 = ReadGuid(data, "numberPlayer1");
  auto number2 = ReadGuid(data, "numberPlayer2");
  auto bullites = data.GetBool("isBullites");
  // All five values are checked before the first field is written, so a failed read leaves the
  // object as it was and never half filled.
  if (!goals1 || !goals2 || !number1 || !number2 || !bullites) {
    engine::Log::Warning("Tournament match record without one of its keys; skipped");
    return false;
  }
  GoalsPlayer1 = *goals1;
  GoalsPlayer2 = *goals2;
  NumberPlayer1 = *number1;
  NumberPlayer2 = *number2;
  IsBullites = *bullites;
  return true;
}

RoundResults ReadRoundResults(const ValueRecord& record, int rounds) {
  RoundResults results;
  for (int i = 0; i < rounds; ++i) {
    // Added before the lookup so that a gap still takes its place: for 3 rounds with only "0" and
    // "2" present, the result has three lists and the middle one is empty. A count of zero or less
    // gives no lists.
    auto& round = results.emplace_back();
    auto matches = record.GetList(std::to_string(i));
    if (!matches) {
      engine::Log::Warning("Tournament results without round {}", i);
      continue;
    }
    for (const auto& entry : *matches) {
      TournamentResultObject match;
      // Unreadable matches are left out, so positions within a round count only the readable ones.
      if (match.TryRead(entry)) round.push_back(match);
    }
  }
  return results;
}

RoundResults ReadRoundResults(const std::map<int, std::vector<Info::ResultsBattlesInfoModel>>& record, int rounds) {
  RoundResults results;
  for (int i = 0; i < rounds; ++i) {
    auto& round = results.emplace_back();
    auto found = record.find(i);
    if (found == record.end()) {
      engine::Log::Warning("Tournament results without round {}", i);
      continue;
    }
    // Typed entries have all their fields, so every one is taken over, without the completeness
    // check of the keyed form.
    for (const auto& entry : found->second) round.emplace_back(entry);
  }
  return results;
}

TournamentFullBattleInfo::TournamentFullBattleInfo(const Info::BattlesInfoModel& data)
    : Player1(data.Player1), Player2(data.Player2), IsBullites(data.IsBullites) {
  if (data.VisualGoals) {
    for (const auto& goal : *data.VisualGoals) GoalsTime.push_back(ScoreModel::From(goal));
  }
}

// Unlike TournamentResultObject::TryRead, this takes each key by itself: one that is missing or
// unreadable leaves its field as it was, and the others are still read.
void TournamentFullBattleInfo::Parse(const ValueRecord& data) {
  if (auto goals = data.GetList("goalsTime")) {
    GoalsTime.clear();
    for (const auto& goal : *goals) GoalsTime.push_back(ScoreModel::From(goal));
  }
  if (auto id = ReadGuid(data, "player1")) Player1 = *id;
  if (auto id = ReadGuid(data, "player2")) Player2 = *id;
  if (auto bullites = data.GetBool("isBullites")) IsBullites = *bullites;
}

bool TournamentFullBattleInfo::IsMe() const {
  return SignedInUser::IsMyUserId(Player1) || SignedInUser::IsMyUserId(Player2);
}

// False does not by itself mean that the local player is player 2, as it is also the answer for a
// match between two others. Ask IsMe first.
bool TournamentFullBattleInfo::IsMePlayer1() const { return SignedInUser::IsMyUserId(Player1); }

TournamentOtherInfo::TournamentOtherInfo(const ValueRecord& data, int rounds) {
  const auto battles = data.Get("battlesInfo");
  for (int i = 0; i < rounds; ++i) {
    // The reference stays valid for the whole pass, because BattleInfo grows only at the start of
    // the next one.
    auto& round = BattleInfo.emplace_back();
    auto list = battles.GetList(std::to_string(i));
    if (!list) {
      engine::Log::Warning("Tournament goal events without round {}", i);
      continue;
    }
    for (const auto& entry : *list) round.emplace_back().Parse(entry);
  }
}

TournamentOtherInfo::TournamentOtherInfo(const BrelloqDraskel::Data::DataModels::BattlesResultsOtherInfoModel& data,
                                         int rounds) {
  for (int i = 0; i < rounds; ++i) {
    auto& round = BattleInfo.emplace_back();
    auto found = data.BattlesInfo.find(i);
    if (found == data.BattlesInfo.end()) {
      engine::Log::Warning("Tournament goal events without round {}", i);
      continue;
    }
    for (const auto& entry : found->second) round.emplace_back(entry);
  }
}

// Reading needs the round count, which this signature has no room for. The constructors do the
// work, and this call only logs and changes nothing.
void TournamentOtherInfo::Parse(const ValueRecord&) { engine::Log::Warning("Wrong parse"); }

TournamentFullResultBattles::TournamentFullResultBattles(const ValueRecord& data, int rounds)
    : OtherInfo(data.Get("otherInfo"), rounds) {
  const auto ends = data.Get("endPeriods");
  for (int i = 0; i < rounds; ++i) {
    auto& round = EndPeriods.emplace_back();
    auto list = ends.GetList(std::to_string(i));
    if (!list) {
      engine::Log::Warning("Tournament period ends without round {}", i);
      continue;
    }
    // An unreadable time is stored as 0, so the number of entries and their order match the
    // record.
    for (const auto& entry : *list) round.push_back(entry.AsLong().value_or(0));
  }
  const auto areas = data.Get("visualAreaGoals");
  for (int i = 0; i < kMaxAreaLists; ++i) {
    auto list = areas.GetList(std::to_string(i));
    // The areas come without a count, so the first missing index ends them: keys "0", "1" and "3"
    // give at most two lists. Stopping quietly is the normal end here, whereas a missing round
    // above is logged.
    if (!list) break;
    auto& events = VisualAreaGoals.emplace_back();
    for (const auto& entry : *list) events.emplace_back(entry);
    SortByTime(events);
  }
}

// A record without OtherInfo is read as a default-built one, so BattleInfo still gets one list for
// each round and can be indexed in step with EndPeriods.
TournamentFullResultBattles::TournamentFullResultBattles(
    const BrelloqDraskel::Data::DataModels::BattlesResultsDataModel& data, int rounds)
    : OtherInfo(data.OtherInfo ? TournamentOtherInfo(*data.OtherInfo, rounds)
                               : TournamentOtherInfo(BrelloqDraskel::Data::DataModels::BattlesResultsOtherInfoModel{},
                                                     rounds)) {
  for (int i = 0; i < rounds; ++i) {
    auto& round = EndPeriods.emplace_back();
    auto found = data.EndPeriods.find(i);
    if (found == data.EndPeriods.end()) {
      engine::Log::Warning("Tournament period ends without round {}", i);
      continue;
    }
    round = found->second;
  }
  for (int i = 0; i < kMaxAreaLists; ++i) {
    auto found = data.VisualAreaGoals.find(i);
    if (found == data.VisualAreaGoals.end()) break;
    auto& events = VisualAreaGoals.emplace_back();
    for (const auto& entry : found->second) events.emplace_back(entry);
    // Sorted once the list is complete, so the order in which the record gives the events does not
    // matter, except between equal times.
    SortByTime(events);
  }
}

void TournamentFullResultBattles::Parse(const ValueRecord&) { engine::Log::Warning("Wrong parse"); }

}  // namespace Tamvire::Game::Models
