/*
 * Turns a record into a report model, all or nothing: a missing field, or a weak point that is not
 * text, logs a warning and yields null, so a caller never sees a half-filled model. An empty
 * "lastReport" is accepted and gives an empty list.
 */
#include "game/team/AnalyticsModel.h"

#include "engine/log/Log.h"

namespace Tamvire::Game::Models {

std::shared_ptr<AnalyticsModel> AnalyticsModel::FromRecord(const data::json::ValueRecord& record) {
  const auto next = record.GetLong("nextReport");
  const auto payed = record.GetInt("payedReports");
  const auto last = record.GetList("lastReport");
  if (!next || !payed || !last) {
    engine::Log::Warning("AnalyticsModel: \"nextReport\", \"payedReports\" and \"lastReport\" are required");
    return nullptr;
  }
  auto model = std::make_shared<AnalyticsModel>();
  model->NextReport = *next;
  model->PayedReports = *payed;
  for (const data::json::ValueRecord& entry : *last) {
    const auto key = entry.AsString();
    if (!key) {
      engine::Log::Warning("AnalyticsModel: a weak point of \"lastReport\" is not a text");
      return nullptr;
    }
    model->LastReport.push_back(*key);
  }
  engine::Log::Warning("::: {}", model->NextReport);
  return model;
}

}  // namespace Tamvire::Game::Models
