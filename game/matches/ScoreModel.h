#pragma once

#include <cstdint>
#include <string>

#include "data/json/ValueRecord.h"
#include "data/records/older/VisualAreaInfoModel.h"

namespace Tamvire::Game::Models {

// One step of the score of the older rink view: the goal counts of the
// attacking and the attacked club as text, shown from _showTime (server Unix
// seconds) on.
struct ScoreModel {
  std::string _attacker;
  std::string _attacked;
  std::int64_t _showTime = 0;

  // From the older dictionary-of-values record: "attacker", "attacked"
  // (texts; a number is written as one) and "showTimeResult"; a missing
  // value stays empty or 0.
  static ScoreModel From(const data::json::ValueRecord& data) {
    ScoreModel step;
    step._attacker = Count(data.Get("attacker"));
    step._attacked = Count(data.Get("attacked"));
    step._showTime = data.GetLong("showTimeResult").value_or(0);
    return step;
  }
  // From the typed goal record: both counts written as decimal text.
  static ScoreModel From(const BrelloqDraskel::Data::InfoModels::VisualGoalsInfoModel& goal) {
    return ScoreModel{std::to_string(goal.Attacker), std::to_string(goal.Attacked), goal.ShowTime};
  }

 private:
  static std::string Count(const data::json::ValueRecord& value) {
    if (auto text = value.AsString()) return *text;
    if (auto number = value.AsLong()) return std::to_string(*number);
    return {};
  }
};

}  // namespace Tamvire::Game::Models
