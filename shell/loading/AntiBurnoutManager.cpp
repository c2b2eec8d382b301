/*
 * Subscribes to the setting's change event on Awake, applies the current state on Start and
 * unsubscribes on destruction.
 */
#include "shell/loading/AntiBurnoutManager.h"

#include "shell/root/GameComposition.h"
#include "shell/root/GameRoot.h"
#include "toolkit/events/EventsManager.h"

namespace Tamvire::Game::Loading {

namespace {

using ZRTools::EventsSystem::EventsManager;

bool AntiBurnoutOn() {
  Controllers::IGameRoot* root = GameRoot::Instance();
  IGameComposition* composition = GameComposition::Current();
  // A missing root, composition or settings object counts as off, and the checks run before the
  // composition is used.
  const GameSettingsData* settings =
      root != nullptr && composition != nullptr ? composition->SettingsData(*root) : nullptr;
  return settings != nullptr && settings->antiBurnOut;
}

}  // namespace

void AntiBurnoutManager::Awake() {
  EventsManager::Instance().Add(BurnoutChangedEvent, this, &AntiBurnoutManager::OnBurnoutChanged);
}

// Applies the setting once, since the event reports only later changes.
void AntiBurnoutManager::Start() { OnBurnoutChanged(); }

void AntiBurnoutManager::OnDestroy() {
  EventsManager::Instance().Remove(BurnoutChangedEvent, this, &AntiBurnoutManager::OnBurnoutChanged);
}

void AntiBurnoutManager::OnBurnoutChanged() {
  // Recomputed from the setting rather than toggled, so repeated events do no harm. Either target
  // may be absent.
  const float alpha = AntiBurnoutOn() ? kDimmedAlpha : 1.0F;
  if (_canvasGroup) _canvasGroup->alpha(alpha);
  if (_shaderTuner) _shaderTuner->ChangeAlpha(alpha);
}

}  // namespace Tamvire::Game::Loading
