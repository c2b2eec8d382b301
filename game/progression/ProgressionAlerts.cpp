/*
 * Takes the leading error code from a server reply and raises an alert popup with a title and a
 * close button.
 */
#include "game/progression/ProgressionAlerts.h"

#include <vector>

#include "engine/log/Log.h"
#include "shell/popups/PopupsManager.h"

namespace Tamvire::Game::Controllers::ProgressionAlerts {

std::optional<std::string> FirstCode(const Network::BaseHttpRequestResult& result) {
  const std::vector<std::string> codes = result.GetErrorMessages("");
  // A reply without codes gives nullopt, so a caller can tell "no error text" from a code.
  if (codes.empty()) return std::nullopt;
  return codes.front();
}

void CloseAlert(std::string_view title, bool onTop) {
  auto* manager = Popups::PopupsManager::Instance();
  if (manager == nullptr) {
    // Without a manager the alert is dropped and only this log line tells of it.
    engine::Log::Warning("alert \"{}\" not shown: no popup manager", title);
    return;
  }
  if (auto* popup = manager->AddPopup(PopupType::AlertPopup, true, true, onTop)) {
    popup->HideButtons(true, false).SetTitle(title).SetButtonLabels({}, "game.common.closebutton");
  }
}

}  // namespace Tamvire::Game::Controllers::ProgressionAlerts
