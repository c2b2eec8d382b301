// hockey-peer: serves a fixture folder on loopback for a client run by hand.
//   hockey-peer --fixtures DIR [--overlay DIR] [--port N] [--cert FILE --key FILE]
// A POST to /Area/Name answers with Area/Name.json (status 200, or the number
// in Area/Name.status) from the overlay folder first, then the fixtures, or
// 404 when neither has it.

#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string_view>

#include "tests/peer/PeerServer.h"

namespace {

volatile std::sig_atomic_t stopRequested = 0;

void OnSignal(int) { stopRequested = 1; }

int Usage() {
  std::cerr << "usage: hockey-peer --fixtures DIR [--overlay DIR] [--port N] [--cert FILE --key FILE]\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  peer::PeerOptions options;
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    if (i + 1 >= argc) return Usage();
    const char* value = argv[++i];
    if (argument == "--fixtures") {
      options.fixtureFolder = value;
    } else if (argument == "--overlay") {
      options.overlayFolder = value;
    } else if (argument == "--port") {
      const long port = std::strtol(value, nullptr, 10);
      if (port < 0 || port > 65535) return Usage();
      options.port = static_cast<std::uint16_t>(port);
    } else if (argument == "--cert") {
      options.certificateFile = value;
    } else if (argument == "--key") {
      options.keyFile = value;
    } else {
      return Usage();
    }
  }
  if (options.fixtureFolder.empty() || options.certificateFile.empty() != options.keyFile.empty())
    return Usage();
  for (const auto* folder : {&options.fixtureFolder, &options.overlayFolder}) {
    if (!folder->empty() && !std::filesystem::is_directory(*folder)) {
      std::cerr << "hockey-peer: no folder " << *folder << "\n";
      return 2;
    }
  }

  peer::PeerServer server(options);
  // A client run by hand keeps its own time from the sign-in on, so the
  // server's clock runs along from the sign-in fixture's stamp.
  server.Clock().Run(peer::PeerClock::kDefaultNow);
  if (!server.Start()) return 1;
  std::signal(SIGINT, OnSignal);
  std::signal(SIGTERM, OnSignal);
  std::cout << "hockey-peer listening on " << server.BaseUrl() << std::endl;
  while (stopRequested == 0) pause();
  server.Stop();
  return 0;
}
