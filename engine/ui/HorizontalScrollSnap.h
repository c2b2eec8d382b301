#pragma once

#include "engine/core/Component.h"
#include "engine/events/ListenerEvent.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/ScrollRect.h"

namespace engine {

// Makes a horizontal ScrollRect on the same object settle on whole pages: the
// pages are the content's active children. When a drag ends the view moves
// to the nearest page, or to the next one in the flick's direction when the
// flick was fast; it eases there on unscaled time and raises onSettled.
class HorizontalScrollSnap : public Component, public IBeginDragHandler, public IEndDragHandler {
 public:
  using PageEvent = ListenerEvent<int>;

  int CurrentPage() const { return currentPage_; }
  int PageCount() const;
  // Starts moving to the page (clamped); `instant` puts it there at once.
  void GoToScreen(int page, bool instant = false);
  void NextScreen() { GoToScreen(currentPage_ + 1); }
  void PreviousScreen() { GoToScreen(currentPage_ - 1); }
  // True while the view is easing onto a page (the settle flag).
  bool isSettling() const { return settling_; }
  // Ends the easing where the view stands, for drivers that share one drag with the view.
  void StopSettling() { settling_ = false; }
  float snapSpeed() const { return snapSpeed_; }
  void snapSpeed(float value) { snapSpeed_ = value; }
  // Horizontal speed, in pixels per second, above which a drag counts as a flick.
  float flickSpeed() const { return flickSpeed_; }
  void flickSpeed(float value) { flickSpeed_ = value; }
  // Raised when the chosen page changes, and when the view has settled on it.
  PageEvent& onPageChanged() { return onPageChanged_; }
  PageEvent& onSettled() { return onSettled_; }

  void OnBeginDrag(PointerEventData& eventData) override;
  void OnEndDrag(PointerEventData& eventData) override;

 protected:
  void LateUpdate() override;

 private:
  ScrollRect* scroll() const { return gameObject().GetComponent<ScrollRect>(); }
  // The content position that centres the page in the view.
  float PagePosition(int page) const;
  int NearestPage() const;

  int currentPage_ = 0;
  bool settling_ = false;
  bool dragging_ = false;
  float snapSpeed_ = 10;
  float flickSpeed_ = 500;
  PageEvent onPageChanged_;
  PageEvent onSettled_;
};

}  // namespace engine
