/*
 * Drops a click when the helper is disabled or its handle gives no receiver.
 */
#include "toolkit/ui/PointerClickHelper.h"

namespace ZRTools::Helpers {

void PointerClickHelper::OnPointerClick(engine::PointerEventData* eventData) {
  if (!enabled_) return;
  if (engine::IPointerClickHandler* receiver = button.Get()) receiver->OnPointerClick(eventData);
}

}  // namespace ZRTools::Helpers
