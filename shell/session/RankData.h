#pragma once

#include "data/records/ConfigurationRecords.h"

namespace Tamvire::Game {

// One band of the server's rank table: the levels from StartLvl to EndLvl.
class RankData {
 public:
  RankData() = default;
  explicit RankData(const BrelloqDraskel::Data::InfoModels::RankInfoModel& info) { Parse(info); }

  void Parse(const BrelloqDraskel::Data::InfoModels::RankInfoModel& info) {
    id_ = info.Id;
    startLvl_ = info.StartLvl;
    endLvl_ = info.EndLvl;
  }

  int Id() const { return id_; }
  int StartLvl() const { return startLvl_; }
  int EndLvl() const { return endLvl_; }

 private:
  int id_ = 0;
  int startLvl_ = 0;
  int endLvl_ = 0;
};

}  // namespace Tamvire::Game
