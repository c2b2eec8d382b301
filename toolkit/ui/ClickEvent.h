#pragma once

#include "engine/core/Component.h"
#include "engine/events/ListenerEvent.h"
#include "engine/ui/EventHandlers.h"

namespace ZRTools::Helpers {

// Raises clickCallback on every pointer click of its object.
class ClickEvent : public engine::Component, public engine::IPointerClickHandler {
 public:
  engine::ListenerEvent<> clickCallback;

  void OnPointerClick(engine::PointerEventData*) override { clickCallback.Invoke(); }
};

}  // namespace ZRTools::Helpers
