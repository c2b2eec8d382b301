/*
 * Declares the accessors through which a ladder reward is read and changed, whatever record stores
 * it; the interface holds no data, and each property is a const getter overloaded with a setter of
 * the same name.
 */
#pragma once

#include <optional>

#include "data/enums/DomainEnums.h"
#include "data/enums/DtoEnums.h"

namespace Network::Data::ResultModels::Dtos {

// One step reward of an event ladder.
class IRushRewardDto {
 public:
  virtual ~IRushRewardDto() = default;
  virtual int Id() const = 0;
  virtual void Id(int value) = 0;
  virtual Dtos::RushRewardType RewardType() const = 0;
  virtual void RewardType(Dtos::RushRewardType value) = 0;
  virtual std::optional<JQW::Domain::Models::Enums::Rarity> Rarity() const = 0;
  virtual void Rarity(std::optional<JQW::Domain::Models::Enums::Rarity> value) = 0;
  virtual std::optional<int> PlatinumStudyLevel() const = 0;
  virtual void PlatinumStudyLevel(std::optional<int> value) = 0;
  // Empty is distinct from 0, so a reader tests for a value before using it.
  virtual std::optional<int> Amount() const = 0;
  virtual void Amount(std::optional<int> value) = 0;
  virtual bool IsCollected() const = 0;
  virtual void IsCollected(bool value) = 0;
};

}  // namespace Network::Data::ResultModels::Dtos
