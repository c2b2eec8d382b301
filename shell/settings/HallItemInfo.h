#pragma once

#include "shell/settings/BaseGameObjectSettingsInfo.h"

namespace Tamvire::Game::Settings {

// An item of the hall of fame, by its number.
struct HallItemInfo : BaseGameObjectSettingsInfo {
  int _id = 0;

  int Id() const { return _id; }
};

}  // namespace Tamvire::Game::Settings
