#pragma once

#include <cstdint>

namespace Tamvire::Game::Models {

// The kind of reward a claim queue takes: the quest row raises Money, Gold
// and CaptainExp, the daily tasks and the beginner checklist their own kinds.
enum class RTE : std::int32_t {
  Money = 0,
  Gold = 1,
  Stones = 2,
  Cards = 3,
  FixGold = 4,
  FixStones = 5,
  PremGold = 6,
  PremStones = 7,
  Silver = 8,
  FixSilver = 9,
  PremSilver = 10,
  FixCard = 11,
  FixCardPlayer = 12,
  FixPlayer = 13,
  PremCard = 14,
  PremCardPlayer = 15,
  PremPlayer = 16,
  CityMoney = 17,
  CaptainExp = 18,
};

}  // namespace Tamvire::Game::Models
