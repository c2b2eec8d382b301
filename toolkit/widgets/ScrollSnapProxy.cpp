/*
 * Relays each drag callback to two receivers, each checked on its own, so one still gets its calls
 * when the other is missing.
 */
#include "toolkit/widgets/ScrollSnapProxy.h"

void ScrollSnapProxy::Awake() {
  // _scroll must be set before this runs: the view is looked up only here, so a snapper assigned
  // later would work without it.
  if (engine::HorizontalScrollSnap* snap = _scroll.Get()) _scrollRect = snap->GetComponent<engine::ScrollRect>();
}

void ScrollSnapProxy::OnBeginDrag(engine::PointerEventData& eventData) {
  if (engine::ScrollRect* view = _scrollRect.Get()) view->OnBeginDrag(eventData);
  if (engine::HorizontalScrollSnap* snap = _scroll.Get()) snap->OnBeginDrag(eventData);
}

void ScrollSnapProxy::OnDrag(engine::PointerEventData& eventData) {
  if (engine::ScrollRect* view = _scrollRect.Get()) view->OnDrag(eventData);
  if (engine::HorizontalScrollSnap* snap = _scroll.Get()) snap->StopSettling();
}

void ScrollSnapProxy::OnEndDrag(engine::PointerEventData& eventData) {
  if (engine::ScrollRect* view = _scrollRect.Get()) view->OnEndDrag(eventData);
  if (engine::HorizontalScrollSnap* snap = _scroll.Get()) snap->OnEndDrag(eventData);
}
