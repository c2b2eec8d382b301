/*
 * Decides at the start of a drag whether it is a swipe, and keeps that decision in _canSwipe until
 * the drag ends or the component is disabled.
 */
#include "shell/navigation/SwipePagesNestedTrigger.h"

#include <cmath>

#include "engine/core/GameObject.h"

namespace Tamvire::Game::Navigation {

void SwipePagesNestedTrigger::Awake() {
  // The search starts at the parent, so a container on this very object is not considered.
  if (engine::GameObject* parent = gameObject().parent()) _swipePages = parent->GetComponentInParent<SwipePages>();
  _scrollRect = GetComponent<engine::ScrollRect>();
}

void SwipePagesNestedTrigger::OnBeginDrag(engine::PointerEventData& eventData) {
  const float dx = std::fabs(eventData.delta.x);
  const float dy = std::fabs(eventData.delta.y);
  // A first move of (40, 10) is a swipe; (20, 5) is too short and (40, 45) is mostly vertical.
  _canSwipe = dx > dy && dx > kSwipeDistance;
  if (!_canSwipe) return;
  if (engine::ScrollRect* scroll = _scrollRect.Get()) scroll->enabled(false);
  if (SwipePages* pages = _swipePages.Get()) pages->OnBeginDrag(eventData);
}

void SwipePagesNestedTrigger::OnDrag(engine::PointerEventData& eventData) {
  if (!_canSwipe) return;
  if (SwipePages* pages = _swipePages.Get()) pages->OnDrag(eventData);
}

void SwipePagesNestedTrigger::OnEndDrag(engine::PointerEventData& eventData) {
  if (_canSwipe) {
    if (SwipePages* pages = _swipePages.Get()) pages->OnEndDrag(eventData);
  }
  _canSwipe = false;
  if (engine::ScrollRect* scroll = _scrollRect.Get()) scroll->enabled(true);
}

void SwipePagesNestedTrigger::OnDisable() {
  // Without a swipe under way this component has not switched the scroll view off, so its state is
  // left alone.
  if (!_canSwipe) return;
  _canSwipe = false;
  if (engine::ScrollRect* scroll = _scrollRect.Get()) scroll->enabled(true);
}

}  // namespace Tamvire::Game::Navigation
