#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "data/enums/DataEnums.h"
#include "data/json/Fields.h"
#include "engine/types/Guid.h"

// The card records of the older data layer. They still arrive in the sign-in
// reply and the campaign reward reply; the client builds its card models from
// them.
namespace BrelloqDraskel::Data::DataModels {

struct UserTeamPlayerCardDataModel;

// One effect of an older card.
struct CardEffectDataModel {
  engine::Guid Id;
  // The card the effect belongs to. It is a back reference, so it is held
  // weakly and never travels: the server sends effects inside their card or
  // beside it, keyed by the card's Id.
  std::weak_ptr<UserTeamPlayerCardDataModel> Card;
  Enums::EffectTypeEnum EffectType{};
  int Value = 0;

  static constexpr auto JsonFields() {
    using namespace data::json;
    using T = CardEffectDataModel;
    return Fields(Field<&T::Id>("Id"), Field<&T::EffectType>("EffectType"), Field<&T::Value>("Value"));
  }
};

// One older card.
struct UserTeamPlayerCardDataModel {
  engine::Guid Id;
  std::int16_t CardInfoId = 0;
  Enums::TypePlayerCardEnum Rarity{};
  std::optional<int> SlotId;
  std::optional<int> TeamPlayerId;
  std::vector<CardEffectDataModel> Effects;

  static constexpr auto JsonFields() {
    using namespace data::json;
    using T = UserTeamPlayerCardDataModel;
    return Fields(Field<&T::Id>("Id"), Field<&T::CardInfoId>("CardInfoId"), Field<&T::Rarity>("Rarity"),
                  Field<&T::SlotId>("SlotId"), Field<&T::TeamPlayerId>("TeamPlayerId"),
                  Field<&T::Effects>("Effects"));
  }
};

}  // namespace BrelloqDraskel::Data::DataModels
