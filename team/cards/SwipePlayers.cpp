/*
 * Moves the card's rect with the pointer and decides on release between a return and a change of
 * player. OnDrag keeps the clamped offset in _delta, which OnEndDrag compares with a third of
 * _width. The running tween doubles as the lock that makes all three handlers ignore input, so its
 * completion callbacks must clear it.
 */
#include "team/cards/SwipePlayers.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/tween/ObjectTweens.h"
#include "shell/navigation/PageNavigatorManager.h"

namespace Tamvire::Game::Views {

void SwipePlayers::Awake() {
  _self = engine::RectTransform::Of(&gameObject());
  // The width is measured once here, so a later change of the rect's size does not alter the drag
  // limits.
  if (_self) _width = _self->rect().width - WidthMargin;
}

bool SwipePlayers::IsAnimating() const { return _tween != nullptr && _tween->IsActive(); }

void SwipePlayers::OnBeginDrag(engine::PointerEventData& eventData) {
  if (IsAnimating()) return;
  _startPos = eventData.position;
  _delta = 0;
}

void SwipePlayers::OnDrag(engine::PointerEventData& eventData) {
  if (IsAnimating()) return;
  const bool rightShown = _rightGo && _rightGo->activeSelf();
  const bool leftShown = _leftGo && _leftGo->activeSelf();
  // A hidden preview closes its side by setting that limit to 0. With both hidden the card stays
  // at 0 and the release springs back.
  const float low = rightShown ? -_width : 0;
  const float high = leftShown ? _width : 0;
  _delta = std::clamp(eventData.position.x - _startPos.x, low, high);
  MoveTo(_delta);
}

void SwipePlayers::OnEndDrag(engine::PointerEventData&) {
  if (IsAnimating()) return;
  if (auto* navigator = Navigation::PageNavigatorManager::Instance()) {
    navigator->LockControlls();
    navigator->UnLockControlls(NavigatorLockSeconds);
  }
  if (!_self) return;
  engine::Handle<SwipePlayers> self(this);
  // With a rect 760 wide, _width is 680 and the limit about 226.7: a release at 200 returns, one
  // at 300 flies out to 760 - 58 = 702.
  if (std::abs(_delta) < _width / 3) {
    _tween = engine::TweenAnchorPosX(_self.Get(), 0, AnimationSeconds);
    _tween->OnComplete([self] {
      if (self) self->_tween = nullptr;
    });
    _delta = 0;
    return;
  }
  const float sign = _delta > 0 ? 1.0f : -1.0f;
  _tween = engine::TweenAnchorPosX(_self.Get(), (_self->rect().width - FlyOutMargin) * sign, AnimationSeconds);
  _tween->OnComplete([self, sign] {
    if (!self) return;
    self->_tween = nullptr;
    self->_delta = 0;
    // A drag to the right asks for the previous player, to the left for the next.
    self->OnPlayerChanged.Invoke(sign > 0 ? -1 : 1);
    // The handle is tested again because a listener may have destroyed this component during
    // Invoke.
    if (self) self->MoveTo(0);
  });
}

void SwipePlayers::MoveTo(float x) {
  if (!_self) return;
  const engine::Vector2 position = _self->anchoredPosition();
  _self->anchoredPosition({x, position.y});
}

}  // namespace Tamvire::Game::Views
