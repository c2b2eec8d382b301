#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/ScrollRect.h"

namespace Tamvire::Game::Views {

// Passes vertical drags of a nested element (a horizontal strip inside a
// vertical list) to the scroll view around it. A drag whose first movement
// is mostly vertical and longer than kMinVerticalStart goes to the outer
// view from start to end; any other drag stays with the nested element.
class ScrollNestedTrigger : public engine::Component,
                            public engine::IBeginDragHandler,
                            public engine::IDragHandler,
                            public engine::IEndDragHandler {
 public:
  static constexpr float kMinVerticalStart = 20;

  void OnBeginDrag(engine::PointerEventData& eventData) override;
  void OnDrag(engine::PointerEventData& eventData) override;
  void OnEndDrag(engine::PointerEventData& eventData) override;

 protected:
  void Awake() override;

 private:
  engine::Handle<engine::ScrollRect> _scrollRect;
  bool _canSwipe = false;
};

}  // namespace Tamvire::Game::Views
