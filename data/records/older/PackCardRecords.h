/*
 * Describes card pack data in three separate records: effect chances per rarity, a pack with its
 * price and limits, and a single possible drop. Members are held by value, without pointers, so
 * copying a record gives an independent one. Nothing here links a drop to its pack by id or checks
 * it against a limit; that is left to the code using the records.
 */
#pragma once

#include <cstdint>
#include <string>

#include "data/enums/DataEnums.h"
#include "data/json/Fields.h"

namespace BrelloqDraskel::Data::InfoModels {

// The chance of a card effect for a card rarity.
struct CharacterRareCardEffectInfoModel {
  Enums::TypePlayerCardEnum Rare{};
  bool BaseState = false;
  // A byte holds whole numbers from 0 to 255, so a fraction such as 0.5 would be stored as 0.
  // PackCardLuckyInfoModel keeps its Chance as a double, so moving a value from there to here can
  // lose precision.
  std::uint8_t Chance = 0;
  std::int32_t Count = 0;

  static constexpr auto JsonFields() {
    using namespace data::json;
    using M = CharacterRareCardEffectInfoModel;
    return Fields(Field<&M::Rare>("Rare"), Field<&M::BaseState>("BaseState"), Field<&M::Chance>("Chance"),
                  Field<&M::Count>("Count"));
  }
};

// The contents and price of a card pack.
struct PackCardInfoModel {
  std::int32_t Id = 0;
  std::int32_t Price = 0;
  std::string Code;
  Enums::CurrencyTypeEnum PriceCurrency{};
  // These limits are bytes as well: a count of 256 assigned here wraps to 0.
  std::uint8_t MaxSimpleCardCount = 0;
  std::uint8_t MaxRareCardCount = 0;
  std::uint8_t MaxUniqueCardCount = 0;
  std::uint8_t MaxLegendCardCount = 0;
  std::uint8_t MaxPlayerCount = 0;
  std::uint8_t DoNotDecreaseSimple = 0;

  static constexpr auto JsonFields() {
    using namespace data::json;
    using M = PackCardInfoModel;
    return Fields(
        Field<&M::Id>("Id"), Field<&M::Price>("Price"), Field<&M::Code>("Code"),
        Field<&M::PriceCurrency>("PriceCurrency"), Field<&M::MaxSimpleCardCount>("MaxSimpleCardCount"),
        Field<&M::MaxRareCardCount>("MaxRareCardCount"), Field<&M::MaxUniqueCardCount>("MaxUniqueCardCount"),
        Field<&M::MaxLegendCardCount>("MaxLegendCardCount"), Field<&M::MaxPlayerCount>("MaxPlayerCount"),
        Field<&M::DoNotDecreaseSimple>("DoNotDecreaseSimple"));
  }
};

// One possible item of a card pack with its chance.
struct PackCardLuckyInfoModel {
  Enums::PackCardItemTypeEnum ItemType{};
  std::string Type;
  std::int16_t Count = 0;
  double Chance = 0;
  std::int16_t RequiredLevel = 0;

  static constexpr auto JsonFields() {
    using namespace data::json;
    using M = PackCardLuckyInfoModel;
    return Fields(Field<&M::ItemType>("ItemType"), Field<&M::Type>("Type"), Field<&M::Count>("Count"),
                  Field<&M::Chance>("Chance"), Field<&M::RequiredLevel>("RequiredLevel"));
  }
};

}  // namespace BrelloqDraskel::Data::InfoModels
