/*
 * Connects a field card's tap area to its card and to the team page. Awake places the button among
 * its siblings, and the two panel methods forward to the card, the event bus and the page host.
 */
#include "team/renderers/EcheloneFieldPlayer.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "team/renderers/EchelonePlayerRenderer.h"
#include "team/views/EchelonsFieldHost.h"
#include "toolkit/events/EventsManager.h"

namespace Tamvire::Game::Views::Renderers {

void EcheloneFieldPlayer::Awake() {
  // Second to last among its siblings: above the card's face, below the
  // cancel button that the card keeps last.
  if (Clicker) {
    engine::GameObject& clicker = Clicker->gameObject();
    if (engine::GameObject* parent = clicker.parent()) {
      // With five children the index is 3, one before the last; an only child gets 0 instead of
      // -1.
      clicker.SetSiblingIndex(std::max(0, parent->childCount() - 2));
    }
  }
}

EchelonePlayerRenderer* EcheloneFieldPlayer::Card() const { return gameObject().GetComponent<EchelonePlayerRenderer>(); }

void EcheloneFieldPlayer::EnableControlPanel() {
  if (!EchelonsFieldHost::IsCastling()) return;
  // The partner is chosen before the events below close the swap view.
  if (EchelonePlayerRenderer* card = Card()) card->OnSelectPlayer();
  auto& bus = ZRTools::EventsSystem::EventsManager::Instance();
  bus.Call(EchelonePlayerRenderer::HideCastlingButtonEvent);
  bus.Call(EchelonePlayerRenderer::HideCastlingView);
}

void EcheloneFieldPlayer::DisableControlPanel() {
  if (IEchelonsTeamHost* host = EchelonsFieldHost::TeamPage()) host->HideFieldMenu();
}

}  // namespace Tamvire::Game::Views::Renderers
