/*
 * Handles a click on the upgrade button by handing the stored item from one popup to the next.
 * SetData must have supplied an item, since a click without one does nothing.
 */
#include "team/consumables/OpenUpgradeConsumablesPopup.h"

#include <any>

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "shell/popups/BasePopup.h"
#include "shell/popups/PopupsManager.h"

namespace Tamvire::Game::Consumables {

void OpenUpgradeConsumablesPopup::Awake() {
  if (_button) _button->onClick().AddListener([this] { OnClick(); });
}

void OpenUpgradeConsumablesPopup::SetData(Item item, bool isSeason) {
  _item = std::move(item);
  _isSeason = isSeason;
}

void OpenUpgradeConsumablesPopup::OnClick() {
  if (!_item) return;
  // The request is copied before the owner popup is hidden, so nothing after HidePopup reads this
  // component's members.
  const Request request{_item, _isSeason};
  if (auto* owner = gameObject().GetComponentInParent<Popups::BasePopup>()) owner->HidePopup();
  Popups::PopupsManager* popups = Popups::PopupsManager::Instance();
  Popups::IPopup* popup = popups != nullptr ? popups->AddPopup(PopupType::UpgradeConsumablePopup) : nullptr;
  if (popup == nullptr) {
    engine::Log::Warning("Consumables: the upgrade popup did not open");
    return;
  }
  popup->SetData(std::any(request));
}

}  // namespace Tamvire::Game::Consumables
