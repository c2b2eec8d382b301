#pragma once

#include <algorithm>

#include "data/json/ValueRecord.h"

namespace Tamvire::Game::Models::EPS {

// The progress counters of one equipment quest, matched to its item by CID.
class EquipmentQuestModel {
 public:
  EquipmentQuestModel() = default;
  explicit EquipmentQuestModel(const data::json::ValueRecord& record) { Parse(record); }

  // Each counter is read only when present; the quest is simplified only
  // when the record says so.
  void Parse(const data::json::ValueRecord& record);

  // A simplified quest's target: half the value rounded down, at least 1.
  static int Simplify(int value) { return std::max(1, value / 2); }

  int CID = 0;
  int CupsPlay = 0;
  int CupsWin = 0;
  int Trains = 0;
  int Goals = 0;
  int Quests = 0;
  int Competitions = 0;
  int Matches = 0;
  bool IsSimplified = false;
};

}  // namespace Tamvire::Game::Models::EPS
