#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/ScrollRect.h"
#include "shell/navigation/SwipePages.h"

namespace Tamvire::Game::Navigation {

// Sits on a scroll view inside a page of the swipe container and keeps a
// sideways gesture from scrolling it. A drag whose first move is mostly
// sideways and longer than kSwipeDistance is a swipe: the scroll view is
// switched off for that drag and the container gets the drag events;
// any other drag scrolls as usual.
class SwipePagesNestedTrigger : public engine::Component,
                                public engine::IBeginDragHandler,
                                public engine::IDragHandler,
                                public engine::IEndDragHandler {
 public:
  // Screen units.
  static constexpr float kSwipeDistance = 30;

  SwipePages* swipePages() const { return _swipePages.Get(); }
  engine::ScrollRect* scrollRect() const { return _scrollRect.Get(); }
  // Whether the drag under way was taken as a swipe.
  bool CanSwipe() const { return _canSwipe; }

  void OnBeginDrag(engine::PointerEventData& eventData) override;
  void OnDrag(engine::PointerEventData& eventData) override;
  void OnEndDrag(engine::PointerEventData& eventData) override;

 protected:
  void Awake() override;
  // A drag cut short (its object hidden or destroyed) gets no end; the
  // scroll view is switched on again here so it never stays off.
  void OnDisable() override;

 private:
  engine::Handle<SwipePages> _swipePages;
  engine::Handle<engine::ScrollRect> _scrollRect;
  bool _canSwipe = false;
};

}  // namespace Tamvire::Game::Navigation
