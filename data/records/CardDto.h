#pragma once

#include <optional>
#include <string>

#include "data/enums/DomainEnums.h"
#include "data/json/Fields.h"
#include "data/records/ConsumablesDto.h"
#include "data/records/RecordSupport.h"
#include "engine/types/Guid.h"
#include "engine/ui/Color.h"

namespace JQW::Application::Managers::DTOs {

namespace DomainEnums = JQW::Domain::Models::Enums;

struct CardBonusDto {
  DomainEnums::Skills Type{};
  double TotalPoints = 0;
  double BasePoints = 0;

  static constexpr auto JsonFields() {
    using namespace data::json;
    return Fields(Field<&CardBonusDto::Type>("q"), Field<&CardBonusDto::TotalPoints>("w"),
                  Field<&CardBonusDto::BasePoints>("e"));
  }
};

// A card put on a player: skill bonuses, or a talent when it has none.
// Views reach it as a consumable item through ConsumableItemView.
struct CardDto {
  engine::Guid Id;
  std::optional<engine::Guid> PlayerId;
  std::optional<int> Slot;
  std::optional<DomainEnums::Rarity> Rarity;
  std::optional<int> UsesCount;
  std::optional<int> Level;
  Network::Data::SharedList<CardBonusDto> Bonuses;
  std::optional<DomainEnums::Role> TalentRole;
  std::optional<double> TalentBonus;
  std::optional<double> TalentBonusUpgrade;
  // The reward-reveal popup shows only items where it is absent.
  std::optional<bool> IsHidden;

  static CardDto CopyOf(const CardDto& source);
  void Parse(const CardDto& card);
  void Parse(const Network::Data::ResultModels::Dtos::ConsumablesDto::LightModel& lm) {
    UsesCount = lm.Count;
  }

  // The bonuses one to a line, or the talent text; the role is not used.
  std::string GetTextEffectsMultiline(std::optional<DomainEnums::Role> highlightMainSkill) const;
  engine::Color GetColorType() const;

  static constexpr auto JsonFields() {
    using namespace data::json;
    using T = CardDto;
    return Fields(Field<&T::Id>("a"), Field<&T::PlayerId>("b"), Field<&T::Slot>("c"), Field<&T::Rarity>("d"),
                  Field<&T::UsesCount>("e"), Field<&T::Level>("f"), Field<&T::Bonuses>("g"),
                  Field<&T::TalentRole>("h"), Field<&T::TalentBonus>("j"), Field<&T::TalentBonusUpgrade>("k"),
                  Field<&T::IsHidden>("IsHidden"));
  }
};

}  // namespace JQW::Application::Managers::DTOs
