/*
 * Turns the numbers of a statistics record into the card's rich-text lines and rounds single
 * values for display.
 */
#include "matches/attack/AttackTeamTexts.h"

#include <cmath>

#include "engine/text/TextFormat.h"

namespace Tamvire::Game::Popups {

namespace {

template <class... Args>
std::string Format(std::string_view format, const Args&... args) {
  return engine::TextFormat::Format(format, args...).text;
}

}  // namespace

std::array<std::string, AttackTeamTexts::StatisticCount> AttackTeamTexts::Statistics(const Statistic* s) {
  // A missing record gives eight empty strings, so callers can still index every line.
  if (s == nullptr) return {};
  std::optional<int> weekly;
  // Both parts are needed: 3 and 2 give 5, while 3 and an absent prize leave the total absent
  // instead of showing 3.
  if (s->RegularCupWinner && s->RegularCupPrize) weekly = *s->RegularCupWinner + *s->RegularCupPrize;
  return {
      Format(MatchesFormat, s->TotalPvPMatches, s->TotalPvPMatchesWins, s->TotalPvPMatchesLosses),
      Format(MatchesFormat, s->TotalRatingMatches, s->TotalRatingMatchesWins, s->TotalRatingMatchesLosses),
      Format(CupsFormat, s->TotalTournaments, s->TotalTournamentsWins, s->TotalTournamentsLosses),
      Format(GoalsFormat, s->TotalGoals, s->TotalPassedGoals),
      Format("{0}", s->TotalClubEvents),
      Format("{0}", s->TotalRegularQuests),
      Format(MatchesFormat, weekly, s->RegularCupWinner, s->RegularCupPrize),
      Format(GoalsFormat, s->LeagueCallWin, s->LeagueCallLose),
  };
}

// Ties follow the current rounding mode, by default to even: 2.25 becomes 22.5, then 22, then 2.2.
double AttackTeamTexts::OneDecimal(double value) { return std::nearbyint(value * 10) / 10; }

std::string AttackTeamTexts::F1(double value) { return engine::TextFormat::ToString(value, "F1"); }

}  // namespace Tamvire::Game::Popups
