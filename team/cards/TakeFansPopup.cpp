/*
 * Keeps the fan count, its gold price and the yes button in step with the slider. The controller
 * has to be injected before Start, which reads the slider's maximum from it just once. Each change
 * then passes through OnSliderChanged, which asks the controller for the price again.
 */
#include "team/cards/TakeFansPopup.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/text/Rounding.h"
#include "game/team/TeamController.h"

namespace Tamvire::Game::Popups {

void TakeFansPopup::SetController(Controllers::IGameController* controller) {
  if (injected_) return;
  injected_ = true;
  // Any other controller type leaves a null pointer here; the slider range and the price then stay
  // at 0.
  _controller = dynamic_cast<Controllers::TeamController*>(controller);
}

void TakeFansPopup::Start() {
  if (!_basePopupControls.controls.empty()) goldPricePanel = _basePopupControls.controls.front();
  if (_fansSLider) {
    _fansSLider->minValue(0);
    // A club already above its maximum may take none.
    _fansSLider->maxValue(static_cast<float>(_controller != nullptr ? std::max(0, _controller->MaxFansToBuy()) : 0));
    engine::Handle<TakeFansPopup> self(this);
    _fansSLider->onValueChanged().AddListener([self](float value) {
      if (self) self->OnSliderChanged(value);
    });
  }
  // Fills in the texts and the yes button's state before the player first touches the slider.
  OnSliderChanged(0);
}

void TakeFansPopup::OnDestroy() {
  _controller = nullptr;
  if (_fansSLider) _fansSLider->onValueChanged().RemoveAllListeners();
  BasePopup::OnDestroy();
}

void TakeFansPopup::OnSliderChanged(float value) {
  // The slider works in floats, so the value is rounded to whole fans, with halves going to the
  // even number: 12.5 gives 12 and 13.5 gives 14.
  fansCount = static_cast<int>(engine::Rounding::HalfToEven(value));
  goldPrice = _controller != nullptr ? _controller->GetGoldPricePerFan(fansCount) : 0;
  if (goldPricePanel) goldPricePanel->SetText(goldPrice);
  if (_fansCounter) _fansCounter->SetText(fansCount);
  if (_basePopupControls.yesButton) _basePopupControls.yesButton->interactable(goldPrice > 0);
}

}  // namespace Tamvire::Game::Popups
