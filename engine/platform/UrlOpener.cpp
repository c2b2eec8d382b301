#include "engine/platform/UrlOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <mutex>
#include <thread>

#include "engine/log/Log.h"

extern char** environ;

namespace engine {
namespace {

std::mutex& LauncherMutex() {
  static std::mutex mutex;
  return mutex;
}

UrlOpener::Launcher& CustomLauncher() {
  static UrlOpener::Launcher launcher;
  return launcher;
}

bool SpawnDetached(const std::vector<std::string>& arguments) {
  std::vector<char*> argv;
  argv.reserve(arguments.size() + 1);
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  pid_t pid = 0;
  int error = ::posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ);
  if (error != 0) {
    Log::Warning("Cannot start {}: {}", arguments[0], std::strerror(error));
    return false;
  }
  // The opener hands the address to the desktop and ends; reap it so no
  // zombie process stays behind.
  std::thread([pid] {
    int status = 0;
    ::waitpid(pid, &status, 0);
  }).detach();
  return true;
}

std::string LowerScheme(std::string_view url) {
  auto colon = url.find(':');
  if (colon == std::string_view::npos) return {};
  std::string scheme(url.substr(0, colon));
  std::transform(scheme.begin(), scheme.end(), scheme.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return scheme;
}

}  // namespace

bool UrlOpener::IsAllowed(std::string_view url) {
  // Control characters and blanks never belong in an address; they could
  // also be read as separate options by the opener.
  if (url.empty() || url.front() == '-') return false;
  for (unsigned char c : url) {
    if (c < 0x21 || c == 0x7f) return false;
  }
  std::string scheme = LowerScheme(url);
  if (scheme == "mailto") return url.size() > 7;
  if (scheme != "http" && scheme != "https") return false;
  std::string_view rest = url.substr(scheme.size() + 1);
  return rest.size() > 2 && rest.substr(0, 2) == "//";
}

bool UrlOpener::OpenUrl(std::string_view url) {
  if (!IsAllowed(url)) {
    // Only the scheme is named: the rest of an address may carry a mail body.
    Log::Warning("Open URL refused (scheme \"{}\"): only http, https and mailto addresses are opened",
                 LowerScheme(url).substr(0, 16));
    return false;
  }
  Launcher launcher;
  {
    std::lock_guard lock(LauncherMutex());
    launcher = CustomLauncher();
  }
  std::vector<std::string> arguments{"xdg-open", std::string(url)};
  return launcher ? launcher(arguments) : SpawnDetached(arguments);
}

void UrlOpener::SetLauncher(Launcher launcher) {
  std::lock_guard lock(LauncherMutex());
  CustomLauncher() = std::move(launcher);
}

}  // namespace engine
