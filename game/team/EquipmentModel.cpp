/*
 * Builds and refreshes an equipment item from a keyed record. Create settles the id, then hands
 * over to ParseRecord, which checks its two required numbers before it writes any field, so a
 * refused record leaves an existing item as it was. Most optional keys overwrite only when
 * present, which lets a partial record refresh an item.
 */
#include "game/team/EquipmentModel.h"

#include "data/json/EnumTable.h"
#include "engine/log/Log.h"

namespace Tamvire::Game::Models::EPS {

namespace {

// Leaves the field untouched when the record yields no integer for the key.
void ReadInt(const data::json::ValueRecord& record, std::string_view key, int& field) {
  if (const auto value = record.GetInt(key)) field = *value;
}

}  // namespace

std::optional<EquipmentModel::EffectTypeEnum> EquipmentModel::SkillFromWord(std::string_view word) {
  // A word, never a number: the effect's name with any letter case.
  if (word.empty() || !((word[0] >= 'a' && word[0] <= 'z') || (word[0] >= 'A' && word[0] <= 'Z'))) return std::nullopt;
  return data::json::EnumTryParse<EffectTypeEnum>(word);
}

std::shared_ptr<EquipmentModel> EquipmentModel::Create(const data::json::ValueRecord& record) {
  const auto id = record.GetInt("id");
  if (!id) {
    engine::Log::Warning("EquipmentModel: a record without \"id\" is dropped");
    return nullptr;
  }
  auto model = std::make_shared<EquipmentModel>();
  model->Id = static_cast<EquipmentTypeEnum>(*id);
  if (!model->ParseRecord(record)) return nullptr;
  return model;
}

bool EquipmentModel::ParseRecord(const data::json::ValueRecord& record) {
  const auto attack = record.GetInt("attack");
  const auto deffence = record.GetInt("deffence");
  if (!attack || !deffence) {
    engine::Log::Warning("EquipmentModel: a record without \"attack\" and \"deffence\" is dropped");
    return false;
  }
  Attack = *attack;
  Deffence = *deffence;
  ReadInt(record, "level", Level);
  // Unlike its neighbours, an absent "cid" does not keep the earlier value: an item with CID 5
  // goes back to 0.
  CID = record.GetInt("cid").value_or(0);
  ReadInt(record, "setNum", SetNum);
  ReadInt(record, "unlockPrice", ProfiUnlockPrice);
  if (const auto open = record.GetBool("isOpen")) isOpen_ = *open;
  ReadInt(record, "rank", Rank);
  if (const auto word = record.GetString("skill")) {
    if (const auto skill = SkillFromWord(*word)) {
      SkillType = *skill;
    } else {
      engine::Log::Warning("EquipmentModel: the skill word names no effect; the skill is kept");
    }
  }
  ReadInt(record, "skillEffect", SkillEffect);
  ReadInt(record, "craftPrice", CraftPrice);
  ReadInt(record, "sellPrice", SellPrice);
  ReadInt(record, "needProfLevel", NeedProfLevel);
  ReadInt(record, "needTeamLevel", NeedTeamLevel);
  // Runs after all fields are set, so listeners to the changed event read the new values.
  BaseGameEntityModel::Parse(record);
  return true;
}

}  // namespace Tamvire::Game::Models::EPS
