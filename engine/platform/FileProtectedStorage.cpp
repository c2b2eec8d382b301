#include "engine/platform/FileProtectedStorage.h"

#include "engine/log/Log.h"
#include "engine/platform/SettingsStore.h"

namespace engine {

namespace {
constexpr auto kOwnerOnly = std::filesystem::perms::owner_read | std::filesystem::perms::owner_write;
}

FileProtectedStorage::FileProtectedStorage(std::filesystem::path file) : file_(std::move(file)) {
  KeyValueFile::RemoveStaleTemporaries(file_);
  std::string error;
  switch (KeyValueFile::Read(file_, values_, error)) {
    case KeyValueFile::ReadStatus::Ok: {
      // A file left with wider permissions (copied, restored from a backup)
      // is narrowed again before anything else reads it.
      std::error_code ec;
      std::filesystem::permissions(file_, kOwnerOnly, std::filesystem::perm_options::replace, ec);
      break;
    }
    case KeyValueFile::ReadStatus::Missing: break;
    case KeyValueFile::ReadStatus::Damaged: {
      std::filesystem::path aside = KeyValueFile::SetAside(file_);
      Log::Warning("Protected storage: {}; set aside as {}, starting empty", error, aside.string());
      values_.clear();
      break;
    }
    case KeyValueFile::ReadStatus::Unreadable:
      Log::Warning("Protected storage: {}; starting empty", error);
      values_.clear();
      break;
  }
}

bool FileProtectedStorage::Has(std::string_view key) const {
  std::lock_guard lock(mutex_);
  return values_.find(key) != values_.end();
}

std::optional<std::string> FileProtectedStorage::Get(std::string_view key) const {
  std::lock_guard lock(mutex_);
  auto it = values_.find(key);
  if (it == values_.end()) return std::nullopt;
  if (const auto* text = std::get_if<std::string>(&it->second)) return *text;
  return std::nullopt;
}

bool FileProtectedStorage::Set(std::string_view key, std::string_view value) {
  std::lock_guard lock(mutex_);
  values_.insert_or_assign(std::string(key), std::string(value));
  return SaveLocked();
}

bool FileProtectedStorage::Delete(std::string_view key) {
  std::lock_guard lock(mutex_);
  auto it = values_.find(key);
  if (it == values_.end()) return true;
  values_.erase(it);
  return SaveLocked();
}

bool FileProtectedStorage::DeleteAll() {
  std::lock_guard lock(mutex_);
  values_.clear();
  std::error_code ec;
  if (!std::filesystem::exists(file_, ec)) return true;
  return SaveLocked();
}

bool FileProtectedStorage::SaveLocked() {
  std::string error;
  if (KeyValueFile::Write(file_, values_, kOwnerOnly, error)) return true;
  Log::Warning("Protected storage not saved: {}", error);
  return false;
}

int MigrateToProtectedStorage(SettingsStore& plain, IProtectedStorage& secure,
                              std::initializer_list<std::string_view> keys) {
  int moved = 0;
  for (std::string_view key : keys) {
    if (!plain.HasKey(key)) continue;
    if (!secure.Set(key, plain.GetString(key))) continue;
    plain.DeleteKey(key);
    ++moved;
  }
  if (moved > 0) plain.Save();
  return moved;
}

}  // namespace engine
