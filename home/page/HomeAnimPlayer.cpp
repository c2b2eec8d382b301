/*
 * Ties the player to its two bus events from Awake until OnDestroy, which removes the same pairs
 * so the bus doesn't call a destroyed component.
 */
#include "home/page/HomeAnimPlayer.h"

#include "toolkit/events/EventsManager.h"

namespace Tamvire::Game::Views {

using ZRTools::EventsSystem::EventsManager;

void HomeAnimPlayer::Awake() {
  EventsManager::Instance().Add(PlayEvent, this, &HomeAnimPlayer::OnPlay);
  EventsManager::Instance().Add(ResetEvent, this, &HomeAnimPlayer::OnReset);
}

void HomeAnimPlayer::OnDestroy() {
  EventsManager::Instance().Remove(PlayEvent, this, &HomeAnimPlayer::OnPlay);
  EventsManager::Instance().Remove(ResetEvent, this, &HomeAnimPlayer::OnReset);
}

}  // namespace Tamvire::Game::Views
