#pragma once

#include "data/records/competitions/UserLeagueDto.h"

namespace Tamvire::Game::Controllers {

class CityController;
class SeasonController;

// Token wallets of the modes whose balances live in a controller rather than
// in a record of their own. Each is a snapshot taken when it is made.
struct OlympWallets {
  // The city olymp: at most 10 tokens, the city's olymp tokens and price.
  static ::UserLeagueDto::TokensImpl CityOlymp(const CityController& city);
  // The 3x3 season: its model's maximum, tokens and price; all 0 while the
  // 3x3 season is not loaded.
  static ::UserLeagueDto::TokensImpl Season3X3(const SeasonController& season);

  static constexpr int CityOlympMaxTokens = 10;
};

}  // namespace Tamvire::Game::Controllers
