#pragma once

#include "engine/core/Component.h"
#include "engine/events/ListenerEvent.h"
#include "engine/ui/EventHandlers.h"

namespace ZRTools::UIComponents {

// Raises OnClick on every pointer click of its object; its listeners go when
// it is destroyed.
class UIClickBehaviour : public engine::Component, public engine::IPointerClickHandler {
 public:
  engine::ListenerEvent<> OnClick;

  void OnPointerClick(engine::PointerEventData*) override { OnClick.Invoke(); }

 protected:
  void OnDestroy() override { OnClick.RemoveAllListeners(); }
};

}  // namespace ZRTools::UIComponents
