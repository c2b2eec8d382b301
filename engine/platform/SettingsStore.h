#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

#include "engine/platform/KeyValueFile.h"

namespace engine {

class IProtectedStorage;

// The device's key-value store of small settings (integers, floats, texts).
// Changes live in memory until Save(), which replaces the file in one step:
// a crash loses only what was not saved yet. A damaged file is set aside with
// a warning and the store starts empty. Reading a key as another type than
// it was written answers the default.
class SettingsStore {
 public:
  explicit SettingsStore(std::filesystem::path file);

  // The store of the process, opened on first use at PlatformPaths::SettingsFile()
  // with the protected storage at PlatformPaths::ProtectedFile() attached.
  static SettingsStore& Instance();
  // Tests and a --data-dir change: the next Instance() opens the files again.
  static void ResetInstance();

  bool HasKey(std::string_view key) const;
  std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0) const;
  float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
  std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;

  void SetInt(std::string_view key, std::int32_t value);
  void SetFloat(std::string_view key, float value);
  void SetString(std::string_view key, std::string_view value);
  void DeleteKey(std::string_view key);
  // Also wipes the attached protected storage, so an account deletion
  // leaves no stored login behind.
  void DeleteAll();
  // Answers false (and logs a warning) when the file could not be replaced;
  // the values stay in memory for the next attempt.
  bool Save();

  void AttachProtected(std::shared_ptr<IProtectedStorage> storage);
  std::shared_ptr<IProtectedStorage> Protected() const;

  const std::filesystem::path& File() const { return file_; }
  std::size_t Count() const;

 private:
  std::filesystem::path file_;
  mutable std::mutex mutex_;
  SettingMap values_;
  std::shared_ptr<IProtectedStorage> protected_;
};

}  // namespace engine
