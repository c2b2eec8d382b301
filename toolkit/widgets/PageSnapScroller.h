#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/events/ListenerEvent.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"

enum class SnapScrollerOrientation { Vertical = 0, Horizontal = 1 };

// Lets the standard scroll view of its object settle on whole pages (the
// content's direct children). On release the page whose recorded position
// lies nearest along the axis wins (an earlier page on ties); the content
// then eases there. Each page stands for the image of the same index among
// the active images on and under the content, the content's own first.
// Pages added later need RebuildPositions().
class PageSnapScroller : public engine::Component,
                         public engine::IBeginDragHandler,
                         public engine::IDragHandler,
                         public engine::IEndDragHandler {
 public:
  // Raised when a page has been reached or chosen.
  engine::ListenerEvent<> OnScrollSnapComplete;
  float snapSpeed = 50;
  float snapThreshoold = 0.01f;
  SnapScrollerOrientation orientation = SnapScrollerOrientation::Horizontal;
  engine::Handle<engine::ScrollRect> scrollRect;
  engine::Handle<engine::RectTransform> content;
  bool snapToClosest = false;
  std::vector<engine::Vector3> positions;
  int childCount = 0;
  engine::Vector3 startPosition;
  engine::Vector3 snapPosition;

  int SelectedPage() const { return _selectedPage; }
  void SelectedPage(int value);
  engine::GameObject* SelectedTarget() const { return _selectedTarget.Get(); }
  int MaxPages() const { return childCount - 1; }
  void NextPage();
  void PrevPage();
  void RebuildPositions();

  void OnBeginDrag(engine::PointerEventData& eventData) override;
  void OnDrag(engine::PointerEventData& eventData) override;
  void OnEndDrag(engine::PointerEventData& eventData) override;

 protected:
  void Start() override;
  void Update() override;

 private:
  void EnsureStarted();
  void ScrollValueChange();
  // The scroll view's normalised position along the orientation.
  void SetNormalizedPosition(float value);
  float AxisOf(engine::Vector3 v) const;
  engine::GameObject* TargetOf(int page) const;

  int _selectedPage = 0;
  engine::Handle<engine::GameObject> _selectedTarget;
  std::vector<engine::Handle<engine::Image>> children;
  bool started_ = false;
};
