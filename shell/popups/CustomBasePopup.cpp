/*
 * Holds a popup's data and runs its apply and close listeners. SetData stores the value before it
 * calls UpdateData, so an override sees the new one. SetCallbacks adds to what is there, so
 * callbacks from several calls pile up until Dispose.
 */
#include "shell/popups/CustomBasePopup.h"

namespace Tamvire::Game::Popups {

IPopup& CustomBasePopup::InjectController(Controllers::IGameController* controller) {
  SetController(controller);
  return *this;
}

IPopup& CustomBasePopup::SetData(std::any data) {
  _data = std::move(data);
  UpdateData();
  return *this;
}

IPopup& CustomBasePopup::SetCallbacks(PopupCallback applyCallback, PopupCallback cancelCallback) {
  // An empty std::function throws when called, so an absent callback is not added.
  if (applyCallback) {
    if (!OnApplyEvent) OnApplyEvent = std::make_unique<engine::Event<>>();
    OnApplyEvent->Add([applyCallback] { applyCallback(); });
  }
  if (cancelCallback) {
    if (!OnCloseEvent) OnCloseEvent = std::make_unique<engine::Event<>>();
    OnCloseEvent->Add([cancelCallback] { cancelCallback(); });
  }
  return *this;
}

void CustomBasePopup::OnApply() {
  if (OnApplyEvent) OnApplyEvent->Invoke();
}

void CustomBasePopup::OnClose() {
  if (OnCloseEvent) OnCloseEvent->Invoke();
}

void CustomBasePopup::Dispose() {
  _data.reset();
  // The event objects stay, so SetCallbacks can add to them again.
  if (OnApplyEvent) OnApplyEvent->RemoveAll();
  if (OnCloseEvent) OnCloseEvent->RemoveAll();
}

}  // namespace Tamvire::Game::Popups
