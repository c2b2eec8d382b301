/*
 * Turns the argument list into a checked ClientOptions, or into an error text for the user.
 * ParseClientOptions walks the arguments once and hands values to the small parsers for numbers,
 * sizes, server addresses and screen names; the first bad one ends the parse. Rules that involve
 * two options are tested after the walk, so the order of options on the command line doesn't
 * matter to them. The usage text takes its numbers from the same constants that serve as defaults.
 */
#include "app/ClientOptions.h"

#include <fmt/format.h>

#include <charconv>

#include "engine/platform/WebAddress.h"
#include "shell/root/GameRoot.h"

namespace app {

namespace {

constexpr int kMaxSide = 8192;
constexpr long kMaxFrames = 100'000'000;

// Accepts a text only when the whole of it is one decimal number: "12x" stops at the x and fails,
// and so do an empty text, a leading blank or plus sign, and a value too large for long. A minus
// sign passes, so callers check the range themselves. `out` may already be written when the result
// is false.
bool ParseInt(const std::string& text, long& out) {
  if (text.empty()) return false;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && ptr == end;
}

// Splits at the first x of either case: "540x960" gives 540 and 960, while "540x960x2" fails
// because "960x2" is no number. The outputs change only on success, and the range check comes
// before the casts, so both sides fit an int.
bool ParseSize(const std::string& text, int& width, int& height) {
  const auto x = text.find_first_of("xX");
  if (x == std::string::npos) return false;
  long w = 0;
  long h = 0;
  if (!ParseInt(text.substr(0, x), w) || !ParseInt(text.substr(x + 1), h)) return false;
  if (w < 1 || h < 1 || w > kMaxSide || h > kMaxSide) return false;
  width = static_cast<int>(w);
  height = static_cast<int>(h);
  return true;
}

}  // namespace

// Returns the address with a closing slash, or nothing with the reason in `error`. The checks run
// from the shape of the text to the scheme rule, so the user reads the most specific message
// first.
std::optional<std::string> NormalizeServerUrl(const std::string& url, std::string& error) {
  const auto scheme = url.find("://");
  if (scheme == std::string::npos) {
    error = fmt::format("--server needs an address such as https://host/, got \"{}\"", url);
    return std::nullopt;
  }
  const std::string kind = url.substr(0, scheme);
  const auto hostEnd = url.find_first_of("/?#", scheme + 3);
  std::string authority =
      url.substr(scheme + 3, hostEnd == std::string::npos ? std::string::npos : hostEnd - scheme - 3);
  if (authority.find('@') != std::string::npos || authority.find_first_of(" \t\r\n") != std::string::npos) {
    error = fmt::format("--server address \"{}\" is not a plain host address", url);
    return std::nullopt;
  }
  std::string host = authority;
  // A bracketed IPv6 host contains colons itself, so it is cut at the bracket: "[::1]:8080"
  // becomes "[::1]". With no closing bracket, find gives npos, npos + 1 wraps to 0, and the empty
  // host is refused below.
  if (!host.empty() && host.front() == '[') {
    host = host.substr(0, host.find(']') + 1);
  } else if (const auto colon = host.find(':'); colon != std::string::npos) {
    host = host.substr(0, colon);
  }
  if (host.empty()) {
    error = fmt::format("--server address \"{}\" has no host", url);
    return std::nullopt;
  }
  if (!engine::WebAddress::IsAllowed(url)) {
    error = fmt::format("--server address \"{}\" must use https:// (http:// only to this machine)", url);
    return std::nullopt;
  }
  // The result is a base address that ends in a slash; behind a query or fragment the added slash
  // would become part of that instead of the path.
  if (url.find_first_of("?#") != std::string::npos) {
    error = fmt::format("--server address \"{}\" must not carry a query or fragment", url);
    return std::nullopt;
  }
  std::string out = url;
  if (out.back() != '/') out += '/';
  return out;
}

std::string UsageText() {
  // The placeholders are filled by position, so a new one in the text needs its argument at the
  // same place in the list.
  return fmt::format(
      "usage: hockey-client [options]\n"
      "  --server URL       game server base address (default {})\n"
      "  --data-dir DIR     folder for settings, protected storage, log and caches\n"
      "                     (default: the user's data folder)\n"
      "  --account-config FILE  deployment account settings (JSON); default\n"
      "                     $HOCKEY_ACCOUNT_CONFIG; without either, no e-mail binding\n"
      "  --headless         draw offscreen, no window (default without a display)\n"
      "  --window           open a window (default when DISPLAY or WAYLAND_DISPLAY is set)\n"
      "  --frames N         run N frames, then exit\n"
      "  --until-scene NAME run until the scene NAME is active, then exit; fail (exit 1)\n"
      "                     when the frame limit (--frames, default {}) passes first\n"
      "  --screenshot FILE  save the last frame as a PNG when the client exits\n"
      "  --open SCREEN      development: once \"{}\" is active after sign-in, open\n"
      "                     Page:<NavigationPageTypes name> or Popup:<PopupType name>;\n"
      "                     with --until-scene {} the run ends once it is shown\n"
      "  --list-screens     list the screens --open accepts, then exit\n"
      "  --size WxH         window or offscreen size in pixels (default {}x{})\n"
      "  --help             show this text\n"
      "exit codes: 0 done; 1 failed (a screen not shown, a scene not reached, a screenshot\n"
      "  not saved); 2 a wrong command line or setting; with --until-scene, the sign-in\n"
      "  stopped by 3 maintenance, 4 a blocked account, 5 an obsolete version, 6 no answer\n"
      "  from the server\n",
      kDefaultServerUrl, kUntilSceneFrames, Tamvire::Game::GameRoot::MainSceneName,
      Tamvire::Game::GameRoot::MainSceneName, kDefaultWidth, kDefaultHeight);
}

std::string ScreenListText() {
  std::string text;
  for (const std::string& screen : Tamvire::Game::ScreenName::All()) text.append(screen).append("\n");
  return text;
}

ParseResult ParseClientOptions(const std::vector<std::string>& args) {
  ClientOptions options;
  bool headless = false;
  bool window = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // Takes the next argument as the option's value and moves `i` past it, whatever it looks like:
    // in "--frames --window" the value is "--window", which then fails as a number. `arg` still
    // refers to the option itself. False means the line ended.
    const auto value = [&](std::string& out) {
      if (i + 1 >= args.size()) return false;
      out = args[++i];
      return true;
    };
    std::string v;
    if (arg == "--help" || arg == "-h") {
      // Parsing goes on after this switch, so a wrong option later in the line is still an error.
      options.help = true;
    } else if (arg == "--list-screens") {
      options.listScreens = true;
    } else if (arg == "--headless") {
      headless = true;
    } else if (arg == "--window") {
      window = true;
    } else if (arg == "--server") {
      if (!value(v)) return {std::nullopt, "--server needs an address"};
      std::string error;
      auto url = NormalizeServerUrl(v, error);
      if (!url) return {std::nullopt, error};
      options.serverUrl = *url;
    } else if (arg == "--data-dir") {
      if (!value(v) || v.empty()) return {std::nullopt, "--data-dir needs a folder"};
      options.dataDir = std::filesystem::path(v);
    } else if (arg == "--account-config") {
      if (!value(v) || v.empty()) return {std::nullopt, "--account-config needs a file"};
      options.accountConfig = v;
    } else if (arg == "--frames") {
      if (!value(v)) return {std::nullopt, "--frames needs a number"};
      long frames = 0;
      if (!ParseInt(v, frames) || frames < 1 || frames > kMaxFrames) {
        return {std::nullopt,
                fmt::format("--frames needs a whole number from 1 to {}, got \"{}\"", kMaxFrames, v)};
      }
      options.frames = frames;
    } else if (arg == "--until-scene") {
      if (!value(v) || v.empty()) return {std::nullopt, "--until-scene needs a scene name"};
      options.untilScene = v;
    } else if (arg == "--screenshot") {
      if (!value(v) || v.empty()) return {std::nullopt, "--screenshot needs a file name"};
      options.screenshot = std::filesystem::path(v);
    } else if (arg == "--open") {
      if (!value(v) || v.empty()) return {std::nullopt, "--open needs a screen: Page:<name> or Popup:<name>"};
      std::string error;
      auto screen = Tamvire::Game::ScreenName::Parse(v, error);
      if (!screen) return {std::nullopt, "--open: " + error};
      options.open = *screen;
    } else if (arg == "--size") {
      if (!value(v)) return {std::nullopt, "--size needs WIDTHxHEIGHT"};
      if (!ParseSize(v, options.width, options.height)) {
        return {std::nullopt,
                fmt::format("--size needs WIDTHxHEIGHT with sides from 1 to {}, got \"{}\"", kMaxSide, v)};
      }
    } else {
      return {std::nullopt, fmt::format("unknown option \"{}\"", arg)};
    }
  }
  // Tested here because either switch may come first.
  if (headless && window) return {std::nullopt, "--headless and --window cannot be used together"};
  if (options.open && options.untilScene && *options.untilScene != Tamvire::Game::GameRoot::MainSceneName) {
    return {std::nullopt, fmt::format("--open opens its screen in \"{}\"; --until-scene {} would never show it",
                                      Tamvire::Game::GameRoot::MainSceneName, *options.untilScene)};
  }
  // With neither switch the choice stays Auto, and RunClient decides by whether a display is
  // available.
  options.display = headless ? ClientOptions::Display::Headless
                    : window ? ClientOptions::Display::Window
                             : ClientOptions::Display::Auto;
  return {options, {}};
}

}  // namespace app
