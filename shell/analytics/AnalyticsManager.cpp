#include "shell/analytics/AnalyticsManager.h"

namespace Tamvire::Game::Analytics {

void AnalyticsManager::SetScreen(PopupType) {}

}  // namespace Tamvire::Game::Analytics
