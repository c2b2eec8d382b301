#pragma once

#include <vector>

#include "data/json/Fields.h"
#include "engine/types/Guid.h"
#include "data/records/team/ConsumableType.h"

// The request bodies with which the club sells, upgrades and melts its
// consumables and players.
namespace Network::Data::QueryModels {

// Sells one consumable. Type stays 0 for an item that is none of the three kinds.
struct SellSingleConsumableRequest {
  engine::Guid ItemId;
  ConsumableType Type{};

  static constexpr auto JsonFields() {
    using namespace data::json;
    using T = SellSingleConsumableRequest;
    return Fields(Field<&T::ItemId>("ItemId"), Field<&T::Type>("Type"));
  }
};

// Sells every free item of the selected groups, one flag per kind and rarity.
// All twelve flags are always written.
struct SellManyConsumablesRequest {
  bool ContractsBlue = false;
  bool ContractsYellow = false;
  bool ContractsGreen = false;
  bool ContractsViolet = false;
  bool CardsBlue = false;
  bool CardsYellow = false;
  bool CardsGreen = false;
  bool CardsViolet = false;
  bool EquipmentsBlue = false;
  bool EquipmentsYellow = false;
  bool EquipmentsGreen = false;
  bool EquipmentsViolet = false;

  static constexpr auto JsonFields() {
    using namespace data::json;
    using T = SellManyConsumablesRequest;
    return Fields(
        Field<&T::ContractsBlue>("ContractsBlue"), Field<&T::ContractsYellow>("ContractsYellow"),
        Field<&T::ContractsGreen>("ContractsGreen"), Field<&T::ContractsViolet>("ContractsViolet"),
        Field<&T::CardsBlue>("CardsBlue"), Field<&T::CardsYellow>("CardsYellow"),
        Field<&T::CardsGreen>("CardsGreen"), Field<&T::CardsViolet>("CardsViolet"),
        Field<&T::EquipmentsBlue>("EquipmentsBlue"), Field<&T::EquipmentsYellow>("EquipmentsYellow"),
        Field<&T::EquipmentsGreen>("EquipmentsGreen"), Field<&T::EquipmentsViolet>("EquipmentsViolet"));
  }
};

// Raises a card or an equipment item to TargetLevel, consuming UseItemIds.
struct UpgradeConsumableRequest {
  engine::Guid ItemId;
  std::vector<engine::Guid> UseItemIds;
  int TargetLevel = 0;

  static constexpr auto JsonFields() {
    using namespace data::json;
    using T = UpgradeConsumableRequest;
    return Fields(Field<&T::ItemId>("ItemId"), Field<&T::UseItemIds>("UseItemIds"),
                  Field<&T::TargetLevel>("TargetLevel"));
  }
};

// Melts the listed players into platinum.
struct MeltPlatinumRequest {
  std::vector<engine::Guid> SrcIds;

  static constexpr auto JsonFields() {
    using namespace data::json;
    return Fields(Field<&MeltPlatinumRequest::SrcIds>("SrcIds"));
  }
};

}  // namespace Network::Data::QueryModels
