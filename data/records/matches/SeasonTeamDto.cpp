/*
 * Builds the client's season record from the server's and refreshes it in place.
 */
#include "data/records/matches/SeasonTeamDto.h"

#include <utility>

namespace Network::Data::ResultModels::Dtos {

// Members start at their defaults, so a list missing from the response stays at its default.
SeasonTeamDto::SeasonTeamDto(const SeasonTeamResponseDto& response) { Parse(response); }

void SeasonTeamDto::Parse(const SeasonTeamResponseDto& response) {
  Coins = response.Coins;
  TotalFootballPower = response.TotalFootballPower;
  LastBotPassed = response.LastBotPassed;
  EntAt = response.EntAt;
  Num = response.Num;
  BoostPurchased = response.BoostPurchased;
  if (response.Bots) Bots = response.Bots;
  if (response.Results) Results = response.Results;
  if (response.Equipment) Equipment = response.Equipment;
  if (response.Cards) Cards = response.Cards;
  if (response.Players) {
    // A refresh makes new PlayerDto objects, so pointers kept from an earlier list do not see the
    // new values.
    Players = CopyList<std::shared_ptr<DTOs::PlayerDto>>(
        response.Players,
        [](const Light::LightPlayerDto& light) { return std::make_shared<DTOs::PlayerDto>(light); });
  }
}

// Replaces Results without the presence check of the other overload.
void SeasonTeamDto::Parse(SharedList<SeasonBotResult> results) { Results = std::move(results); }

}  // namespace Network::Data::ResultModels::Dtos
