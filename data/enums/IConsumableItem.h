#pragma once

#include <optional>
#include <string>

#include "data/enums/DomainEnums.h"
#include "engine/types/Guid.h"
#include "engine/ui/Color.h"

namespace Network::Data::Interfaces {

namespace DomainEnums = JQW::Domain::Models::Enums;

// A contract, an equipment item or a card put into a player's slots.
class IConsumableItem {
 public:
  virtual ~IConsumableItem() = default;

  virtual engine::Guid Id() const = 0;
  virtual void Id(engine::Guid value) = 0;
  // Absent while the item is on no player.
  virtual std::optional<engine::Guid> PlayerId() const = 0;
  virtual void PlayerId(std::optional<engine::Guid> value) = 0;
  virtual std::optional<DomainEnums::Rarity> Rarity() const = 0;
  virtual void Rarity(std::optional<DomainEnums::Rarity> value) = 0;
  virtual std::optional<int> UsesCount() const = 0;
  virtual void UsesCount(std::optional<int> value) = 0;
  // The item's effect lines, with the bonuses that matter for the role marked.
  virtual std::string GetTextEffectsMultiline(std::optional<DomainEnums::Role> highlightMainSkill) const = 0;
  virtual engine::Color GetColorType() const = 0;
  virtual std::optional<bool> IsHidden() const = 0;
  virtual void IsHidden(std::optional<bool> value) = 0;
};

}  // namespace Network::Data::Interfaces
