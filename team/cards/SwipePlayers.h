#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Vector.h"
#include "engine/events/Event.h"
#include "engine/tween/Tween.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/RectTransform.h"

namespace Tamvire::Game::Views {

// The drag gesture on the player card: the card follows the pointer
// sideways and either springs back or flies out and asks for the
// neighbour player. A drag toward a side moves the card only while the
// preview on the other side is shown. Input during the return or fly-out
// animation is ignored. Main thread only.
class SwipePlayers final : public engine::Component,
                           public engine::IBeginDragHandler,
                           public engine::IDragHandler,
                           public engine::IEndDragHandler {
 public:
  static constexpr float WidthMargin = 80;
  static constexpr float FlyOutMargin = 58;
  static constexpr float AnimationSeconds = 0.5f;
  static constexpr float NavigatorLockSeconds = 0.5f;

  // +1 asks for the next player, -1 for the previous one.
  engine::Event<int> OnPlayerChanged;

  engine::Handle<engine::GameObject> _leftGo;
  engine::Handle<engine::GameObject> _rightGo;
  engine::Handle<engine::GameObject> _go;

  void OnBeginDrag(engine::PointerEventData& eventData) override;
  void OnDrag(engine::PointerEventData& eventData) override;
  void OnEndDrag(engine::PointerEventData& eventData) override;

  bool IsAnimating() const;
  float Delta() const { return _delta; }
  float Width() const { return _width; }

 protected:
  void Awake() override;

 private:
  void MoveTo(float x);

  engine::Handle<engine::RectTransform> _self;
  engine::Vector2 _startPos;
  float _width = 0;
  float _delta = 0;
  engine::TweenPtr _tween;
};

}  // namespace Tamvire::Game::Views
