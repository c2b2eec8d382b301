/*
 * Builds the tables of a league call from its leagues. The order of steps matters: each table by
 * points starts from a list already sorted by rating, and the stable sorts keep that order for
 * ties.
 */
#include "data/records/competitions/LeagueCallDto.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

namespace Network::Data::DataModels {

namespace {

// High to low, an absent value below every present one.
bool Above(const std::optional<int>& a, const std::optional<int>& b) {
  // Testing a first makes two absent values compare as equal, which the strict ordering required
  // by the sort depends on.
  if (!a) return false;
  if (!b) return true;
  return *a > *b;
}

}  // namespace

void LeagueCallDto::FetchTop() {
  TeamsTop = std::make_shared<std::vector<UserLeagueDto>>();
  if (!Leagues || Leagues->empty()) return;

  for (const LeagueDto& league : *Leagues) {
    if (!league.Teams) continue;
    TeamsTop->insert(TeamsTop->end(), league.Teams->begin(), league.Teams->end());
  }
  std::stable_sort(TeamsTop->begin(), TeamsTop->end(), [](const UserLeagueDto& a, const UserLeagueDto& b) {
    return a.CallRating > b.CallRating;
  });

  // Sorts a copy and then swaps the pointer, so other holders of the old list keep their order.
  auto leagues = std::make_shared<std::vector<LeagueDto>>(*Leagues);
  std::stable_sort(leagues->begin(), leagues->end(),
                   [](const LeagueDto& a, const LeagueDto& b) { return Above(a.Rating, b.Rating); });
  Leagues = leagues;

  // Two leagues with 5 points and ratings 10 and 20 end up with the 20 first.
  TableLeaguesTop = std::make_shared<std::vector<LeagueDto>>(*Leagues);
  std::stable_sort(TableLeaguesTop->begin(), TableLeaguesTop->end(),
                   [](const LeagueDto& a, const LeagueDto& b) { return Above(a.Points, b.Points); });

  TableTeamsTop = std::make_shared<std::vector<UserLeagueDto>>(*TeamsTop);
  std::stable_sort(
      TableTeamsTop->begin(), TableTeamsTop->end(),
      [](const UserLeagueDto& a, const UserLeagueDto& b) { return a.CallPoints > b.CallPoints; });
}

}  // namespace Network::Data::DataModels
