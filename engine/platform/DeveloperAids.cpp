/*
 * Answers both calls with nothing: no drawing and a default object id.
 */
#include "engine/platform/DeveloperAids.h"

namespace engine {

void DeveloperAids::Label(float, float, float, float, std::string_view) {}

ObjectId DeveloperAids::PickObject(float, float) { return {}; }

}  // namespace engine
