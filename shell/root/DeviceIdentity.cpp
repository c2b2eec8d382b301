/*
 * Picks the base identifier from the device, then the settings store, then a new GUID that is
 * stored so later calls can find it again; the optional offset is appended separately and is not
 * written back.
 */
#include "shell/root/DeviceIdentity.h"

#include "engine/log/Log.h"
#include "engine/platform/Device.h"
#include "engine/platform/SettingsStore.h"
#include "engine/types/Guid.h"
#include "shell/settings/DeviceSettings.h"

namespace Tamvire::Game {

namespace {

constexpr const char* kNoIdentifier = "n/a";

}  // namespace

std::string DeviceIdentity::BaseIdentifier() {
  const engine::DeviceFacts& facts = engine::Device::Facts();
  // The marker, an empty text and any console all count as having no identifier of their own, even
  // when a console reports one.
  if (facts.deviceUniqueIdentifier != kNoIdentifier && !facts.deviceUniqueIdentifier.empty() &&
      facts.deviceType != engine::DeviceType::Console) {
    engine::Log::Warning("Device identifier: the device's own");
    return facts.deviceUniqueIdentifier;
  }
  engine::SettingsStore& store = DeviceSettings::Store();
  if (store.HasKey(DeviceSettings::DeviceIdKey)) {
    std::string stored = store.GetString(DeviceSettings::DeviceIdKey);
    // A key holding an empty text is treated like a missing one and is overwritten below.
    if (!stored.empty()) {
      engine::Log::Info("Device identifier: the stored one");
      return stored;
    }
  }
  std::string created = engine::Guid::NewGuid().ToString();
  engine::Log::Warning("Device identifier: a new one, stored");
  DeviceSettings::SetString(DeviceSettings::DeviceIdKey, created);
  return created;
}

std::string DeviceIdentity::WithOffset(const std::string& base) {
  engine::SettingsStore& store = DeviceSettings::Store();
  if (!store.HasKey(DeviceSettings::DeviceIdOffsetKey)) return base;
  return base + store.GetString(DeviceSettings::DeviceIdOffsetKey);
}

}  // namespace Tamvire::Game
