/*
 * Fills a tourney from a record that may carry only some of the keys, and works out whether its
 * class and the others are all in the play-off.
 */
#include "game/competitions/TourneyModel.h"

#include <algorithm>

namespace Tamvire::Game::Models {

void TourneyModel::Parse(const data::json::ValueRecord& data) {
  if (data.IsNull()) return;
  if (auto day = data.GetInt("day")) CurrentBattleTourney = *day;
  if (auto id = data.GetInt("idTourney")) IdTourney = *id;
  if (auto state = data.GetInt("stateBattle")) StateBattle = static_cast<TourneyStates>(*state);
  if (auto start = data.GetLong("startTime")) StartTime = *start;
  if (auto next = data.GetLong("nextTourneyTimeStart")) NextTourneyTimeStart = *next;
  if (auto classes = data.GetInt("classesType")) ClassesType = *classes;
  // Cleared even when "others" is absent, whereas Players keeps its entries without "players". A
  // null record has already returned and clears nothing.
  OthersStates.reset();
  if (auto others = data.GetList("others")) {
    OthersStates.emplace();
    // An entry that is not a number counts as 0, BattlePreparation.
    for (const auto& entry : *others) OthersStates->push_back(static_cast<TourneyStates>(entry.AsInt().value_or(0)));
  }
  if (auto players = data.GetList("players")) {
    Players.clear();
    for (const auto& player : *players) Players.emplace_back(player);
  }
}

// With StateBattle at PlayOff (4), others {4, 4} give true, {4, 2} false, an empty list true and a
// missing one false.
bool TourneyModel::AllTourneysPlayoff() const {
  if (!OthersStates || StateBattle != TourneyStates::PlayOff) return false;
  return std::all_of(OthersStates->begin(), OthersStates->end(),
                     [](TourneyStates state) { return state == TourneyStates::PlayOff; });
}

}  // namespace Tamvire::Game::Models
