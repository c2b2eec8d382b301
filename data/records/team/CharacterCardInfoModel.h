#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "data/enums/DataEnums.h"
#include "data/json/Fields.h"

// The dictionary of character cards: which effects each catalogue card
// grants. The squad controller keeps it; nothing else reads it.
namespace BrelloqDraskel::Data::InfoModels {

struct CharacterCardInfoModel;

// One effect of a character card.
struct CharacterCardEffectInfoModel {
  std::int16_t CharacterCardId = 0;
  // The card the effect belongs to. A back reference: held weakly so that a
  // card and its effects never keep each other alive, and never written.
  std::weak_ptr<CharacterCardInfoModel> CharacterCard;
  Enums::EffectTypeEnum EffectType{};

  static constexpr auto JsonFields() {
    using namespace data::json;
    using T = CharacterCardEffectInfoModel;
    return Fields(Field<&T::CharacterCardId>("CharacterCardId"), Field<&T::EffectType>("EffectType"));
  }
};

// One catalogue character card.
struct CharacterCardInfoModel {
  std::int16_t Id = 0;
  bool EpicAttacker = false;
  bool EpicDefender = false;
  bool Legendary = false;
  std::vector<CharacterCardEffectInfoModel> EffectList;

  static constexpr auto JsonFields() {
    using namespace data::json;
    using T = CharacterCardInfoModel;
    return Fields(Field<&T::Id>("Id"), Field<&T::EpicAttacker>("EpicAttacker"),
                  Field<&T::EpicDefender>("EpicDefender"), Field<&T::Legendary>("Legendary"),
                  Field<&T::EffectList>("EffectList"));
  }
};

}  // namespace BrelloqDraskel::Data::InfoModels
