/*
 * Turns clicks on the account-binding button into an event for its listeners and keeps the caption
 * in step with the bound state; the binding itself happens elsewhere.
 */
#include "account/ui/AccountButton.h"

#include "engine/core/GameObject.h"
#include "engine/events/Delegate.h"
#include "engine/platform/GameServices.h"
#include "engine/platform/PlatformServices.h"
#include "toolkit/events/EventsManager.h"
#include "toolkit/sound/SoundManager.h"

namespace Tamvire::Game::Account {

using ZRTools::EventsSystem::EventsManager;

bool AccountButton::GameServicesAvailable() {
  // LocalGameServices stands for no platform provider, so a failed cast means that a real one is
  // installed.
  return dynamic_cast<engine::LocalGameServices*>(&engine::PlatformServices::Games()) == nullptr;
}

void AccountButton::Awake() {
  if (!infoCaption) infoCaption = gameObject().Find(std::string(InfoCaptionName));
  button_ = gameObject().GetComponent<engine::Button>();
  if (button_) button_->onClick().AddListener(engine::MakeDelegate(this, &AccountButton::OnClick));
  // Applies a state set before Awake, when the caption might not have been found yet.
  SetBinded(_isBinded);
}

void AccountButton::OnDestroy() {
  // The delegate is rebuilt from the same object and method so that it matches the one added in
  // Awake.
  if (button_) button_->onClick().RemoveListener(engine::MakeDelegate(this, &AccountButton::OnClick));
}

void AccountButton::SetBinded(bool value) {
  _isBinded = value;
  if (infoCaption) infoCaption->SetActive(value);
}

void AccountButton::OnClick() {
  if (_isLocked) return;
  if (auto* sounds = ZRTools::SoundManager::SoundManager::Instance()) sounds->PlaySFX("click", 1, 1);
  EventsManager::Instance().Call(ClickEvent, this);
}

}  // namespace Tamvire::Game::Account
