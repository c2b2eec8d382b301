/*
 * Measures how far a club is on a quest by pairing each target with the club's own count and
 * summing both sides into one fraction. Fraction and percent are worked out from these sums on
 * every call, so nothing has to be kept in step.
 */
#include "game/progression/QuestProgress.h"

#include <cmath>
#include <utility>

namespace Tamvire::Game::Models {

QuestProgress QuestProgress::Of(const CampaignStepInfoModel& quest, const QuestUserModel& user) {
  QuestProgress progress;
  const std::pair<int, int> pairs[] = {
      {quest.MatchPlays, user.MatchPlays},           {quest.MatchWins, user.MatchWins},
      {quest.TournamentPlays, user.TournamentPlays}, {quest.TournamentWins, user.TournamentWin},
      {quest.Goals, user.Goals},                     {quest.Activities, user.Activities},
      {quest.RatingMatchPlays, user.RatingMatchPlays}, {quest.RatingMatchWins, user.RatingMatchWins},
  };
  for (const auto& [target, value] : pairs) {
    // A counter without a target must add to neither sum.
    if (target <= 0) continue;
    // Clamping stops a surplus on one counter from covering another: targets 5 and 10 with counts
    // 7 and 3 give Done 5 + 3 = 8 of Needed 15, which is 53 percent.
    progress.Done += value < target ? value : target;
    progress.Needed += target;
  }
  return progress;
}

float QuestProgress::Fraction() const {
  return Needed > 0 ? static_cast<float>(Done) / static_cast<float>(Needed) : 0.0f;
}

int QuestProgress::Percent() const { return static_cast<int>(std::floor(Fraction() * 100.0f)); }

}  // namespace Tamvire::Game::Models
