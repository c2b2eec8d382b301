#pragma once

#include "shell/popups/PopupType.h"

namespace Tamvire::Game::Analytics {

// The game's analytics facade. The client reports screens to it; no tracker
// takes screen reports, so the hooks keep nothing and send nothing.
class AnalyticsManager {
 public:
  AnalyticsManager() = delete;

  // A popup was opened.
  static void SetScreen(PopupType popup);
};

}  // namespace Tamvire::Game::Analytics
