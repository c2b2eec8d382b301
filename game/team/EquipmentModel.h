#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "data/enums/DataEnums.h"
#include "data/json/ValueRecord.h"
#include "data/models/BaseGameEntityModel.h"
#include "game/team/EquipmentUpgradeModel.h"

namespace Tamvire::Game::Models::EPS {

// One item of the club's older team equipment (pullover, shorts, gloves,
// helmet, skates, stick): a common item raised level by level (set 0), or an
// item of one of the three sets with a rank and a skill bonus. Built from an
// older dictionary-of-values record; no server reply delivers such records
// yet, so nothing in the client fills the squad's equipment list.
class EquipmentModel : public Base::BaseGameEntityModel {
 public:
  using EquipmentTypeEnum = BrelloqDraskel::Data::Enums::EquipmentTypeEnum;
  using EffectTypeEnum = BrelloqDraskel::Data::Enums::EffectTypeEnum;

  // The highest level of a common item.
  static constexpr int MaxLevel = 27;

  EquipmentModel() : BaseGameEntityModel(Base::EntityType::Equipment) {}

  // A model from a record with its "id", "attack" and "deffence"; none, with
  // a warning, when one of them is missing.
  static std::shared_ptr<EquipmentModel> Create(const data::json::ValueRecord& record);

  // Reads the record's keys. "attack" and "deffence" must be present: a
  // record without them changes nothing and answers false, with a warning.
  // "level" and the optional keys keep their value when absent; "cid"
  // becomes 0. A skill word that names no effect keeps the skill, with a
  // warning. Raises the model's changed event after a read.
  bool ParseRecord(const data::json::ValueRecord& record);
  void Parse(const data::json::ValueRecord& record) override { ParseRecord(record); }

  EquipmentTypeEnum Id = EquipmentTypeEnum::Pullover;
  int Attack = 0;
  int Deffence = 0;
  int Level = 0;
  int CID = 0;
  // 0 for a common item; 1, 2, 3 for the profi, premium and ultra sets.
  int SetNum = 0;
  int ProfiUnlockPrice = 0;
  // 1 to 3 for a set item; 0 for none.
  int Rank = 0;
  EffectTypeEnum SkillType = EffectTypeEnum::Attack;
  int SkillEffect = 0;
  int CraftPrice = 0;
  int SellPrice = 0;
  int NeedProfLevel = 0;
  int NeedTeamLevel = 0;
  std::shared_ptr<EquipmentUpgradeModel> UpgradeModel;
  std::vector<std::shared_ptr<EquipmentModel>> AvailableModels;

  // Open when the record said so, and always for a common item.
  bool IsOpened() const { return isOpen_ || SetNum == 0; }

  // The effect named by a lower-case skill word ("puckcontrol" is PuckControl).
  static std::optional<EffectTypeEnum> SkillFromWord(std::string_view word);

 private:
  bool isOpen_ = false;
};

}  // namespace Tamvire::Game::Models::EPS
