/*
 * Sets the content's local y to 0 from both Awake and OnEnable, leaving x and z alone.
 */
#include "toolkit/widgets/ScrollSetStart.h"

void ScrollSetStart::ResetToTop() {
  // An assigned transContent wins; otherwise the scroll view's content is looked up and kept for
  // the next call.
  if (!transContent) {
    if (RivalsScrollRect* scroll = _scroll.Get(); scroll != nullptr && scroll->content() != nullptr) {
      transContent = &scroll->content()->gameObject();
    }
  }
  engine::GameObject* target = transContent.Get();
  if (target == nullptr) return;
  engine::Vector3 local = target->localPosition();
  local.y = 0;
  target->localPosition(local);
}

void ScrollSetStart::Awake() { ResetToTop(); }

void ScrollSetStart::OnEnable() {
  ResetToTop();
  gameObject().RemoveComponent(this);
}
