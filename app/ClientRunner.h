#pragma once

#include "app/ClientOptions.h"

namespace app {

// Starts the engine with the given options, installs the composition of the
// feature controllers, opens the first scene and runs frames until the frame
// count is reached, the --until-scene scene is active (and the --open screen
// shown) or the client is asked to quit. Returns the process exit code: 0; 1
// when the client could not start, the screenshot could not be saved, the
// scene did not come or the --open screen was not shown within the frame
// limit, or that screen could not be opened; 2 for an unknown --until-scene name.
int RunClient(const ClientOptions& options);

}  // namespace app
