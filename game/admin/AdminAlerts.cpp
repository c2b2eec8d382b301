/*
 * Builds the administration alerts on the shared popup manager. Show and Confirm both get their
 * popup from AddAlert, give up quietly when there is none, and otherwise set buttons, title and
 * labels on it.
 */
#include "game/admin/AdminAlerts.h"

#include <utility>

#include "engine/log/Log.h"
#include "shell/popups/PopupsManager.h"

namespace Tamvire::Game::Controllers {

namespace {

Tamvire::Game::Popups::IPopup* AddAlert() {
  auto* popups = Tamvire::Game::Popups::PopupsManager::Instance();
  // The one warning covers both a missing manager and a manager that returns no popup, so callers
  // only test for null.
  auto* popup = popups != nullptr ? popups->AddPopup(PopupType::AlertPopup, true, true, true) : nullptr;
  if (popup == nullptr) engine::Log::Warning("AdminAlerts: no popup manager; the alert is not shown");
  return popup;
}

}  // namespace

void AdminAlerts::Show(std::string_view title, bool localizable, bool upperLeft) {
  auto* popup = AddAlert();
  if (popup == nullptr) return;
  // The first button is hidden and gets an empty label; the second stays as the close button.
  popup->HideButtons(true, false).SetTitle(title, localizable).SetButtonLabels({}, CloseKey);
  if (upperLeft) popup->SetTitleAlign(engine::TextAnchor::UpperLeft);
}

void AdminAlerts::Confirm(std::string_view title, bool localizable, std::string_view yesLabel,
                          std::function<void()> onYes) {
  auto* popup = AddAlert();
  // Without a popup the question is never asked, so onYes does not run.
  if (popup == nullptr) return;
  popup->HideButtons(false, false).SetTitle(title, localizable).SetButtonLabels(yesLabel, CloseKey);
  // The wrapper lets a caller pass an empty onYes: pressing yes then calls nothing.
  popup->SetCallbacks([onYes = std::move(onYes)] {
    if (onYes) onYes();
  });
}

void AdminAlerts::Unavailable() { Show(UnavailableKey, true); }

}  // namespace Tamvire::Game::Controllers
