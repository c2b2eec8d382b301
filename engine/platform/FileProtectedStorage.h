#pragma once

#include <filesystem>
#include <mutex>

#include "engine/platform/KeyValueFile.h"
#include "engine/platform/ProtectedStorage.h"

namespace engine {

class SettingsStore;

// Protected storage in one file readable and writable by the owner only
// (0600), saved the same crash-safe way as the settings store. This is not
// encryption: it keeps the secrets out of the plain store, out of logs and
// away from other users of the machine.
class FileProtectedStorage : public IProtectedStorage {
 public:
  explicit FileProtectedStorage(std::filesystem::path file);

  bool Has(std::string_view key) const override;
  std::optional<std::string> Get(std::string_view key) const override;
  bool Set(std::string_view key, std::string_view value) override;
  bool Delete(std::string_view key) override;
  bool DeleteAll() override;

  const std::filesystem::path& File() const { return file_; }

 private:
  bool SaveLocked();

  std::filesystem::path file_;
  mutable std::mutex mutex_;
  SettingMap values_;
};

// Moves each of `keys` found in the plain store into the protected storage
// and deletes it from the plain store (saved). Returns how many were moved.
int MigrateToProtectedStorage(SettingsStore& plain, IProtectedStorage& secure,
                              std::initializer_list<std::string_view> keys);

}  // namespace engine
