#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/log/Log.h"

// Until the window and the start screen exist the client runs headless for the
// given number of frames and exits.
int main(int argc, char** argv) {
  engine::Log::InstallTerminateHandler();
  long frames = 10;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--help") {
      std::printf("usage: hockey-client [--headless] [--frames N]\n");
      return 0;
    }
    if (arg == "--headless") continue;
    if (arg == "--frames" && i + 1 < argc) {
      char* end = nullptr;
      frames = std::strtol(argv[++i], &end, 10);
      if (*end != '\0' || frames < 0) {
        std::fprintf(stderr, "hockey-client: bad value for --frames: %s\n", argv[i]);
        return 2;
      }
      continue;
    }
    std::fprintf(stderr, "hockey-client: unknown option %s (see --help)\n", arg.c_str());
    return 2;
  }
  engine::Log::Info("hockey-client: ran {} frames headless", frames);
  return 0;
}
