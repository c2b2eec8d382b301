#pragma once

#include <filesystem>
#include <optional>

namespace engine {

// Where the client keeps its files. By default the user's folders
// ($XDG_DATA_HOME or ~/.local/share, $XDG_CONFIG_HOME or ~/.config, each with
// a "hockey-client" folder); with a root set (tests, the executable's
// --data-dir) everything lives under that root instead: data in the root
// itself, configuration in its "config" folder. Set the root before the
// first store is opened.
class PlatformPaths {
 public:
  static void Root(std::optional<std::filesystem::path> root);
  static std::optional<std::filesystem::path> Root();

  static std::filesystem::path PersistentDataPath();
  static std::filesystem::path ConfigurationPath();
  // The plain settings store.
  static std::filesystem::path SettingsFile();
  // The owner-only file of the protected storage, apart from the plain store.
  static std::filesystem::path ProtectedFile();
};

}  // namespace engine
