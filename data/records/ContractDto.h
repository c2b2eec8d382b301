/*
 * Holds one contract and gives it the members that ConsumableItemView expects of a record, so it
 * can be shown like a card. It is filled from another contract or updated from a ConsumablesDto
 * entry, and takes its colour from ConsumableText.
 */
#pragma once

#include <optional>
#include <string>

#include "data/enums/DomainEnums.h"
#include "data/json/Fields.h"
#include "data/records/ConsumableText.h"
#include "data/records/ConsumablesDto.h"
#include "engine/types/Guid.h"
#include "engine/ui/Color.h"

namespace Network::Data::ResultModels::Dtos {

// A contract: a player without one does not turn up for matches.
struct ContractDto {
  engine::Guid Id;
  std::optional<engine::Guid> PlayerId;
  std::optional<JQW::Domain::Models::Enums::Rarity> Rarity;
  std::optional<int> UsesCount;
  std::optional<double> Points;
  // The reward-reveal popup shows only items where it is absent.
  std::optional<bool> IsHidden;

  static ContractDto CopyOf(const ContractDto& source) {
    ContractDto copy;
    copy.Parse(source);
    return copy;
  }
  void Parse(const ContractDto& card) {
    Id = card.Id;
    PlayerId = card.PlayerId;
    Rarity = card.Rarity;
    UsesCount = card.UsesCount;
    Points = card.Points;
  }
  // lm.Id is not compared, so the caller must already have matched the entry to this contract. An
  // empty count clears UsesCount.
  void Parse(const ConsumablesDto::LightModel& lm) { UsesCount = lm.Count; }

  // Contracts have no effect text; the method is here because ConsumableItemView forwards the call
  // to its record.
  std::string GetTextEffectsMultiline(std::optional<JQW::Domain::Models::Enums::Role>) const { return {}; }
  // Passing false makes an Excellence contract white where a card would be silver.
  engine::Color GetColorType() const { return ConsumableText::RarityColor(Rarity, false); }

  static constexpr auto JsonFields() {
    using namespace data::json;
    using T = ContractDto;
    return Fields(Field<&T::Id>("q"), Field<&T::PlayerId>("w"), Field<&T::Rarity>("e"),
                  Field<&T::UsesCount>("r"), Field<&T::Points>("t"), Field<&T::IsHidden>("y"));
  }
};

}  // namespace Network::Data::ResultModels::Dtos
