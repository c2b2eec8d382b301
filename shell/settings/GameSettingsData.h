#pragma once

#include "toolkit/locale/LocaleType.h"

namespace Tamvire::Game {

// The player's device settings as the settings controller holds them. The
// root's start-up overwrites music, sound, antiBurnOut and blur from the
// store; the settings controller's save writes the store only when isChanged.
struct GameSettingsData {
  bool music = true;
  bool sound = true;
  bool blur = false;
  bool antiBurnOut = true;
  bool notification = true;
  bool animations = true;
  ZRTools::Localization::LocaleType locale = ZRTools::Localization::LocaleType::None;
  bool tutorialPassed = false;
  bool isChanged = false;
};

}  // namespace Tamvire::Game
