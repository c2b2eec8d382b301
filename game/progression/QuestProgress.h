#pragma once

#include <string>

#include "game/progression/CampaignStepInfoModel.h"
#include "game/progression/QuestUserModel.h"

namespace Tamvire::Game::Models {

// How far the club is on a quest: over the counters whose target is above 0,
// the club's counts clamped to their targets against the sum of the targets.
// A quest without targets stands at 0.
struct QuestProgress {
  int Done = 0;
  int Needed = 0;

  static QuestProgress Of(const CampaignStepInfoModel& quest, const QuestUserModel& user);
  bool Complete() const { return Done == Needed; }
  // Done / Needed in single precision, 0 without targets.
  float Fraction() const;
  // The whole percent, rounded down.
  int Percent() const;
  // "80%".
  std::string PercentText() const { return std::to_string(Percent()) + "%"; }
};

}  // namespace Tamvire::Game::Models
