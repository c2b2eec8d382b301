#pragma once

#include <optional>

#include "data/enums/DataEnums.h"

namespace BrelloqDraskel::Data::DataModels {

// An equipment instruction card from a pack: the kind of equipment, the set
// it belongs to, its rank within the set and the skill it raises.
struct InstructionFromPack {
  Enums::EquipmentTypeEnum Id{};
  int SetNum = 0;
  int Rank = 0;
  std::optional<Enums::EffectTypeEnum> Skill;
};

}  // namespace BrelloqDraskel::Data::DataModels
