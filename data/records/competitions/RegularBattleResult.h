#pragma once

#include <optional>

#include "data/json/Fields.h"

namespace Network::Data::ResultModels::Dtos {

// One battle of a weekly cup round, naming its two teams by their number in
// the room.
struct RegularBattleResult {
  int GoalsPlayer1 = 0;
  int GoalsPlayer2 = 0;
  int NumberPlayer1 = 0;
  int NumberPlayer2 = 0;
  bool IsBullites = false;

  // Adds the battle to the standings rows of both teams; `first` is the row of
  // NumberPlayer1. Works on any row with the seven nullable counters; a
  // counter without a value stays without one. Equal goals count as a loss
  // for both sides.
  template <class Row>
  void ApplyResult(Row& first, Row& second) const {
    ApplySide(first, GoalsPlayer1, GoalsPlayer2);
    ApplySide(second, GoalsPlayer2, GoalsPlayer1);
  }

  static constexpr auto JsonFields() {
    using namespace data::json;
    using T = RegularBattleResult;
    return Fields(Field<&T::GoalsPlayer1>("GoalsPlayer1"), Field<&T::GoalsPlayer2>("GoalsPlayer2"),
                  Field<&T::NumberPlayer1>("NumberPlayer1"), Field<&T::NumberPlayer2>("NumberPlayer2"),
                  Field<&T::IsBullites>("IsBullites"));
  }

 private:
  static void Increase(std::optional<int>& counter, int amount) {
    if (counter) *counter += amount;
  }

  template <class Row>
  void ApplySide(Row& row, int scored, int conceded) const {
    Increase(row.TotalGoals, scored);
    Increase(row.PassedGoals, conceded);
    if (scored > conceded) {
      if (IsBullites) {
        Increase(row.Points, 2);
        Increase(row.WinsBullites, 1);
      } else {
        Increase(row.Points, 3);
        Increase(row.Wins, 1);
      }
    } else if (IsBullites) {
      Increase(row.LostBullites, 1);
      Increase(row.Points, 1);
    } else {
      Increase(row.Lost, 1);
    }
  }
};

}  // namespace Network::Data::ResultModels::Dtos
