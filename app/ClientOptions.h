#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "shell/scenes/ScreenName.h"

namespace app {

// The game server's production base address. A deployment setting: the build
// can replace it (-DHOCKEY_DEFAULT_SERVER_URL=...); it must stay an HTTPS address.
#ifndef HOCKEY_DEFAULT_SERVER_URL
#define HOCKEY_DEFAULT_SERVER_URL "https://game.hockey-club.example/"
#endif
inline constexpr const char* kDefaultServerUrl = HOCKEY_DEFAULT_SERVER_URL;

inline constexpr int kDefaultWidth = 540;
inline constexpr int kDefaultHeight = 960;
// The frame limit of --until-scene without --frames: ten minutes of game time
// at 45 frames per second. Headless frames do not wait for the network, so
// the limit is a count of frames, not a time.
inline constexpr long kUntilSceneFrames = 27'000;

// What the command line asked for.
struct ClientOptions {
  enum class Display { Auto, Window, Headless };

  std::string serverUrl = kDefaultServerUrl;  // always ends with '/'
  std::optional<std::filesystem::path> dataDir;
  // The deployment's account settings file; without it $HOCKEY_ACCOUNT_CONFIG.
  std::optional<std::filesystem::path> accountConfig;
  Display display = Display::Auto;
  std::optional<long> frames;
  // Run until this scene is active; fail when the frame limit (frames, or
  // kUntilSceneFrames) passes first.
  std::optional<std::string> untilScene;
  std::optional<std::filesystem::path> screenshot;
  // A development start: the screen opened once "Main" is active after
  // sign-in; with untilScene the run ends once it is shown.
  std::optional<Tamvire::Game::ScreenName> open;
  int width = kDefaultWidth;
  int height = kDefaultHeight;
  bool help = false;
  bool listScreens = false;
};

// The exit codes of a run. With --until-scene a sign-in that cannot go on
// ends the run at once with its own code.
enum ExitCode : int {
  kExitDone = 0,
  kExitFailed = 1,        // a screen not shown, a scene not reached, a screenshot not saved
  kExitUsage = 2,         // a wrong command line or setting
  kExitMaintenance = 3,   // the server is under maintenance
  kExitBanned = 4,        // the account is blocked
  kExitObsolete = 5,      // the server refuses this client version
  kExitUnreachable = 6,   // the server did not answer the sign-in
};

struct ParseResult {
  std::optional<ClientOptions> options;  // absent when the command line is wrong
  std::string error;                     // why, for the user
};

// Parses the arguments after the program name. Unknown options, missing or
// bad values and contradicting switches are errors.
ParseResult ParseClientOptions(const std::vector<std::string>& args);

std::string UsageText();
// The screens --open accepts, one a line.
std::string ScreenListText();

// A server address is accepted when it is https:// with a host, or http://
// to this machine (the stand-in server of tests and development): the sign-in
// token must never cross the network in the clear.
std::optional<std::string> NormalizeServerUrl(const std::string& url, std::string& error);

}  // namespace app
