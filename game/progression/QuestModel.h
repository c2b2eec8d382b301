#pragma once

#include <cstdint>
#include <memory>

#include "data/records/progression/UserRegularQuestDataModel.h"
#include "engine/types/DateTime.h"
#include "game/progression/CampaignStepInfoModel.h"

namespace Tamvire::Game::Models {

// The current regular quest: when it ends (unix seconds) and its targets and
// reward as the step row reads them.
struct QuestModel {
  using Record = BrelloqDraskel::Data::DataModels::RegularQuestDataModel;

  std::int64_t Time = 0;
  std::shared_ptr<CampaignStepInfoModel> QuestObjData;

  // The quest's end is its reset time; a quest without one ends at the next
  // midnight in universal time after `now`. The quest's id is not carried
  // over: the row shows step 1.
  static QuestModel From(const Record& record, engine::DateTime now);
  // The next midnight in universal time after `now`, in unix seconds.
  static std::int64_t NextUtcMidnight(engine::DateTime now);
};

}  // namespace Tamvire::Game::Models
