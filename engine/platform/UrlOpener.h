#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Opens web and mail addresses in the user's own applications. Only http,
// https and mailto addresses are opened; anything else is refused and
// logged. The address goes to the opener as one argument of an argument
// vector (xdg-open), never through a shell.
class UrlOpener {
 public:
  // Runs a program with the given argument vector; answers whether it started.
  using Launcher = std::function<bool(const std::vector<std::string>& arguments)>;

  static bool OpenUrl(std::string_view url);
  static bool IsAllowed(std::string_view url);
  // Tests replace the launcher to see the argument vector; empty restores
  // the real one.
  static void SetLauncher(Launcher launcher);
};

}  // namespace engine
