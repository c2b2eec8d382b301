/*
 * Turns a millisecond stamp into local time, counting from the UTC epoch.
 */
#include "shell/session/GS_ScriptData.h"

namespace Tamvire::Game {

engine::DateTime GS_ScriptData::UnixTimeStampToDateTime(double unixTimeStamp) {
  return engine::DateTime::UnixEpoch().AddMilliseconds(unixTimeStamp).ToLocalTime();
}

}  // namespace Tamvire::Game
