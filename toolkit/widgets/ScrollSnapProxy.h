#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/HorizontalScrollSnap.h"
#include "engine/ui/ScrollRect.h"

// Shares one drag between a page snapper and the scroll view on the
// snapper's object: start and end go to the view, then to the snapper; each
// drag step goes to the view and stops the snapper's settling, so it does not
// pull while the finger moves.
class ScrollSnapProxy : public engine::Component,
                        public engine::IBeginDragHandler,
                        public engine::IDragHandler,
                        public engine::IEndDragHandler {
 public:
  engine::Handle<engine::HorizontalScrollSnap> _scroll;

  void OnBeginDrag(engine::PointerEventData& eventData) override;
  void OnDrag(engine::PointerEventData& eventData) override;
  void OnEndDrag(engine::PointerEventData& eventData) override;

 protected:
  void Awake() override;

 private:
  engine::Handle<engine::ScrollRect> _scrollRect;
};
