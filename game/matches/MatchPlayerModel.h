#pragma once

#include <cstdint>
#include <string>

#include "data/json/Fields.h"
#include "data/json/ValueRecord.h"
#include "engine/types/Guid.h"
#include "game/matches/EnemyTeamModel.h"

namespace Tamvire::Game::Models {

// One side of an older single-rival match: the club (user id, name and logo,
// which the rink view draws), its level, ladder place, online and ready
// marks, the reward percent and its coach's points and key skills.
struct MatchPlayerModel {
  engine::Guid UserId;
  std::string TeamName;
  std::int32_t LogoId = 0;
  float LogoColor = 0;
  float LogoSaturation = 0;

  std::int32_t Level = 0;
  std::int32_t LeaderBoardPosition = 0;
  bool IsOnline = false;
  std::int32_t LevelAwardPercent = 0;
  std::int32_t SkillAttack = 0;
  std::int32_t SkillDefense = 0;
  std::int32_t SkillGoalkeeper = 0;
  std::int32_t SkillMotivation = 0;
  std::int32_t SkillPhysical = 0;
  std::string KeySkill1;
  std::string KeySkill2;
  bool IsReady = false;

  static constexpr auto JsonFields() {
    using namespace data::json;
    using M = MatchPlayerModel;
    return Fields(Field<&M::UserId>("UserId"), Field<&M::TeamName>("TeamName"), Field<&M::LogoId>("LogoId"),
                  Field<&M::LogoColor>("LogoColor"), Field<&M::LogoSaturation>("LogoSaturation"));
  }

  // From the older dictionary-of-values record: "isOnline" (false when
  // missing), "level", and when present "rankPosition" (0 when empty),
  // "levelAward%", "isReady" and the "coach" block ("train", "motivation",
  // "attack", "defense", "goalkeeper", "keySkill1", "keySkill2"). The record
  // names no club: the user id stays empty.
  void Parse(const data::json::ValueRecord& data) {
    IsOnline = data.GetBool("isOnline").value_or(false);
    if (auto level = data.GetInt("level")) Level = *level;
    if (data.ContainsKey("rankPosition")) LeaderBoardPosition = data.GetInt("rankPosition").value_or(0);
    if (auto award = data.GetInt("levelAward%")) LevelAwardPercent = *award;
    if (auto ready = data.GetBool("isReady")) IsReady = *ready;
    if (!data.ContainsKey("coach")) return;
    const data::json::ValueRecord coach = data.Get("coach");
    if (auto v = coach.GetInt("train")) SkillPhysical = *v;
    if (auto v = coach.GetInt("motivation")) SkillMotivation = *v;
    if (auto v = coach.GetInt("attack")) SkillAttack = *v;
    if (auto v = coach.GetInt("defense")) SkillDefense = *v;
    if (auto v = coach.GetInt("goalkeeper")) SkillGoalkeeper = *v;
    if (auto v = coach.GetString("keySkill1")) KeySkill1 = *v;
    if (auto v = coach.GetString("keySkill2")) KeySkill2 = *v;
  }
  // From a club offered for an attack.
  static MatchPlayerModel From(const EnemyTeamModel& team) {
    MatchPlayerModel side;
    side.UserId = team.UserId;
    side.TeamName = team.Name;
    side.LogoId = team.LogoId;
    side.LogoColor = team.LogoColor;
    side.LogoSaturation = team.LogoSaturation;
    side.Level = team.Level;
    side.LevelAwardPercent = team.LevelAward;
    return side;
  }
};

}  // namespace Tamvire::Game::Models
