/*
 * Describes an older battle as plain records, each with a compile-time table that ties its members
 * to JSON keys. The battle owns its timeline, period ends and players by value in vectors, so
 * copying a battle copies these lists as well. Points in time are 64-bit integers, while lengths
 * in seconds are 16-bit ones.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "data/enums/DataEnums.h"
#include "data/json/Fields.h"
#include "data/records/older/PlayerBattleInfoModel.h"
#include "data/records/older/VisualAreaInfoModel.h"
#include "engine/types/Guid.h"

namespace BrelloqDraskel::Data::DataModels {

// The end of one period of an older battle (server Unix seconds).
struct EndPeriodDataModel {
  engine::Guid Id;
  // Unix seconds pass the 32-bit signed limit of 2147483647 in 2038, so this needs the wider type.
  std::int64_t EndPeriod = 0;

  static constexpr auto JsonFields() {
    using namespace data::json;
    using T = EndPeriodDataModel;
    return Fields(Field<&T::Id>("Id"), Field<&T::EndPeriod>("EndPeriod"));
  }
};

// An older single-rival battle as the server kept it: its timeline (rink
// actions and score steps), period ends, both sides and its times (server
// Unix seconds). No call of this client answers with one.
struct BattleDataModel {
  engine::Guid Id;
  // A battle whose Type is not set reads as PvP, not as an unknown type.
  Enums::BattleTypeEnum Type = Enums::BattleTypeEnum::PvP;
  std::vector<InfoModels::VisualAreaInfoModel> VisualAreaGoals;
  std::vector<InfoModels::VisualGoalsInfoModel> VisualGoals;
  std::vector<EndPeriodDataModel> EndPeriods;
  std::vector<InfoModels::PlayerBattleInfoModel> Players;
  std::int64_t StartTime = 0;
  std::int64_t EndAcceptTime = 0;
  // Sixteen signed bits hold at most 32767 seconds, a little over nine hours.
  std::int16_t AcceptTimeSeconds = 0;
  std::int16_t BattleTimeSeconds = 0;
  std::int64_t EndBattleTime = 0;
  std::int64_t EndBullits = 0;
  std::int16_t SizeRealtime = 0;
  std::int16_t SizeVisual = 0;
  // An unsigned byte, 0 to 255. A C++ stream prints this type as a character, so convert it to int
  // before logging.
  std::uint8_t MaxPlayers = 0;
  // The JSON key below has this same spelling, and changing the key would change the wire format.
  std::int16_t AcceptDeffenceBonusBefore1min = 0;
  std::int16_t AcceptDeffenceBonusAfter1min = 0;
  std::int32_t CancelPenaltyPrice = 0;
  bool BattleStarted = false;
  // This flag, IsBullites and EndBullits are independent values; nothing in the record keeps them
  // in step.
  bool BullitesStarted = false;
  bool IsPenalty = false;
  bool IsBullites = false;
  bool IsHard = false;
  bool IsBattleMode = false;
  std::int32_t Goals1 = 0;
  std::int32_t Goals2 = 0;
  std::int32_t RoundEnd = 0;
  std::int32_t BotPlayers = 0;

  static constexpr auto JsonFields() {
    using namespace data::json;
    using T = BattleDataModel;
    // The entries follow the order of the declarations, which makes a gap easy to spot when a
    // member is added.
    return Fields(Field<&T::Id>("Id"), Field<&T::Type>("Type"), Field<&T::VisualAreaGoals>("VisualAreaGoals"),
                  Field<&T::VisualGoals>("VisualGoals"), Field<&T::EndPeriods>("EndPeriods"),
                  Field<&T::Players>("Players"), Field<&T::StartTime>("StartTime"),
                  Field<&T::EndAcceptTime>("EndAcceptTime"), Field<&T::AcceptTimeSeconds>("AcceptTimeSeconds"),
                  Field<&T::BattleTimeSeconds>("BattleTimeSeconds"), Field<&T::EndBattleTime>("EndBattleTime"),
                  Field<&T::EndBullits>("EndBullits"), Field<&T::SizeRealtime>("SizeRealtime"),
                  Field<&T::SizeVisual>("SizeVisual"), Field<&T::MaxPlayers>("MaxPlayers"),
                  Field<&T::AcceptDeffenceBonusBefore1min>("AcceptDeffenceBonusBefore1min"),
                  Field<&T::AcceptDeffenceBonusAfter1min>("AcceptDeffenceBonusAfter1min"),
                  Field<&T::CancelPenaltyPrice>("CancelPenaltyPrice"), Field<&T::BattleStarted>("BattleStarted"),
                  Field<&T::BullitesStarted>("BullitesStarted"), Field<&T::IsPenalty>("IsPenalty"),
                  Field<&T::IsBullites>("IsBullites"), Field<&T::IsHard>("IsHard"),
                  Field<&T::IsBattleMode>("IsBattleMode"), Field<&T::Goals1>("Goals1"), Field<&T::Goals2>("Goals2"),
                  Field<&T::RoundEnd>("RoundEnd"), Field<&T::BotPlayers>("BotPlayers"));
  }
};

}  // namespace BrelloqDraskel::Data::DataModels
