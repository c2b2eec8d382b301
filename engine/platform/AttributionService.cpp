/*
 * Writes each reported level to the log and keeps no state.
 */
#include "engine/platform/AttributionService.h"

#include "engine/log/Log.h"

namespace engine {

void LocalAttributionService::TrackLevel(int level) { Log::Info("Attribution (local): level {}", level); }

}  // namespace engine
