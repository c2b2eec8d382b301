/*
 * Makes a button act after a timed hold instead of a click. Pointer down starts a fill tween, its
 * completion calls Press, and a lift or disabling goes through BreakProgress. With EnableAnticheat
 * off, pointer events pass to the plain Button.
 */
#include "matches/widgets/AnticheatButton.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "toolkit/events/EventsManager.h"
#include "toolkit/widgets/AnticheatHold.h"
#include "toolkit/widgets/BattleClickerDetector.h"

namespace Tamvire::Game::Views::Buttons {

void AnticheatButton::Awake() {
  Button::Awake();
  ShowRest();
}

void AnticheatButton::OnEnable() {
  Button::OnEnable();
  ShowRest();
}

void AnticheatButton::OnDisable() {
  // A hold cannot outlive the button: the shared flag would keep the lists
  // standing still.
  if (holding_) BreakProgress();
  Button::OnDisable();
}

void AnticheatButton::Press() {
  // Checked again when the fill ends, since the button's state may have changed during the hold.
  if (!gameObject().activeInHierarchy() || !IsInteractable() || !BattleClickerDetector::CanAct()) return;
  onClick().Invoke();
}

void AnticheatButton::BreakProgress() {
  ShowRest();
  if (fill_) fill_->Kill();
  fill_.reset();
  if (_fillImage) _fillImage->fillAmount(RestFill());
  SetHold(false);
}

void AnticheatButton::OnPointerClick(engine::PointerEventData* eventData) {
  // The click that follows a lift is swallowed, otherwise a completed hold would act twice.
  if (!EnableAnticheat) Button::OnPointerClick(eventData);
}

// Left empty so that a submit event cannot press the button without a hold.
void AnticheatButton::OnSubmit(engine::BaseEventData&) {}

void AnticheatButton::OnPointerDown(engine::PointerEventData& eventData) {
  if (!EnableAnticheat) {
    Button::OnPointerDown(eventData);
    return;
  }
  const engine::Vector2 position = eventData.position;
  // With _usePositions on, a press at exactly a remembered position is refused before any hold
  // begins.
  if (_usePositions && std::find(_points.begin(), _points.end(), position) != _points.end()) return;
  _points.push_back(position);
  // Drops the oldest point, so just the latest kKeptPositions are compared.
  if (_points.size() > static_cast<std::size_t>(kKeptPositions)) _points.erase(_points.begin());
  Button::OnPointerDown(eventData);

  if (_startGO) _startGO->SetActive(false);
  if (_holdGO) _holdGO->SetActive(true);
  if (fill_) fill_->Kill();
  if (_fillImage) _fillImage->fillAmount(RestFill());
  // The fill is inset equally at both ends: a rest value of 0.1 would run from 0.1 to 0.9.
  fill_ = engine::TweenFillAmount(_fillImage, 1.0f - RestFill(), _holdTime);
  // The fill shows the time held, so it runs at an even pace.
  fill_->SetEase(engine::Ease::Linear).OnComplete([this] {
    // Released before Press, so a click handler that disables the button does not make
    // BreakProgress kill the tween that is just completing.
    fill_.reset();
    Press();
  });
  SetHold(true);
}

void AnticheatButton::OnPointerUp(engine::PointerEventData& eventData) {
  Button::OnPointerUp(eventData);
  if (EnableAnticheat) BreakProgress();
}

void AnticheatButton::OnPointerExit(engine::PointerEventData& eventData) {
  // Sliding off the button does not break a hold; the lift does.
  if (!EnableAnticheat) Button::OnPointerExit(eventData);
}

void AnticheatButton::ShowRest() {
  if (_startGO) _startGO->SetActive(true);
  if (_holdGO) _holdGO->SetActive(false);
}

void AnticheatButton::SetHold(bool value) {
  // Only the button that holds clears the shared flag: a refused press
  // followed by a lift must not end another button's hold.
  if (!value && !holding_) return;
  holding_ = value;
  AnticheatHold::IsHold(value);
  ZRTools::EventsSystem::EventsManager::Instance().Call(AnticheatHold::kIsHoldEvent, value);
}

}  // namespace Tamvire::Game::Views::Buttons
