#pragma once

#include <cstdint>
#include <span>

#include "data/json/EnumTable.h"

namespace Network::Data::QueryModels {

// The kind of a consumable as the sale request names it.
enum class ConsumableType : std::int32_t {
  Contract = 1,
  Equipment = 2,
  Card = 3,
};
inline constexpr data::json::EnumEntry<ConsumableType> kConsumableTypeNames[] = {
    {ConsumableType::Contract, "Contract"},
    {ConsumableType::Equipment, "Equipment"},
    {ConsumableType::Card, "Card"}};
constexpr std::span<const data::json::EnumEntry<ConsumableType>> EnumNames(ConsumableType) {
  return kConsumableTypeNames;
}

}  // namespace Network::Data::QueryModels
