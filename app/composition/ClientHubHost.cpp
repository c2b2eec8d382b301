/*
 * Carries out the hub client's requests: shows its alerts, reloads the game and passes
 * administration and token values to the current root's controllers. An alert is recorded first
 * and then shown, and the scene-loaded listener shows it again while it is owed and has no live
 * popup. Closing it clears the record and reloads the game.
 */
#include "app/composition/ClientHubHost.h"

#include <string>

#include "game/admin/GSAdminController.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/log/Log.h"
#include "shell/popups/PopupsManager.h"
#include "shell/root/GameRoot.h"
#include "game/team/TeamController.h"

namespace app {

namespace {

using namespace Tamvire::Game::Controllers;

template <class T>
T* Controller() {
  IGameRoot* root = Tamvire::Game::GameRoot::Instance();
  return root != nullptr ? root->GetController<T>() : nullptr;
}

void Reload() { Tamvire::Game::GameRoot::ReloadGame(false); }

}  // namespace

ClientHubHost::ClientHubHost() {
  // Holds the record weakly and does not capture the host, so the listener does nothing once both
  // are gone.
  engine::SceneManager::AddSceneLoadedListener([weak = std::weak_ptr<OwedAlert>(owed_)](engine::Scene&) {
    auto owed = weak.lock();
    if (owed && owed->titleKey && !owed->shown) Show(owed);
  });
}

void ClientHubHost::ShowReloadAlert(std::string_view titleKey) {
  // Recorded before showing, so an alert raised while there is no popup manager is kept for the
  // next scene load.
  owed_->titleKey = std::string(titleKey);
  Show(owed_);
}

void ClientHubHost::Show(const std::shared_ptr<OwedAlert>& owed) {
  using namespace Tamvire::Game::Popups;
  auto* manager = PopupsManager::Instance();
  if (manager == nullptr) {
    engine::Log::Warning("Hub alert \"{}\" waits for a popup manager", *owed->titleKey);
    return;
  }
  if (auto* popup = manager->AddPopup(Tamvire::Game::PopupType::AlertPopup, true, true, true)) {
    owed->shown = &popup->PopupObject();
    popup->SetTitle(*owed->titleKey)
        .HideButtons(true, false)
        .SetButtonLabels({}, "game.common.closebutton")
        .SetCallbacks({}, [weak = std::weak_ptr<OwedAlert>(owed)] {
          // Cleared before the reload; with the title still set, the next loaded scene would show
          // the closed alert again.
          if (auto closed = weak.lock()) closed->titleKey.reset();
          Reload();
        });
  }
}

// The delay flag is ignored.
void ClientHubHost::ReloadGame(bool) { Reload(); }

bool ClientHubHost::IsAdmin() {
  auto* admin = Controller<GSAdminController>();
  return admin != nullptr && admin->IsAdmin();
}

void ClientHubHost::IsTechWorks(bool value) {
  if (auto* admin = Controller<GSAdminController>()) admin->IsTechWorks(value);
}

void ClientHubHost::CurrentSingleModeTokensPayed(int count) {
  auto* team = Controller<TeamController>();
  auto* model = team != nullptr ? team->TeamData() : nullptr;
  // Without a signed-in club the count is dropped, not kept for later.
  if (model == nullptr || !model->TeamInfo().UserInfo()) {
    engine::Log::Warning("Bought single-mode tokens not stored: no signed-in club");
    return;
  }
  model->TeamInfo().UserInfo()->CurrentSingleModeTokensPayed = count;
}

}  // namespace app
