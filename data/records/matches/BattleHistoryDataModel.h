/*
 * Keeps a finished battle together with its clubs, as records that carry their own JSON field
 * tables. The battle owns the clubs by value, and a club names its battle by id, so the link runs
 * both ways without pointers.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/enums/DataEnums.h"
#include "data/json/Fields.h"
#include "engine/types/DateTime.h"
#include "engine/types/Guid.h"

namespace BrelloqDraskel::Data::DataModels {

// One club of a finished older battle.
struct PlayerHistoryDataModel {
  engine::Guid Id;
  engine::Guid UserId;
  // A plain value that nothing here copies from the battle holding this club.
  engine::Guid BattleId;
  std::int32_t Goals = 0;
  bool IsBullites = false;
  std::string Name;
  std::int32_t LogoId = 0;
  // A default of 0 cannot be told from a value that was left out, unlike the optional of
  // MatchPlayerHistoryDto.
  float LogoColor = 0;
  float LogoSaturation = 0;

  static constexpr auto JsonFields() {
    using namespace data::json;
    using T = PlayerHistoryDataModel;
    return Fields(Field<&T::Id>("Id"), Field<&T::UserId>("UserId"), Field<&T::BattleId>("BattleId"),
                  Field<&T::Goals>("Goals"), Field<&T::IsBullites>("IsBullites"), Field<&T::Name>("Name"),
                  Field<&T::LogoId>("LogoId"), Field<&T::LogoColor>("LogoColor"),
                  Field<&T::LogoSaturation>("LogoSaturation"));
  }
};

// One finished older battle and its clubs. No call of this client answers
// with one.
struct BattleHistoryDataModel {
  engine::Guid Id;
  // A DateTime here, whereas StartTime in BattleDataModel is an integer of Unix seconds.
  engine::DateTime StartTime;
  std::vector<PlayerHistoryDataModel> Players;
  bool IsCanceled = false;
  Enums::BattleTypeEnum Type = Enums::BattleTypeEnum::PvP;

  static constexpr auto JsonFields() {
    using namespace data::json;
    using T = BattleHistoryDataModel;
    return Fields(Field<&T::Id>("Id"), Field<&T::StartTime>("StartTime"), Field<&T::Players>("Players"),
                  Field<&T::IsCanceled>("IsCanceled"), Field<&T::Type>("Type"));
  }
};

}  // namespace BrelloqDraskel::Data::DataModels
