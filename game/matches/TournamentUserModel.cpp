/*
 * Fills a cup participant from one of three sources: an older key-value record, a typed data model
 * or the signed-in team. Older records go through Parse, where each counter is read on its own, so
 * a missing key leaves that one field alone and does not stop the rest. The results of the viewed
 * round sit in a separate ResultsTournament, created only when the source has such a block;
 * otherwise the pointer stays as it was.
 */
#include "game/matches/TournamentUserModel.h"

#include <string_view>

#include "engine/log/Log.h"
#include "data/models/SignedInUser.h"
#include "game/team/TeamModel.h"

namespace Tamvire::Game::Models {
namespace {

using data::json::ValueRecord;

// A counter the older record is expected to carry: kept at its value with a
// warning when the key is missing, so a short record never stops a reader.
void ReadRequired(const ValueRecord& data, std::string_view key, std::int32_t& target) {
  if (auto value = data.GetInt(key)) {
    target = *value;
  } else {
    engine::Log::Warning("Tournament participant record without \"{}\"", key);
  }
}

// Optional counterpart of ReadRequired: a key without a usable value leaves the target unchanged
// and logs nothing. The type of the target picks the overload, so changing a field's type also
// changes how its key is read.
void ReadPresent(const ValueRecord& data, std::string_view key, std::int32_t& target) {
  if (auto value = data.GetInt(key)) target = *value;
}

void ReadPresent(const ValueRecord& data, std::string_view key, std::string& target) {
  if (auto value = data.GetString(key)) target = *value;
}

}  // namespace

void ResultsTournament::Parse(const ValueRecord& data) {
  ReadRequired(data, "points", Points);
  ReadRequired(data, "wins", Wins);
  ReadRequired(data, "lost", Loss);
  ReadPresent(data, "totalGoals", TotalGoals);
  ReadPresent(data, "winsBullites", WinsBullites);
  ReadPresent(data, "lostBullites", LossBullites);
  ReadPresent(data, "passedGoals", PassedGoals);
}

// The field defaults are set before this body runs, so keys missing from the record leave zeros
// and empty strings.
TournamentUserModel::TournamentUserModel(const ValueRecord& data) { Parse(data); }

TournamentUserModel::TournamentUserModel(const BrelloqDraskel::Data::DataModels::TournamentPlayerDataModel& data)
    : Name(data.Name), LogoId(data.LogoId), LogoColor(data.LogoColor), LogoSaturation(data.LogoSaturation) {
  // Without a player id UserId keeps its default value, and the remaining fields are still copied.
  if (data.PlayerId) {
    UserId = *data.PlayerId;
  } else {
    engine::Log::Warning("Tournament participant without a player id");
  }
  Points = data.Points;
  Wins = data.Wins;
  Loss = data.Lost;
  TotalGoals = data.TotalGoals;
  // Number in the data model is the same value that Parse reads from "number" with "position" as
  // its fallback.
  Position = data.Number;
  WinsBullites = data.WinsBullites;
  LossBullites = data.LostBullites;
  PassedGoals = data.PassedGoals;
  if (data.Opponents) Opponents = *data.Opponents;
  if (const auto& view = data.CurrentViewResult) {
    // A new object is built field by field, so later changes to this participant's results do not
    // reach the source model.
    CurrentViewResult = std::make_shared<ResultsTournament>();
    CurrentViewResult->TotalGoals = view->TotalGoals;
    CurrentViewResult->Wins = view->Wins;
    CurrentViewResult->Loss = view->Lost;
    CurrentViewResult->Points = view->Points;
    CurrentViewResult->WinsBullites = view->WinsBullites;
    CurrentViewResult->LossBullites = view->LostBullites;
    CurrentViewResult->PassedGoals = view->PassedGoals;
  }
}

TournamentUserModel::TournamentUserModel(const TeamModel& team)
    : UserId(team.TeamInfo().UserId()),
      Name(team.TeamInfo().Name()),
      LogoId(team.TeamInfo().Logo()),
      LogoColor(team.TeamInfo().LogoColor()),
      LogoSaturation(team.TeamInfo().LogoSaturation()) {}

void TournamentUserModel::Parse(const ValueRecord& data) {
  UserId = engine::Guid::NewGuid();
  engine::Log::Error("todo: fix this");
  ReadRequired(data, "points", Points);
  ReadRequired(data, "wins", Wins);
  ReadRequired(data, "lost", Loss);
  ReadPresent(data, "cupsWin", CupsWin);
  // The presence of the key decides, not whether its value could be read. A "totalGoals" that is
  // not a number leaves TotalGoals unchanged, and "goals" is not tried. The same holds for
  // "number" and "position" below.
  if (data.ContainsKey("totalGoals")) {
    ReadPresent(data, "totalGoals", TotalGoals);
  } else {
    ReadPresent(data, "goals", TotalGoals);
  }
  if (data.ContainsKey("number")) {
    ReadPresent(data, "number", Position);
  } else {
    ReadPresent(data, "position", Position);
  }
  ReadPresent(data, "winsBullites", WinsBullites);
  ReadPresent(data, "lostBullites", LossBullites);
  ReadPresent(data, "passedGoals", PassedGoals);
  if (auto opponents = data.GetList("opponents")) {
    // Cleared only when the record has a list, so parsing a second record replaces the opponents
    // instead of appending to them.
    Opponents.clear();
    for (const auto& entry : *opponents) {
      auto text = entry.AsString();
      auto id = text ? engine::Guid::TryParse(*text) : std::nullopt;
      if (id) {
        Opponents.push_back(*id);
      } else {
        engine::Log::Warning("Tournament participant with an opponent that is not an id");
        // The index is the round, so an unreadable entry must still take its place. From A, a bad
        // text and C the result is A, the empty id and C; dropping the middle one would move C
        // into round 1.
        Opponents.push_back(engine::Guid::Empty());
      }
    }
  }
  if (const auto view = data.Get("currentViewResult"); view.IsRecord()) {
    // Always a new object, so counters missing from the block are 0 and not left over from an
    // earlier parse.
    CurrentViewResult = std::make_shared<ResultsTournament>();
    CurrentViewResult->Parse(view);
  }
  if (const auto coach = data.Get("coach"); coach.IsRecord()) {
    // The record's key and the field differ here: "train" feeds SkillPhysical.
    ReadPresent(coach, "train", SkillPhysical);
    ReadPresent(coach, "motivation", SkillMotivation);
    ReadPresent(coach, "attack", SkillAttack);
    ReadPresent(coach, "defense", SkillDefense);
    ReadPresent(coach, "goalkeeper", SkillGoalkeeper);
    ReadPresent(coach, "keySkill1", KeySkill1);
    ReadPresent(coach, "keySkill2", KeySkill2);
  }
}

bool TournamentUserModel::IsMe() const { return SignedInUser::IsMyUserId(UserId); }

}  // namespace Tamvire::Game::Models
