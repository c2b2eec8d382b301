#pragma once

#include <optional>

#include "data/json/ValueRecord.h"

namespace Tamvire::Game::Models {

// The club's statistics over the last hours, in the older
// dictionary-of-values form. No page shows it yet.
struct TeamStatisticHoursInfo {
  int match_hard_wins = 0;
  int match_equal_wins = 0;
  int match_weak_wins = 0;
  int match_bullites_wins = 0;
  int match_bullites_loss = 0;
  int trainings = 0;
  int cup_wins = 0;
  int cup_loss = 0;
  int tournament_wins = 0;
  int tournament_medalist = 0;
  int competitions_win = 0;
  int competitions_medalist = 0;
  int goals = 0;
  int missed_goals = 0;
  int match_loss = 0;
  int battleWinner = 0;
  int battlePrizer = 0;
  float effectiveBonus = 0;
  float effectiveBonusAttack = 0;
  float effectiveBonusDeffence = 0;

  // Each member from the key of its name; every key must be there, so a
  // record that lacks one (or holds one of another kind) gives none, with a
  // warning naming the key.
  static std::optional<TeamStatisticHoursInfo> FromRecord(const data::json::ValueRecord& record);
};

}  // namespace Tamvire::Game::Models
