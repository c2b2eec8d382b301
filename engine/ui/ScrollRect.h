/*
 * Declares the scrolling component, its settings and the state it carries between frames. Most
 * setters only store a value, which takes effect at the next input event or LateUpdate; the
 * scrollbar setters also move listeners from the old bar to the new one. Subclasses can refuse
 * pointer input or adjust positions through the two virtual hooks, while the cached bounds stay
 * the common basis for reading and moving the content.
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/events/ListenerEvent.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Scrollbar.h"

namespace engine {

// A content rectangle moved inside a viewport by drag, scroll wheel, inertia
// and elastic edges, with optional scrollbars and a value-changed event
// (docs/engine-ui.md gives the mechanics). It moves in LateUpdate on unscaled
// time. Children that take drags themselves may forward them to the Begin/
// Drag/EndDrag handlers here.
class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler,
                   public ILayoutCompleteHandler {
 public:
  // Unrestricted content has no edges, so CalculateOffset returns zero. Elastic content may be
  // pulled past an edge and springs back; clamped content is corrected within the same step.
  enum class MovementType { Unrestricted = 0, Elastic = 1, Clamped = 2 };
  // Permanent ties a bar to its axis switch. Both automatic modes show it only when the content
  // overflows, and the last one also resizes the viewport to make room.
  enum class ScrollbarVisibility { Permanent = 0, AutoHide = 1, AutoHideAndExpandViewport = 2 };
  // A box in the view's local space. Equality is exact, which is how LateUpdate notices even
  // slight changes of size or place.
  struct Bounds {
    Vector2 center;
    Vector2 size;
    Vector2 min() const { return center - size * 0.5f; }
    Vector2 max() const { return center + size * 0.5f; }
    friend bool operator==(const Bounds&, const Bounds&) = default;
  };
  using ScrollRectEvent = ListenerEvent<Vector2>;

  RectTransform* content() const { return content_.Get(); }
  // Does not refresh the bounds; they describe the old content until the next UpdateBounds.
  void content(RectTransform* value) { content_ = value; }
  bool horizontal() const { return horizontal_; }
  // Limits drag, wheel and glide. Setting a normalized position still moves a disabled axis.
  void horizontal(bool value) { horizontal_ = value; }
  bool vertical() const { return vertical_; }
  void vertical(bool value) { vertical_ = value; }
  MovementType movementType() const { return movementType_; }
  void movementType(MovementType value) { movementType_ = value; }
  float elasticity() const { return elasticity_; }
  // The smooth time of the spring in seconds: smaller values return the content to its edge
  // faster.
  void elasticity(float value) { elasticity_ = value; }
  bool inertia() const { return inertia_; }
  void inertia(bool value) { inertia_ = value; }
  float decelerationRate() const { return decelerationRate_; }
  // The share of glide speed left after one second. 1 never slows down, and 0 stops the glide in
  // the next frame.
  void decelerationRate(float value) { decelerationRate_ = value; }
  float scrollSensitivity() const { return scrollSensitivity_; }
  void scrollSensitivity(float value) { scrollSensitivity_ = value; }
  RectTransform* viewport() const { return viewport_.Get(); }
  void viewport(RectTransform* value) { viewport_ = value; }
  Scrollbar* horizontalScrollbar() const { return hBar_.Get(); }
  void horizontalScrollbar(Scrollbar* value);
  Scrollbar* verticalScrollbar() const { return vBar_.Get(); }
  void verticalScrollbar(Scrollbar* value);
  ScrollbarVisibility horizontalScrollbarVisibility() const { return hVisibility_; }
  void horizontalScrollbarVisibility(ScrollbarVisibility value) { hVisibility_ = value; }
  ScrollbarVisibility verticalScrollbarVisibility() const { return vVisibility_; }
  void verticalScrollbarVisibility(ScrollbarVisibility value) { vVisibility_ = value; }
  float horizontalScrollbarSpacing() const { return hSpacing_; }
  // Added to the bar's thickness in the expanding mode only; the other modes ignore it.
  void horizontalScrollbarSpacing(float value) { hSpacing_ = value; }
  float verticalScrollbarSpacing() const { return vSpacing_; }
  void verticalScrollbarSpacing(float value) { vSpacing_ = value; }
  ScrollRectEvent& onValueChanged() { return onValueChanged_; }
  // Off: pointer drags are ignored (wheel and code still move the content).
  bool dragEnabled() const { return dragEnabled_; }
  void dragEnabled(bool value) { dragEnabled_ = value; }

  Vector2 velocity() const { return velocity_; }
  // In content units per second. A value set during a drag is soon blended away by the measured
  // speed if inertia is on.
  void velocity(Vector2 value) { velocity_ = value; }
  bool isDragging() const { return dragging_; }
  RectTransform* viewRect() const;

  // Each half refreshes the bounds itself, so the result is current even between frames.
  Vector2 normalizedPosition() const {
    return {horizontalNormalizedPosition(), verticalNormalizedPosition()};
  }
  void normalizedPosition(Vector2 value);
  float horizontalNormalizedPosition() const;
  void horizontalNormalizedPosition(float value) { SetNormalizedPosition(value, 0); }
  float verticalNormalizedPosition() const;
  void verticalNormalizedPosition(float value) { SetNormalizedPosition(value, 1); }
  // This and the vertical twin have names without overloads, so their addresses can be given to a
  // scrollbar's event without a cast.
  void SetHorizontalNormalizedPosition(float value) { SetNormalizedPosition(value, 0); }
  void SetVerticalNormalizedPosition(float value) { SetNormalizedPosition(value, 1); }
  void SetNormalizedPosition(float value, int axis);
  // Ends a glide but not a drag, and elastic content past its edge still springs back.
  void StopMovement() { velocity_ = {0, 0}; }

  void OnInitializePotentialDrag(PointerEventData& eventData) override;
  void OnBeginDrag(PointerEventData& eventData) override;
  void OnDrag(PointerEventData& eventData) override;
  void OnEndDrag(PointerEventData& eventData) override;
  void OnScroll(PointerEventData& eventData) override;
  void LayoutComplete() override;

  // The correction that would bring the content back inside its edges after a shift of `delta`.
  Vector2 CalculateOffset(Vector2 delta) const;
  // As of the last UpdateBounds; unlike the normalized getters, this does not measure again.
  const Bounds& viewBounds() const { return viewBounds_; }
  const Bounds& contentBounds() const { return contentBounds_; }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

  // The one place content positions go through (wheel, drag, inertia, springs).
  virtual void SetContentAnchoredPosition(Vector2 position);
  // Whether pointer input (press, drag, wheel) is taken; subclasses may lock it.
  virtual bool AcceptsPointerInput() const { return true; }

  // Call this after moving the content by other means and before using CalculateOffset or the
  // cached bounds.
  void UpdateBounds() const;
  void EnsureLayoutHasRebuilt() const;

 private:
  void UpdateScrollbars(Vector2 offset);
  void UpdateScrollbarVisibility();
  void UpdatePrevData();
  Bounds GetContentBounds() const;

  // Content, viewport and bars are held through handles that can yield null, so each use fetches
  // the pointer and checks it or relies on a check just made.
  Handle<RectTransform> content_;
  bool horizontal_ = true;
  bool vertical_ = true;
  MovementType movementType_ = MovementType::Elastic;
  float elasticity_ = 0.1f;
  bool inertia_ = true;
  float decelerationRate_ = 0.135f;
  float scrollSensitivity_ = 1.0f;
  Handle<RectTransform> viewport_;
  Handle<Scrollbar> hBar_;
  Handle<Scrollbar> vBar_;
  ScrollbarVisibility hVisibility_ = ScrollbarVisibility::Permanent;
  ScrollbarVisibility vVisibility_ = ScrollbarVisibility::Permanent;
  float hSpacing_ = 0;
  float vSpacing_ = 0;
  ScrollRectEvent onValueChanged_;
  bool dragEnabled_ = true;

  // Pointer in view coordinates and content position, both taken when the drag began. They mean
  // something only while dragging_ is true.
  Vector2 pointerStartLocalCursor_;
  Vector2 contentStartPosition_;
  // Mutable because const getters refresh them through UpdateBounds.
  mutable Bounds viewBounds_;
  mutable Bounds contentBounds_;
  // What the last change report or layout pass saw; LateUpdate compares against these and
  // prevPosition_.
  Bounds prevViewBounds_;
  Bounds prevContentBounds_;
  Vector2 velocity_;
  bool dragging_ = false;
  // Also the base for drag velocity, so overwriting it before LateUpdate has measured would make
  // the drag look slower.
  Vector2 prevPosition_;
  // Set by LayoutComplete and cleared on disable; while false, scrolling code runs the layout
  // before it measures.
  mutable bool hasRebuiltLayout_ = false;
};

}  // namespace engine
