/*
 * Models older equipment at three levels: the item, the kind with its upgrade levels, and the item
 * a user owns. Kinds and levels refer to each other through shared pointers, as do the view state
 * and its items, which is why some types are declared before they are defined. The field tables
 * turn these links into nested JSON values.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/enums/DataEnums.h"
#include "data/enums/IRewardableEntry.h"
#include "data/json/Fields.h"
#include "engine/types/DateTime.h"
#include "engine/types/Guid.h"

namespace BrelloqDraskel::Data::DataModels {

// An equipment item of the older data layer.
struct EquipmentDataModel {
  engine::Guid Id;
  std::int32_t Attack = 0;
  std::int32_t Defence = 0;
  // Empty braces give the enum the value zero, whether or not an enumerator has that value.
  Enums::EquipmentSetEnum Set{};
  std::int32_t Rank = 0;
  Enums::EffectTypeEnum Skill{};
  std::int32_t SkillEffectSize = 0;
  std::int32_t NeedProfileLevel = 0;
  std::int32_t NeedTeamLevel = 0;
  std::int32_t CraftPrice = 0;
  std::int32_t SellPrice = 0;

  static constexpr auto JsonFields() {
    using namespace data::json;
    using M = EquipmentDataModel;
    return Fields(Field<&M::Id>("Id"), Field<&M::Attack>("Attack"), Field<&M::Defence>("Defence"),
                  Field<&M::Set>("Set"), Field<&M::Rank>("Rank"), Field<&M::Skill>("Skill"),
                  Field<&M::SkillEffectSize>("SkillEffectSize"),
                  Field<&M::NeedProfileLevel>("NeedProfileLevel"), Field<&M::NeedTeamLevel>("NeedTeamLevel"),
                  Field<&M::CraftPrice>("CraftPrice"), Field<&M::SellPrice>("SellPrice"));
  }
};

}  // namespace BrelloqDraskel::Data::DataModels

namespace BrelloqDraskel::Data::InfoModels {

// The records below hold shared pointers to these types before their definitions. A shared_ptr
// member may name an incomplete type, but a by-value member could not.
struct EquipmentInfoModel;
struct EquipmentViewStateInfoModel;

// One upgrade level of an equipment kind; its reward id combines the kind
// and the level.
struct EquipmentUpgradeInfoModel final : IRewardableEntry {
  // One byte, so at most 255. That stays below the 10000 step in RewardId, and two different
  // levels of a kind can never share an id.
  std::uint8_t Level = 0;
  Enums::EquipmentTypeEnum EquipmentId{};
  std::int32_t UpgradeTime = 0;
  std::int32_t UpgradePrice = 0;
  std::int32_t Attack = 0;
  std::int32_t Defence = 0;
  // If this pointed to the kind whose UpgradeList holds this level, the two would keep each other
  // alive, as shared pointers do not free cycles.
  std::shared_ptr<EquipmentInfoModel> EquipmentInfo;

  // The kind taken as an unsigned byte times 10000, plus the level.
  std::int32_t RewardId() const override {
    // Kind 3 at level 7 gives 30007. The byte cast keeps the low eight bits, so the largest result
    // is 255 * 10000 + 255 = 2550255, well within 32 bits.
    return static_cast<std::int32_t>(static_cast<std::uint8_t>(EquipmentId)) * 10000 + Level;
  }

  static constexpr auto JsonFields() {
    using namespace data::json;
    using M = EquipmentUpgradeInfoModel;
    // RewardId has no data member; its entry names the method, so the value follows EquipmentId
    // and Level.
    return Fields(Field<&M::Level>("Level"), Field<&M::EquipmentId>("EquipmentId"),
                  Field<&M::UpgradeTime>("UpgradeTime"), Field<&M::UpgradePrice>("UpgradePrice"),
                  Field<&M::Attack>("Attack"), Field<&M::Defence>("Defence"),
                  Field<&M::EquipmentInfo>("EquipmentInfo"), Computed<&M::RewardId>("RewardId"));
  }
};

// An equipment kind with its unlock price and upgrade levels.
struct EquipmentInfoModel {
  Enums::EquipmentTypeEnum Id{};
  std::optional<std::int32_t> UnlockPrice;
  std::optional<std::uint8_t> Craft;
  // Copies of a kind share this one list, so a change through one copy shows in the others. Null
  // means no list, which differs from an empty one.
  std::shared_ptr<std::vector<EquipmentUpgradeInfoModel>> UpgradeList;

  static constexpr auto JsonFields() {
    using namespace data::json;
    using M = EquipmentInfoModel;
    return Fields(Field<&M::Id>("Id"), Field<&M::UnlockPrice>("UnlockPrice"), Field<&M::Craft>("Craft"),
                  Field<&M::UpgradeList>("UpgradeList"));
  }
};

// One item of the equipment view state; the wire key of Op is "Op".
struct EquipmentItemViewStateInfoModel {
  std::shared_ptr<EquipmentViewStateInfoModel> EquipmentViewStateInfo;
  std::string Op;
  // One string value; this record does not parse it.
  std::string JsonItems;

  static constexpr auto JsonFields() {
    using namespace data::json;
    using M = EquipmentItemViewStateInfoModel;
    return Fields(Field<&M::EquipmentViewStateInfo>("EquipmentViewStateInfo"), Field<&M::Op>("Op"),
                  Field<&M::JsonItems>("JsonItems"));
  }
};

// The view state with its level limit. Its items can point back to a view state, so take care not
// to follow the links in a circle.
struct EquipmentViewStateInfoModel {
  std::int32_t MaxLevel = 0;
  std::shared_ptr<std::vector<EquipmentItemViewStateInfoModel>> EquipmentItems;

  static constexpr auto JsonFields() {
    using namespace data::json;
    using M = EquipmentViewStateInfoModel;
    return Fields(Field<&M::MaxLevel>("MaxLevel"), Field<&M::EquipmentItems>("EquipmentItems"));
  }
};

}  // namespace BrelloqDraskel::Data::InfoModels

namespace BrelloqDraskel::Data::DataModels {

// A user's equipment item with its level and the end of a running upgrade.
struct UserEquipmentDataModel {
  Enums::EquipmentTypeEnum ItemId{};
  // May be null, in which case ItemId alone still names the kind.
  std::shared_ptr<InfoModels::EquipmentInfoModel> ItemInfo;
  std::shared_ptr<InfoModels::EquipmentUpgradeInfoModel> ItemLevelInfo;
  // A moment in time, or empty; UpgradeTime in EquipmentUpgradeInfoModel is a plain integer.
  std::optional<engine::DateTime> UpgradeTime;

  static constexpr auto JsonFields() {
    using namespace data::json;
    using M = UserEquipmentDataModel;
    return Fields(Field<&M::ItemId>("ItemId"), Field<&M::ItemInfo>("ItemInfo"),
                  Field<&M::ItemLevelInfo>("ItemLevelInfo"), Field<&M::UpgradeTime>("UpgradeTime"));
  }
};

}  // namespace BrelloqDraskel::Data::DataModels
