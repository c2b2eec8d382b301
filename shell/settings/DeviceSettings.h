#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {
class SettingsStore;
class IProtectedStorage;
}  // namespace engine

namespace Tamvire::Game {

// Every key the client keeps in the device's key-value store, and the one
// way the shell writes it: each write is followed by a save. The stored
// login and password are not here: they live in the protected storage
// (ProtectedLogin below). Main thread only.
class DeviceSettings {
 public:
  DeviceSettings() = delete;

  // Integers 1 on / 0 off, written by the settings controller's save.
  static constexpr std::string_view MusicKey = "musicOnOffPrefKey";
  static constexpr std::string_view SoundKey = "soundOnOffPrefKey";
  static constexpr std::string_view BlurKey = "blurOnOffPrefKey";
  static constexpr std::string_view AntiBurnoutKey = "antiBurnoutPrefKey";
  // The interface language, a locale name; the locale manager owns it.
  static constexpr std::string_view LocaleKey = "loc";
  // The fallback device identifier and the text appended to it.
  static constexpr std::string_view DeviceIdKey = "ulvgame.deviceid";
  static constexpr std::string_view DeviceIdOffsetKey = "DID_OFFSET";
  // Key suffixes after the account slot ("1LoginUser"...).
  static constexpr std::string_view LoginSuffix = "LoginUser";
  static constexpr std::string_view PassSuffix = "PassUser";
  static constexpr std::string_view LoginTypeSuffix = "SocialAccountLoginTypePrefKey";
  // The chat page's show-on-home mark and the chat read marks (prefix + kind).
  static constexpr std::string_view ChatOnHomeKey = "isChat";
  static constexpr std::string_view ChatLastReadPrefix = "bufferLastRead_";

  static engine::SettingsStore& Store();

  static void SetInt(std::string_view key, std::int32_t value);
  static void SetString(std::string_view key, std::string_view value);
  static void DeleteKey(std::string_view key);
  static void Save();

  // The stored login and password of the account slot: kept in the
  // protected storage. Values never reach the log.
  static engine::IProtectedStorage& ProtectedLogin();
  // Moves plain copies of the login and password keys into the protected
  // storage (they are deleted from the plain store); returns how many moved.
  static int MigrateStoredLogin(std::string_view loginKey, std::string_view passKey);
};

}  // namespace Tamvire::Game
