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

struct EquipmentBonusDto {
  DomainEnums::Skills Type{};
  double TotalPoints = 0;
  double BasePoints = 0;

  static constexpr auto JsonFields() {
    using namespace data::json;
    return Fields(Field<&EquipmentBonusDto::Type>("a"), Field<&EquipmentBonusDto::TotalPoints>("b"),
                  Field<&EquipmentBonusDto::BasePoints>("c"));
  }
};

// Boots or gloves with skill bonuses, put on a player.
struct EquipmentDto {
  engine::Guid Id;
  std::optional<engine::Guid> PlayerId;
  std::optional<DomainEnums::EquipmentType> Type;
  std::optional<DomainEnums::Rarity> Rarity;
  std::optional<int> UsesCount;
  std::optional<int> Level;
  Network::Data::SharedList<EquipmentBonusDto> Bonuses;
  // The reward-reveal popup shows only items where it is absent.
  std::optional<bool> IsHidden;

  static EquipmentDto CopyOf(const EquipmentDto& source);
  void Parse(const EquipmentDto& eq);
  void Parse(const Network::Data::ResultModels::Dtos::ConsumablesDto::LightModel& lm) {
    UsesCount = lm.Count;
  }

  // The bonuses two to a line; with two or more, those that are specialities
  // of `highlightMainSkill` are green. Empty when the item has no bonus.
  std::string GetTextEffectsMultiline(std::optional<DomainEnums::Role> highlightMainSkill) const;
  engine::Color GetColorType() const;

  static constexpr auto JsonFields() {
    using namespace data::json;
    using T = EquipmentDto;
    return Fields(Field<&T::Id>("q"), Field<&T::PlayerId>("w"), Field<&T::Type>("e"), Field<&T::Rarity>("r"),
                  Field<&T::UsesCount>("t"), Field<&T::Level>("y"), Field<&T::Bonuses>("u"),
                  Field<&T::IsHidden>("IsHidden"));
  }
};

}  // namespace JQW::Application::Managers::DTOs
