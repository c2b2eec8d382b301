/*
 * Parses the command line, then either answers it at once (a usage error, the help or the screen
 * list) or runs the client, whose return value becomes the exit code.
 */
#include <cstdio>
#include <string>
#include <system_error>
#include <vector>

#include "app/ClientOptions.h"
#include "app/ClientRunner.h"
#include "engine/log/Log.h"

int main(int argc, char** argv) {
  // Comes first so that parsing the options is covered too.
  engine::Log::InstallTerminateHandler();
  const std::vector<std::string> args(argv + 1, argv + argc);
  const app::ParseResult parsed = app::ParseClientOptions(args);
  if (!parsed.options) {
    std::fprintf(stderr, "hockey-client: %s (see --help)\n", parsed.error.c_str());
    return app::kExitUsage;
  }
  if (parsed.options->help) {
    std::fputs(app::UsageText().c_str(), stdout);
    return 0;
  }
  if (parsed.options->listScreens) {
    std::fputs(app::ScreenListText().c_str(), stdout);
    return 0;
  }
  return app::RunClient(*parsed.options);
}
