/*
 * Decides at the start of a drag whether the outer scroll view gets it, and keeps the answer in
 * _canSwipe for the later steps and the end.
 */
#include "toolkit/widgets/ScrollNestedTrigger.h"

#include <cmath>

namespace Tamvire::Game::Views {

void ScrollNestedTrigger::Awake() {
  // The search starts at the parent, so a scroll view on this object itself is not taken for the
  // outer one.
  if (engine::GameObject* parent = gameObject().parent()) _scrollRect = parent->GetComponentInParent<engine::ScrollRect>();
}

void ScrollNestedTrigger::OnBeginDrag(engine::PointerEventData& eventData) {
  const engine::Vector2 first = eventData.delta;
  // A first delta of (3, -25) passes; (0, 20) does not, as the limit must be exceeded.
  _canSwipe = std::fabs(first.y) > std::fabs(first.x) && std::fabs(first.y) > kMinVerticalStart;
  if (!_canSwipe) return;
  if (engine::ScrollRect* outer = _scrollRect.Get()) outer->OnBeginDrag(eventData);
}

void ScrollNestedTrigger::OnDrag(engine::PointerEventData& eventData) {
  if (!_canSwipe) return;
  if (engine::ScrollRect* outer = _scrollRect.Get()) outer->OnDrag(eventData);
}

void ScrollNestedTrigger::OnEndDrag(engine::PointerEventData& eventData) {
  if (!_canSwipe) return;
  _canSwipe = false;
  if (engine::ScrollRect* outer = _scrollRect.Get()) outer->OnEndDrag(eventData);
}

}  // namespace Tamvire::Game::Views
