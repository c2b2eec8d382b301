#pragma once

#include "engine/events/ListenerEvent.h"
#include "engine/ui/Selectable.h"

namespace engine {

// A clickable control. onClick's listeners run in the order added; a click
// raised by code (OnPointerClick(nullptr)) is told apart from a pointer click
// by lastClickFromPointer().
class Button : public Selectable, public IPointerClickHandler, public ISubmitHandler {
 public:
  using ButtonClickedEvent = ListenerEvent<>;

  ButtonClickedEvent& onClick() { return onClick_; }
  // Whether the latest click came from a pointer (false when raised by code).
  bool lastClickFromPointer() const { return lastFromPointer_; }

  void OnPointerClick(PointerEventData* eventData) override;
  void OnSubmit(BaseEventData& eventData) override;

 private:
  ButtonClickedEvent onClick_;
  bool lastFromPointer_ = false;
};

}  // namespace engine
