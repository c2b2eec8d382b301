#include "engine/platform/SettingsStore.h"

#include "engine/log/Log.h"
#include "engine/platform/FileProtectedStorage.h"
#include "engine/platform/PlatformPaths.h"

namespace engine {
namespace {

constexpr auto kStoreMode = std::filesystem::perms::owner_read | std::filesystem::perms::owner_write |
                            std::filesystem::perms::group_read | std::filesystem::perms::others_read;

std::mutex& InstanceMutex() {
  static std::mutex mutex;
  return mutex;
}

std::unique_ptr<SettingsStore>& InstanceSlot() {
  static std::unique_ptr<SettingsStore> store;
  return store;
}

}  // namespace

SettingsStore::SettingsStore(std::filesystem::path file) : file_(std::move(file)) {
  KeyValueFile::RemoveStaleTemporaries(file_);
  std::string error;
  switch (KeyValueFile::Read(file_, values_, error)) {
    case KeyValueFile::ReadStatus::Ok:
    case KeyValueFile::ReadStatus::Missing: break;
    case KeyValueFile::ReadStatus::Damaged: {
      std::filesystem::path aside = KeyValueFile::SetAside(file_);
      Log::Warning("Settings store: {}; set aside as {}, starting empty", error,
                   aside.empty() ? std::string("(could not be moved)") : aside.string());
      values_.clear();
      break;
    }
    case KeyValueFile::ReadStatus::Unreadable:
      Log::Warning("Settings store: {}; starting empty", error);
      values_.clear();
      break;
  }
}

SettingsStore& SettingsStore::Instance() {
  std::lock_guard lock(InstanceMutex());
  auto& slot = InstanceSlot();
  if (!slot) {
    slot = std::make_unique<SettingsStore>(PlatformPaths::SettingsFile());
    slot->AttachProtected(std::make_shared<FileProtectedStorage>(PlatformPaths::ProtectedFile()));
  }
  return *slot;
}

void SettingsStore::ResetInstance() {
  std::lock_guard lock(InstanceMutex());
  InstanceSlot().reset();
}

bool SettingsStore::HasKey(std::string_view key) const {
  std::lock_guard lock(mutex_);
  return values_.find(key) != values_.end();
}

std::int32_t SettingsStore::GetInt(std::string_view key, std::int32_t defaultValue) const {
  std::lock_guard lock(mutex_);
  auto it = values_.find(key);
  if (it == values_.end()) return defaultValue;
  const auto* value = std::get_if<std::int32_t>(&it->second);
  return value ? *value : defaultValue;
}

float SettingsStore::GetFloat(std::string_view key, float defaultValue) const {
  std::lock_guard lock(mutex_);
  auto it = values_.find(key);
  if (it == values_.end()) return defaultValue;
  const auto* value = std::get_if<float>(&it->second);
  return value ? *value : defaultValue;
}

std::string SettingsStore::GetString(std::string_view key, std::string_view defaultValue) const {
  std::lock_guard lock(mutex_);
  auto it = values_.find(key);
  if (it == values_.end()) return std::string(defaultValue);
  const auto* value = std::get_if<std::string>(&it->second);
  return value ? *value : std::string(defaultValue);
}

void SettingsStore::SetInt(std::string_view key, std::int32_t value) {
  std::lock_guard lock(mutex_);
  values_.insert_or_assign(std::string(key), value);
}

void SettingsStore::SetFloat(std::string_view key, float value) {
  std::lock_guard lock(mutex_);
  values_.insert_or_assign(std::string(key), value);
}

void SettingsStore::SetString(std::string_view key, std::string_view value) {
  std::lock_guard lock(mutex_);
  values_.insert_or_assign(std::string(key), std::string(value));
}

void SettingsStore::DeleteKey(std::string_view key) {
  std::lock_guard lock(mutex_);
  if (auto it = values_.find(key); it != values_.end()) values_.erase(it);
}

void SettingsStore::DeleteAll() {
  std::shared_ptr<IProtectedStorage> secure;
  {
    std::lock_guard lock(mutex_);
    values_.clear();
    secure = protected_;
  }
  if (secure) secure->DeleteAll();
}

bool SettingsStore::Save() {
  std::string error;
  std::lock_guard lock(mutex_);
  if (KeyValueFile::Write(file_, values_, kStoreMode, error)) return true;
  Log::Warning("Settings store not saved: {}", error);
  return false;
}

void SettingsStore::AttachProtected(std::shared_ptr<IProtectedStorage> storage) {
  std::lock_guard lock(mutex_);
  protected_ = std::move(storage);
}

std::shared_ptr<IProtectedStorage> SettingsStore::Protected() const {
  std::lock_guard lock(mutex_);
  return protected_;
}

std::size_t SettingsStore::Count() const {
  std::lock_guard lock(mutex_);
  return values_.size();
}

}  // namespace engine
