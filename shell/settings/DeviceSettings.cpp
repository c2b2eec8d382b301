#include "shell/settings/DeviceSettings.h"

#include <memory>

#include "engine/log/Log.h"
#include "engine/platform/FileProtectedStorage.h"
#include "engine/platform/SettingsStore.h"

namespace Tamvire::Game {

namespace {

// Stands in when the store has no protected storage attached: nothing is
// kept, so a login is never written in the clear by accident.
class NoProtectedStorage final : public engine::IProtectedStorage {
 public:
  bool Has(std::string_view) const override { return false; }
  std::optional<std::string> Get(std::string_view) const override { return std::nullopt; }
  // A refused write reports false, while the deletes below report true because nothing is left to
  // remove.
  bool Set(std::string_view, std::string_view) override { return false; }
  bool Delete(std::string_view) override { return true; }
  bool DeleteAll() override { return true; }
};

}  // namespace

engine::SettingsStore& DeviceSettings::Store() { return engine::SettingsStore::Instance(); }

void DeviceSettings::SetInt(std::string_view key, std::int32_t value) {
  Store().SetInt(key, value);
  Save();
}

void DeviceSettings::SetString(std::string_view key, std::string_view value) {
  Store().SetString(key, value);
  Save();
}

void DeviceSettings::DeleteKey(std::string_view key) {
  Store().DeleteKey(key);
  Save();
}

void DeviceSettings::Save() { Store().Save(); }

engine::IProtectedStorage& DeviceSettings::ProtectedLogin() {
  // The local shared_ptr ends with this statement, so the returned reference stays valid only
  // while the store keeps the storage attached.
  if (std::shared_ptr<engine::IProtectedStorage> storage = Store().Protected()) return *storage;
  // Static, so the returned reference outlives the call; all callers without storage share this
  // one object.
  static NoProtectedStorage none;
  engine::Log::Warning("DeviceSettings: no protected storage is attached; the stored login is not kept");
  return none;
}

int DeviceSettings::MigrateStoredLogin(std::string_view loginKey, std::string_view passKey) {
  std::shared_ptr<engine::IProtectedStorage> storage = Store().Protected();
  // Without a target the plain values stay where they are and the count is 0.
  if (!storage) return 0;
  const int moved = engine::MigrateToProtectedStorage(Store(), *storage, {loginKey, passKey});
  if (moved > 0)
    engine::Log::Info("DeviceSettings: {} stored login value(s) moved to the protected storage", moved);
  return moved;
}

}  // namespace Tamvire::Game
