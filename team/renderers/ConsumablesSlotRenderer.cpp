/*
 * Keeps one slot's item and lock level and turns a tap into a bus event or an alert. SetData
 * clears the lock, while SetLock leaves the stored item in place but wins in OnClick, so the later
 * of the two calls decides what a tap does.
 */
#include "team/renderers/ConsumablesSlotRenderer.h"

#include "engine/text/TextCase.h"
#include "shell/popups/IPopup.h"
#include "shell/popups/PopupsManager.h"
#include "toolkit/events/EventsManager.h"
#include "toolkit/locale/LocaleManager.h"

namespace Tamvire::Game::Views::Renderers {

void ConsumablesSlotRenderer::Awake() {
  if (_clicker) _clicker->onClick().AddListener([this] { OnClick(); });
}

void ConsumablesSlotRenderer::SetData(Item item) {
  _dto = std::move(item);
  _slotOpensAt.reset();
  if (_slotIcon) _slotIcon->SetData(_dto);
}

void ConsumablesSlotRenderer::SetLock(int slotOpensAt) {
  _slotOpensAt = slotOpensAt;
  if (_slotIcon) _slotIcon->SetLock();
}

void ConsumablesSlotRenderer::EnableUpgradeBlock() {
  if (_slotIcon) _slotIcon->EnableUpgradeBlock();
}

void ConsumablesSlotRenderer::OnClick() {
  auto& bus = ZRTools::EventsSystem::EventsManager::Instance();
  // The lock is tested before the item because SetLock does not clear _dto. The optional itself is
  // tested, so even a stored level of 0 counts as locked.
  if (!_slotOpensAt) {
    if (_dto) {
      bus.Call(DestroyEvent, _dto, SlotId1());
    } else {
      bus.Call(SelectNewEvent, SlotId1(), Type);
    }
    return;
  }
  Popups::PopupsManager* popups = Popups::PopupsManager::Instance();
  if (popups == nullptr) return;
  Popups::IPopup* popup = popups->AddPopup(PopupType::AlertPopup, true, true, true);
  if (popup == nullptr) return;
  const std::string title =
      ZRTools::Localization::LocaleManager::Instance().GetText("captain.slotOpensAt", {*_slotOpensAt});
  popup->SetTitle(title, false).HideButtons(true, false).SetButtonLabels({}, "game.common.closebutton", true);
}

}  // namespace Tamvire::Game::Views::Renderers
