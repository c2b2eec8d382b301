/*
 * Listens for the effect event from Awake to OnDestroy and passes it to the matching cards.
 */
#include "team/renderers/EcheloneRenderer.h"

#include "toolkit/events/EventsManager.h"

namespace Tamvire::Game::Views::Renderers {

void EcheloneRenderer::Awake() {
  ZRTools::EventsSystem::EventsManager::Instance().Add(EvtPlayEffect, this, &EcheloneRenderer::OnPlayEffects);
}

void EcheloneRenderer::OnDestroy() {
  ZRTools::EventsSystem::EventsManager::Instance().Remove(EvtPlayEffect, this, &EcheloneRenderer::OnPlayEffects);
}

void EcheloneRenderer::OnPlayEffects(const std::set<engine::Guid>& guids) {
  for (const auto& card : _playerRenderers) {
    // The model test keeps out empty cards, whose PlayerId is the empty GUID and could match an
    // entry of the set.
    if (card && card->Model() && guids.count(card->PlayerId()) != 0) card->PlayEffect();
  }
}

}  // namespace Tamvire::Game::Views::Renderers
