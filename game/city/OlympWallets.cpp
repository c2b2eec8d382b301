/*
 * Reads maximum, balance and price, in that order, from a controller into a wallet value; the city
 * maximum is a constant, the season's comes from its model.
 */
#include "game/city/OlympWallets.h"

#include "game/city/CityController.h"
#include "game/matches/SeasonController.h"

namespace Tamvire::Game::Controllers {

::UserLeagueDto::TokensImpl OlympWallets::CityOlymp(const CityController& city) {
  return {CityOlympMaxTokens, city.OlympTokens, city.OlympTokenPrice};
}

::UserLeagueDto::TokensImpl OlympWallets::Season3X3(const SeasonController& season) {
  const auto& model = season.Model3X3();
  if (!model) return {};
  return {model->MaxTokensCount, model->Tokens, model->TokenPrice};
}

}  // namespace Tamvire::Game::Controllers
