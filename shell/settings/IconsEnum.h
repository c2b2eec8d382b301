#pragma once

#include <cstdint>

namespace Tamvire::Game::Settings {

// The general icons of the icon list: currencies and the competition kinds
// in their standard and competition-page forms.
enum class IconsEnum : std::int32_t {
  Gold = 0,
  Money = 1,
  Exp = 2,
  Goals = 3,
  Effective = 4,
  CompetitionExp = 5,
  CompetitionGoals = 6,
  CompetitionEffective = 7,
  CompetitionMoney = 8,
  Energy = 9,
  Fans = 10,
};

}  // namespace Tamvire::Game::Settings
