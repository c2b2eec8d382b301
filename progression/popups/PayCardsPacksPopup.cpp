/*
 * Runs the packs popup: the free pack's countdown or open button, and the rows of paid packs.
 * Refresh draws the free pack from the squad controller's state; it runs at start, on each
 * second's tick and on the controller's update event. Opening the free pack swaps this popup for
 * the reveal, while a row's tap goes to the flow stored in the popup's data.
 */
#include "progression/popups/PayCardsPacksPopup.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "common/OpenedStaffPackData.h"
#include "progression/popups/PackCardsItemRenderer.h"
#include "shell/popups/PopupsManager.h"
#include "shell/root/GameRoot.h"
#include "game/team/EPSController.h"
#include "toolkit/events/EventsManager.h"
#include "toolkit/timer/GameTimer.h"

namespace Tamvire::Game::Popups {

namespace {

using Controllers::EPSController;
using ZRTools::EventsSystem::EventsManager;

EPSController* Squad() {
  Controllers::IGameRoot* root = GameRoot::Instance();
  return root != nullptr ? root->GetController<EPSController>() : nullptr;
}

}  // namespace

void PayCardsPacksPopup::Awake() {
  const engine::Handle<PayCardsPacksPopup> self(this);
  if (_basePopupControls.noButton) {
    _basePopupControls.noButton->onClick().AddListener([self] {
      if (self) self->HidePopup();
    });
  }
  if (_freeOpenButton) {
    _freeOpenButton->onClick().AddListener([self] {
      if (self) self->OpenFreePack();
    });
  }
  // Paired with the Remove in OnDestroy; both must name the same event, object and method.
  EventsManager::Instance().Add(EPSController::UpdatePayCardsPopupEvent, this, &PayCardsPacksPopup::Refresh);
}

void PayCardsPacksPopup::Start() {
  // The rows buy through the flow the opener handed over, read at the tap.
  for (const auto& row : _packCards) {
    if (!row) continue;
    const engine::Handle<PayCardsPacksPopup> self(this);
    row->SetPack([self](int kind) {
      if (!self) return;
      // The pointer form of any_cast gives null on a type mismatch instead of throwing. The opener
      // must store a PackFlow itself: a bare lambda put in the data would not match, and the tap
      // would end in the warning.
      if (const auto* flow = std::any_cast<PackFlow>(&self->GetData()); flow != nullptr && *flow) {
        (*flow)(kind);
      } else {
        engine::Log::Warning("PayCardsPacksPopup: no pack flow was handed over; pack {} not bought", kind);
      }
    });
  }
  SetSecondsTickUpdate([](IPopup& popup) { static_cast<PayCardsPacksPopup&>(popup).Refresh(); });
  // Draws the state at once instead of leaving the layout's defaults up until the first tick.
  Refresh();
}

void PayCardsPacksPopup::OnDestroy() {
  EventsManager::Instance().Remove(EPSController::UpdatePayCardsPopupEvent, this, &PayCardsPacksPopup::Refresh);
  BasePopup::OnDestroy();
}

// The free pack is due when the controller's flag says so or when its countdown has run out.
// Without a squad controller it counts as not due, and the timer is shown for 0 seconds.
void PayCardsPacksPopup::Refresh() {
  EPSController* squad = Squad();
  bool available = squad != nullptr && squad->IsAvailableFreePack;
  std::int64_t left = 0;
  if (squad != nullptr && !available) {
    left = GameTimer::TimeLeftSeconds(squad->TimeNextPack);
    available = left <= 0;
  }
  // The expired countdown is written back to the controller, so later refreshes take the flag and
  // skip the time calculation.
  if (squad != nullptr && !squad->IsAvailableFreePack && available) squad->IsAvailableFreePack = true;
  if (_freeOpenButton) _freeOpenButton->gameObject().SetActive(available);
  if (_openBlock) _openBlock->SetActive(available);
  if (_timerBlock) _timerBlock->SetActive(!available);
  if (available && _buttonOpenVideo) _buttonOpenVideo->gameObject().SetActive(false);
  if (_freeTimerText) {
    _freeTimerText->gameObject().SetActive(!available);
    if (!available) _freeTimerText->text(GameTimer::GetGameTimeString(left));
  }
}

// The pack is revealed in the daily style; the reveal's close asks the team
// page for the collection, as every reveal of a pack does.
void PayCardsPacksPopup::OpenFreePack() {
  EPSController* squad = Squad();
  if (squad == nullptr) return;
  squad->OpenFreePackCards([](const std::shared_ptr<Network::Data::ResultModels::Dtos::PackDto>& pack) {
    PopupsManager* popups = PopupsManager::Instance();
    if (popups == nullptr) return;
    // This popup goes before the reveal is added. The callback captures nothing from it, so it can
    // run after the popup is gone.
    popups->RemovePopup(PopupType::PayCardsPacksPopup);
    IPopup* reveal = popups->AddPopup(PopupType::OpenedStaffPackPopup);
    if (reveal == nullptr) return;
    reveal->SetData(OpenedStaffPackData{2, {}, pack, nullptr}).SetCallbacks({}, [] {
      EventsManager::Instance().Call(std::string_view("UpdateCollectionListsVisual"), true);
    });
  });
}

}  // namespace Tamvire::Game::Popups
