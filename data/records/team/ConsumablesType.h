#pragma once

#include <cstdint>
#include <span>

#include "data/json/EnumTable.h"

namespace Tamvire::Game::Models::EPS {

// The kind of a player's consumable slot on screen. The wire numbering of the
// sale request is ConsumableType (Contract 1, Equipment 2, Card 3).
enum class ConsumablesType : std::int32_t {
  Contract = 0,
  Equipment = 1,
  Card = 2,
  Talent = 3,
};
inline constexpr data::json::EnumEntry<ConsumablesType> kConsumablesTypeNames[] = {
    {ConsumablesType::Contract, "Contract"},
    {ConsumablesType::Equipment, "Equipment"},
    {ConsumablesType::Card, "Card"},
    {ConsumablesType::Talent, "Talent"}};
constexpr std::span<const data::json::EnumEntry<ConsumablesType>> EnumNames(ConsumablesType) {
  return kConsumablesTypeNames;
}

}  // namespace Tamvire::Game::Models::EPS
