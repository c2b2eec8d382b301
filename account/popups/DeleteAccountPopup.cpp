/*
 * Runs the account deletion from the typed confirmation to the reload of the game. Start wires the
 * widgets, and OnEndEdit enables the confirm button only for the exact word. Confirm wipes the
 * local data first and then asks the server to detach the e-mail. Each outcome of that request
 * ends in a reload, directly or through an alert.
 */
#include "account/popups/DeleteAccountPopup.h"

#include <any>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/platform/ProtectedStorage.h"
#include "engine/platform/SettingsStore.h"
#include "engine/types/DateTime.h"
#include "net/rest/facade/KVServerRequests.h"
#include "shell/popups/PopupsManager.h"
#include "shell/root/GameRoot.h"
#include "shell/settings/DeviceSettings.h"

namespace Tamvire::Game::Account {

namespace {

using Assets::Scripts::Network::KVServerRequests;

constexpr std::string_view kNetworkErrorKey = "jqw.popups.rooms.networkError";
constexpr std::string_view kCloseKey = "game.common.closebutton";

}  // namespace

// Works on unsigned bits so that the shift brings in zeros, not copies of the sign. For ticks
// 0x0000000500000003 the halves 3 and 5 give 6.
std::int32_t DeleteAccountPopup::DeviceIdOffset(std::int64_t localTicks) {
  const auto bits = static_cast<std::uint64_t>(localTicks);
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(bits ^ (bits >> 32)));
}

void DeleteAccountPopup::Start() {
  if (_okButton) {
    _okButton->interactable(false);
    _okButton->onClick().AddListener([this] { Confirm(); });
  }
  if (_basePopupControls.noButton) _basePopupControls.noButton->onClick().AddListener([this] { HidePopup(); });
  if (_inputField) _inputField->onEndEdit().AddListener([this](const std::string& text) { OnEndEdit(text); });
}

void DeleteAccountPopup::UpdateData() {
  // The pointer form of any_cast gives null for data of another type, and the id then stays as it
  // was.
  if (const auto* id = std::any_cast<engine::Guid>(&_data)) _id = *id;
}

void DeleteAccountPopup::OnEndEdit(const std::string& text) {
  if (_okButton) _okButton->interactable(text == kConfirmWord);
}

void DeleteAccountPopup::Confirm() {
  // Checks the word again, since the button's state reflects only the last finished edit. The flag
  // lets one popup start a single deletion.
  if (_confirmed || !_inputField || _inputField->text() != kConfirmWord) return;
  _confirmed = true;
  if (_okButton) _okButton->interactable(false);
  engine::SettingsStore& store = DeviceSettings::Store();
  store.DeleteAll();
  if (!DeviceSettings::ProtectedLogin().DeleteAll()) {
    engine::Log::Error("DeleteAccountPopup: the protected storage could not be emptied");
  }
  // Has to follow DeleteAll, which would otherwise erase the new offset along with the old
  // settings.
  DeviceSettings::SetString(DeviceSettings::DeviceIdOffsetKey,
                            std::to_string(DeviceIdOffset(engine::DateTime::Now().Ticks())));
  DeviceSettings::Save();
  engine::Log::Info("DeleteAccountPopup: the device settings are wiped; detaching the e-mail");
  using Detached = KVServerRequests::Result<KVServerRequests::Ptr<KVServerRequests::DetachEmailResponse>>;
  // The callback captures nothing from the popup, so it can still run after the popup is gone.
  KVServerRequests::DetachEmail(_id, [](Detached result) {
    if (result.IsSuccess()) {
      GameRoot::ReloadGame(true);
      return;
    }
    // The local wipe is done either way; the player learns that the server
    // kept the address before the game reloads.
    engine::Log::Warning("DeleteAccountPopup: the e-mail could not be detached");
    Popups::PopupsManager* manager = Popups::PopupsManager::Instance();
    Popups::IPopup* alert = manager != nullptr ? manager->AddPopup(PopupType::AlertPopup, true, true, true) : nullptr;
    if (alert == nullptr) {
      GameRoot::ReloadGame(true);
      return;
    }
    // Both callbacks reload, so either answer to the alert leaves the wiped session.
    const auto reload = [] { GameRoot::ReloadGame(true); };
    alert->SetTitle(kNetworkErrorKey).SetButtonLabels({}, kCloseKey, true).HideButtons(true, false).SetCallbacks(
        reload, reload);
  });
}

}  // namespace Tamvire::Game::Account
