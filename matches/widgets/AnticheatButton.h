#pragma once

#include <vector>

#include "engine/core/Vector.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventHandlers.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

namespace Tamvire::Game::Views::Buttons {

// A hold-to-press button for the match screens: it clicks only after the
// player has held it down for `_holdTime` seconds, and refuses a press at a
// spot where one of the last four presses was made, so that automatic tappers
// cannot play. While a hold runs the shared hold flag (AnticheatHold) is set
// and the bus event "IsHold" raised, so lists stand still under the finger.
// With EnableAnticheat off it is an ordinary button.
class AnticheatButton : public engine::Button,
                        public engine::IBeginDragHandler,
                        public engine::IDragHandler,
                        public engine::IEndDragHandler {
 public:
  static constexpr int kKeptPositions = 4;

  bool EnableAnticheat = true;
  float _holdTime = 2;
  engine::Image* _fillImage = nullptr;
  bool _invertFill = true;
  bool _usePositions = true;
  engine::GameObject* _startGO = nullptr;
  engine::GameObject* _holdGO = nullptr;

  // Clicks when the button is active, interactable and the clicker check allows it.
  void Press();
  // Ends a hold without clicking.
  void BreakProgress();
  // The positions of the last presses, oldest first.
  const std::vector<engine::Vector2>& Points() const { return _points; }
  bool IsHolding() const { return holding_; }

  void OnPointerClick(engine::PointerEventData* eventData) override;
  void OnSubmit(engine::BaseEventData& eventData) override;
  void OnPointerDown(engine::PointerEventData& eventData) override;
  void OnPointerUp(engine::PointerEventData& eventData) override;
  void OnPointerExit(engine::PointerEventData& eventData) override;
  void OnBeginDrag(engine::PointerEventData&) override {}
  void OnDrag(engine::PointerEventData&) override {}
  void OnEndDrag(engine::PointerEventData&) override {}

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void ShowRest();
  void SetHold(bool value);
  float RestFill() const { return _invertFill ? 1.0f : 0.0f; }

  std::vector<engine::Vector2> _points;
  engine::TweenPtr fill_;
  bool holding_ = false;
};

}  // namespace Tamvire::Game::Views::Buttons
