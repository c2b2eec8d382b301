#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "data/records/TeamParts.h"

namespace Tamvire::Game::Popups {

// The texts of the other-team card that come from numbers: the statistics
// lines and the rounded courage.
struct AttackTeamTexts {
  using Statistic = Network::Data::ResultModels::Dtos::StatisticDto;

  static constexpr std::string_view MatchesFormat =
      "<b>{0}</b> <size=37>(<color=#57D254>{1}</color>/<color=#FFCA42>{2}</color>)</size>";
  static constexpr std::string_view CupsFormat = "<b>{0}</b> <size=37>(<color=#57D254>{1}</color>/{2})</size>";
  static constexpr std::string_view GoalsFormat = "<color=#57D254>{0}</color>/<color=#FFCA42>{1}</color>";
  static constexpr std::size_t StatisticCount = 8;

  // PvP matches, rating matches, cups, goals, club events, quests, weekly
  // regular cups and league calls; absent values print as nothing, and the
  // weekly cups' total is absent unless both of its parts are there.
  static std::array<std::string, StatisticCount> Statistics(const Statistic* statistic);
  // Rounded to one decimal, halves to even.
  static double OneDecimal(double value);
  static std::string F1(double value);
};

}  // namespace Tamvire::Game::Popups
