#include "app/composition/ClientHubHost.h"

#include <string>

#include "admin/controllers/GSAdminController.h"
#include "engine/log/Log.h"
#include "shell/popups/PopupsManager.h"
#include "shell/root/GameRoot.h"
#include "team/controllers/TeamController.h"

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

void ClientHubHost::ShowReloadAlert(std::string_view titleKey) {
  using namespace Tamvire::Game::Popups;
  auto* manager = PopupsManager::Instance();
  if (manager == nullptr) {
    engine::Log::Warning("Hub alert \"{}\" not shown: no popup manager", titleKey);
    return;
  }
  if (auto* popup = manager->AddPopup(Tamvire::Game::PopupType::AlertPopup, true, true, true)) {
    popup->SetTitle(titleKey)
        .HideButtons(true, false)
        .SetButtonLabels({}, "game.common.closebutton")
        .SetCallbacks({}, [] { Reload(); });
  }
}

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
  if (model == nullptr || !model->TeamInfo().UserInfo()) {
    engine::Log::Warning("Bought single-mode tokens not stored: no signed-in club");
    return;
  }
  model->TeamInfo().UserInfo()->CurrentSingleModeTokensPayed = count;
}

}  // namespace app
