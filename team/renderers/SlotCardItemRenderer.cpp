/*
 * Draws a card slot from its model and redraws it whenever the model reports a change. SetData
 * binds the model, the tap and the controller before the first drawing. A tap reads the model
 * afresh and leads to an alert for a closed slot, a card popup for a filled one and nothing for an
 * empty one.
 */
#include "team/renderers/SlotCardItemRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "shell/popups/IPopup.h"
#include "shell/popups/PopupsManager.h"
#include "shell/root/GameRoot.h"
#include "shell/settings/GameSettings.h"
#include "game/team/EPSController.h"
#include "toolkit/events/EventsManager.h"

namespace Tamvire::Game::Views::Renderers {

void SlotCardItemRenderer::SetData(Slot slot, int lineNumber) {
  // The old model must be released before it is replaced, or it would go on redrawing this row.
  Unsubscribe();
  _model = std::move(slot);
  line = lineNumber;
  if (_model) _model->OnModelChanged.Add({this, &SlotCardItemRenderer::Draw});
  // SetData can run many times on one row; the flag keeps a single listener, so one tap opens one
  // popup.
  if (mainButton && !tapBound_) {
    mainButton->onClick().AddListener([this] { OnClick(); });
    tapBound_ = true;
  }
  if (Controllers::IGameRoot* root = GameRoot::Instance()) _epsController = root->GetController<Controllers::EPSController>();
  Draw();
}

void SlotCardItemRenderer::OnDestroy() { Unsubscribe(); }

void SlotCardItemRenderer::Unsubscribe() {
  if (_model) _model->OnModelChanged.Remove({this, &SlotCardItemRenderer::Draw});
}

void SlotCardItemRenderer::Draw() {
  if (!_model) return;
  const bool open = _model->IsOpen();
  if (blockImage) blockImage->gameObject().SetActive(!open);
  // A closed slot never shows a card icon, even if its model has a card.
  const bool holdsCard = open && _model->GetCard() != nullptr;
  if (imageType) {
    imageType->gameObject().SetActive(holdsCard);
    Settings::IGameSettings* settings = Settings::GameSettings::Instance();
    if (holdsCard && settings != nullptr) imageType->sprite(settings->GetIconCard(_model->TypeCard()));
  }
}

void SlotCardItemRenderer::OnClick() {
  if (!_model) return;
  Game::Popups::PopupsManager* popups = Game::Popups::PopupsManager::Instance();
  if (popups == nullptr) return;
  if (!_model->IsOpen()) {
    if (Game::Popups::IPopup* popup = popups->AddPopup(PopupType::AlertPopup, true, true, false)) {
      popup->HideButtons(true, false).SetTitle("game.main.cardspage.slots.needSlots");
    }
    return;
  }
  const std::optional<engine::Guid> cardId = _model->CardId();
  if (!cardId) return;
  auto card = _epsController != nullptr ? _epsController->GetCardById(*cardId) : nullptr;
  if (!card) {
    engine::Log::Warning("SlotCardItemRenderer: no card model for the card in slot {}", _model->SlotId());
    return;
  }
  Game::Popups::IPopup* popup = popups->AddPopup(PopupType::SlotCardPopup, true, false, false);
  if (popup == nullptr) return;
  engine::Vector3 at = gameObject().position();
  // One unit to the right of the slot, so the popup does not open right on top of it.
  at.x += 1;
  // The callback holds its own pointer to the slot, so confirming concerns the slot that was
  // tapped even if the row has since been given another.
  Slot slot = _model;
  popup->SetData(card).SetPositionPopup(at).SetCallbacks(
      [slot] { ZRTools::EventsSystem::EventsManager::Instance().Call(RemoveFromSlotEvt, slot); });
}

}  // namespace Tamvire::Game::Views::Renderers
