/*
 * Writes the four flags of the settings record to the device settings as integers, and only while
 * the record is marked as changed. Clearing the mark after the write makes the next pause a no-op
 * until something changes again.
 */
#include "game/account/SettingsNewsController.h"

#include "engine/log/Log.h"
#include "shell/settings/DeviceSettings.h"

namespace Tamvire::Game::Controllers {

void SettingsNewsController::SaveGameSettings(const Callback& callback) {
  if (!_gameSettingsData.isChanged) return;
  DeviceSettings::SetInt(DeviceSettings::MusicKey, _gameSettingsData.music ? 1 : 0);
  DeviceSettings::SetInt(DeviceSettings::SoundKey, _gameSettingsData.sound ? 1 : 0);
  DeviceSettings::SetInt(DeviceSettings::BlurKey, _gameSettingsData.blur ? 1 : 0);
  DeviceSettings::SetInt(DeviceSettings::AntiBurnoutKey, _gameSettingsData.antiBurnOut ? 1 : 0);
  DeviceSettings::Save();
  // Pausing passes an empty callback, and calling an empty std::function would throw.
  if (callback) callback();
  engine::Log::Info("GameSettings saved");
  _gameSettingsData.isChanged = false;
}

void SettingsNewsController::LoadNews(const Callback& callback) {
  _newsLoaded = true;
  engine::Log::Error("todo: fix this");
  if (callback) callback();
}

void SettingsNewsController::ResetTeam() { engine::Log::Error("todo: fix this"); }

}  // namespace Tamvire::Game::Controllers
