#pragma once

#include "data/enums/DomainEnums.h"
#include "data/records/team/ConsumableRequests.h"
#include "data/records/team/ConsumableType.h"

namespace Tamvire::Game::Views::Renderers {

// One line of the sell-many list: the free consumables of one kind and
// rarity, and whether the player picked them for sale.
struct ConsumableGroup {
  Network::Data::QueryModels::ConsumableType Type{};
  JQW::Domain::Models::Enums::Rarity Rarity{};
  int Count = 0;
  bool IsSelected = false;

  // Writes IsSelected into the request's flag for this kind and rarity.
  // Only Green, Blue, Yellow and Violet have flags; any other rarity sets none.
  void SetRequest(Network::Data::QueryModels::SellManyConsumablesRequest& request) const {
    using R = JQW::Domain::Models::Enums::Rarity;
    using K = Network::Data::QueryModels::ConsumableType;
    bool* flags[3][4] = {
        {&request.ContractsGreen, &request.ContractsBlue, &request.ContractsYellow, &request.ContractsViolet},
        {&request.EquipmentsGreen, &request.EquipmentsBlue, &request.EquipmentsYellow, &request.EquipmentsViolet},
        {&request.CardsGreen, &request.CardsBlue, &request.CardsYellow, &request.CardsViolet}};
    int row = Type == K::Contract ? 0 : Type == K::Equipment ? 1 : Type == K::Card ? 2 : -1;
    int column = Rarity == R::Green ? 0 : Rarity == R::Blue ? 1 : Rarity == R::Yellow ? 2 : Rarity == R::Violet ? 3 : -1;
    if (row >= 0 && column >= 0) *flags[row][column] = IsSelected;
  }
};

}  // namespace Tamvire::Game::Views::Renderers
