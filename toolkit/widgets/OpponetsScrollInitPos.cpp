/*
 * Runs a one-off sizing of a list as a coroutine, because its steps must fall at the ends of two
 * different frames.
 */
#include "toolkit/widgets/OpponetsScrollInitPos.h"

void OpponetsScrollInitPos::Start() { StartCoroutine(FitOnce()); }

engine::Coroutine OpponetsScrollInitPos::FitOnce() {
  co_await engine::WaitForEndOfFrame();
  if (engine::LayoutElement* element = _layoutElement.Get()) element->ignoreLayout(true);
  co_await engine::WaitForEndOfFrame();
  engine::RectTransform* list = scrollThis.Get();
  engine::RectTransform* container = _containerScroll.Get();
  if (list != nullptr && container != nullptr) {
    // A container 600 high and a list anchored at y -50 give 550.
    list->sizeDelta({list->sizeDelta().x, container->rect().height + list->anchoredPosition().y});
  }
  enabled(false);
  gameObject().RemoveComponent(this);
}
