#pragma once

#include "app/ClientOptions.h"

namespace app {

// Starts the engine with the given options, opens the first scene and runs
// frames until the frame count is reached or the client is asked to quit.
// Returns the process exit code: 0, or 1 when the client could not start or
// the screenshot could not be saved.
int RunClient(const ClientOptions& options);

}  // namespace app
