/*
 * Both requests answer at once, before returning to the caller: each logs a warning, then calls
 * back false if a callback was given, leaving the model untouched.
 */
#include "game/team/AnalyticsController.h"

#include "engine/log/Log.h"

namespace Tamvire::Game::Controllers {

void AnalyticsController::GetAnalyticsInfo(ResultCallback callback) {
  engine::Log::Warning("AnalyticsController.GetAnalyticsInfo: the skill report is not served");
  if (callback) callback(false);
}

void AnalyticsController::BuyReports(ResultCallback callback) {
  engine::Log::Warning("AnalyticsController.BuyReports: paid reports are not served");
  if (callback) callback(false);
}

}  // namespace Tamvire::Game::Controllers
