#include "matches/views/BattleSoloTokensView.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "matches/pages/PvpRoomPage.h"
#include "shell/controllers/IGameRoot.h"
#include "shell/popups/PopupsManager.h"
#include "shell/root/GameRoot.h"
#include "game/team/TeamController.h"
#include "toolkit/events/EventsManager.h"

namespace Tamvire::Game::Views {

void BattleSoloTokensView::Awake() {
  if (!_queueButton) return;
  _queueButton->onClick().AddListener([this] {
    auto* popups = Popups::PopupsManager::Instance();
    auto* popup = popups ? popups->AddPopup(PopupType::SoloQueuePopup) : nullptr;
    if (!popup) return;
    const int count = TargetTokensCount;
    popup->SetCallbacks([count] {
      ZRTools::EventsSystem::EventsManager::Instance().Call(Pages::PvpRoomPage::PlaySoloRoomQueueEvent, count);
    });
  });
}

void BattleSoloTokensView::OnEnable() {
  Controllers::IGameRoot* root = GameRoot::Instance();
  auto* team = root ? root->GetController<Controllers::TeamController>() : nullptr;
  if (!_tokens || !team || !team->TeamData() || !team->TeamData()->TeamInfo().UserInfo()) return;
  const auto& view = *team->TeamData()->TeamInfo().UserInfo();
  _tokens->text(std::to_string(view.CurrentSingleModeTokens) + "/" + std::to_string(view.CurrentSingleModeTokensPayed));
}

}  // namespace Tamvire::Game::Views
