/*
 * Picks and shows the alerts of the captain's flows: GeneralError extracts a code from the reply,
 * ShowFaceError maps it to a title key, and ShowClose raises the popup.
 */
#include "team/captain/CaptainAlerts.h"

#include "engine/log/Log.h"
#include "shell/popups/PopupsManager.h"
#include "team/captain/CaptainStyle.h"

namespace Tamvire::Game::Captain {

std::optional<std::string> CaptainAlerts::GeneralError(const ::Network::BaseHttpRequestResult& result) {
  const std::vector<std::string> codes = result.GetErrorMessages("");
  // Tested first because front() on an empty vector is undefined.
  if (codes.empty()) return std::nullopt;
  return codes.front();
}

void CaptainAlerts::ShowClose(std::string_view titleKey) {
  auto* popups = Popups::PopupsManager::Instance();
  if (popups == nullptr) {
    // The alert is dropped, not queued, so the log entry is its one trace.
    engine::Log::Warning("Captain: alert \"{}\" not shown: no popup manager", titleKey);
    return;
  }
  if (Popups::IPopup* alert = popups->AddPopup(PopupType::AlertPopup, true, true, true)) {
    // The first button is hidden, so its label is passed empty.
    alert->HideButtons(true, false).SetTitle(titleKey).SetButtonLabels({}, CaptainStyle::CloseKey);
  }
}

void CaptainAlerts::ShowFaceError(const ::Network::BaseHttpRequestResult& result) {
  const std::optional<std::string> code = GeneralError(result);
  if (!code) return;
  ShowClose(code && *code == CaptainStyle::NotEnoughGoldCode ? CaptainStyle::NotEnoughGoldKey
                                                             : CaptainStyle::NetworkErrorKey);
}

}  // namespace Tamvire::Game::Captain
