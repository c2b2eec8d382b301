#include "engine/platform/PlatformPaths.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <mutex>

namespace engine {
namespace {

constexpr const char* kFolderName = "hockey-client";

std::mutex& PathMutex() {
  static std::mutex mutex;
  return mutex;
}

std::optional<std::filesystem::path>& RootValue() {
  static std::optional<std::filesystem::path> root;
  return root;
}

std::filesystem::path Home() {
  if (const char* home = std::getenv("HOME"); home && *home) return home;
  if (const passwd* entry = ::getpwuid(::getuid()); entry && entry->pw_dir) return entry->pw_dir;
  return std::filesystem::temp_directory_path();
}

// XDG folders must be absolute; a relative value is ignored, as the XDG
// base-directory rules ask.
std::filesystem::path UserFolder(const char* variable, const char* fallback) {
  if (const char* value = std::getenv(variable); value && *value == '/') return value;
  return Home() / fallback;
}

}  // namespace

void PlatformPaths::Root(std::optional<std::filesystem::path> root) {
  std::lock_guard lock(PathMutex());
  RootValue() = std::move(root);
}

std::optional<std::filesystem::path> PlatformPaths::Root() {
  std::lock_guard lock(PathMutex());
  return RootValue();
}

std::filesystem::path PlatformPaths::PersistentDataPath() {
  if (auto root = Root()) return *root;
  return UserFolder("XDG_DATA_HOME", ".local/share") / kFolderName;
}

std::filesystem::path PlatformPaths::ConfigurationPath() {
  if (auto root = Root()) return *root / "config";
  return UserFolder("XDG_CONFIG_HOME", ".config") / kFolderName;
}

std::filesystem::path PlatformPaths::SettingsFile() { return ConfigurationPath() / "settings.kv"; }

std::filesystem::path PlatformPaths::ProtectedFile() { return PersistentDataPath() / "protected.kv"; }

}  // namespace engine
