/*
 * Moves a scroll view between pages in two ways. SelectedPage, NextPage and PrevPage jump by
 * setting the normalised position, while a drag ends in OnEndDrag, which picks a page and leaves
 * Update to ease the content there. RebuildPositions supplies the recorded positions that the drag
 * path compares, and snapToClosest tells Update whether a snap is running.
 */
#include "toolkit/widgets/PageSnapScroller.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/ui/RectMask2D.h"

void PageSnapScroller::Start() { EnsureStarted(); }

// Callers that need the recorded pages come through here, so they also work before Start has run.
// The flag is set first because RebuildPositions raises OnScrollSnapComplete, and a listener that
// selects a page would otherwise start a second rebuild.
void PageSnapScroller::EnsureStarted() {
  if (started_) return;
  started_ = true;
  if (auto* mask = GetComponent<engine::RectMask2D>()) mask->enabled(true);
  if (!scrollRect) scrollRect = GetComponent<engine::ScrollRect>();
  if (!content && scrollRect) content = scrollRect->content();
  RebuildPositions();
}

float PageSnapScroller::AxisOf(engine::Vector3 v) const {
  return orientation == SnapScrollerOrientation::Horizontal ? v.x : v.y;
}

void PageSnapScroller::SetNormalizedPosition(float value) {
  if (engine::ScrollRect* scroll = scrollRect.Get()) {
    scroll->SetNormalizedPosition(value, orientation == SnapScrollerOrientation::Horizontal ? 0 : 1);
  }
}

// The bound is the number of images found, which can differ from childCount, so a valid page may
// still have no target.
engine::GameObject* PageSnapScroller::TargetOf(int page) const {
  if (page < 0 || page >= static_cast<int>(children.size())) return nullptr;
  engine::Image* image = children[static_cast<std::size_t>(page)].Get();
  return image != nullptr ? &image->gameObject() : nullptr;
}

void PageSnapScroller::RebuildPositions() {
  engine::RectTransform* pages = content.Get();
  positions.clear();
  children.clear();
  childCount = pages != nullptr ? pages->gameObject().childCount() : 0;
  if (pages != nullptr) {
    for (engine::Image* image : pages->gameObject().GetComponentsInChildren<engine::Image>()) {
      children.emplace_back(image);
    }
  }
  // With fewer than two pages there is nothing to scroll between: the one
  // page is where the content stands.
  if (childCount == 1) positions.push_back(pages->transform().localPosition());
  // Positions are measured by really moving the content: five pages put the view at 0, 0.25, 0.5,
  // 0.75 and 1, and the content's local position is read at each stop. The view is then sent back
  // to the start.
  if (childCount > 1) {
    for (int i = 0; i < childCount; ++i) {
      SetNormalizedPosition(static_cast<float>(i) / static_cast<float>(childCount - 1));
      positions.push_back(pages->transform().localPosition());
    }
  }
  _selectedTarget = TargetOf(0);
  if (childCount > 1) SetNormalizedPosition(0);
  OnScrollSnapComplete.Invoke();
}

void PageSnapScroller::SelectedPage(int value) {
  EnsureStarted();
  // With three pages, 7 becomes 2 and -1 becomes 0. The inner max keeps the upper bound at 0 when
  // there are no pages, as clamp needs a range that isn't reversed.
  _selectedPage = std::clamp(value, 0, std::max(0, childCount - 1));
  _selectedTarget = TargetOf(_selectedPage);
  ScrollValueChange();
}

void PageSnapScroller::ScrollValueChange() {
  EnsureStarted();
  if (childCount > 1) {
    SetNormalizedPosition(static_cast<float>(_selectedPage) / static_cast<float>(childCount - 1));
  }
  OnScrollSnapComplete.Invoke();
}

void PageSnapScroller::NextPage() {
  // Ends a running snap, or Update would pull the content back to snapPosition after the jump.
  snapToClosest = false;
  SelectedPage(_selectedPage + 1);
}

void PageSnapScroller::PrevPage() {
  snapToClosest = false;
  SelectedPage(_selectedPage - 1);
}

void PageSnapScroller::OnBeginDrag(engine::PointerEventData&) { snapToClosest = false; }

void PageSnapScroller::OnDrag(engine::PointerEventData&) {
  snapToClosest = false;
  // The last drag event leaves the position from which OnEndDrag measures.
  if (engine::RectTransform* pages = content.Get()) startPosition = pages->transform().localPosition();
}

// Compares distances along the scroll axis only. With pages recorded at x 0, -400 and -800 and the
// content let go at -250, the distances are 250, 150 and 550, so page 1 is chosen.
void PageSnapScroller::OnEndDrag(engine::PointerEventData&) {
  EnsureStarted();
  if (positions.empty()) return;
  int nearest = 0;
  float best = std::fabs(AxisOf(positions[0]) - AxisOf(startPosition));
  for (int i = 1; i < static_cast<int>(positions.size()); ++i) {
    const float distance = std::fabs(AxisOf(positions[static_cast<std::size_t>(i)]) - AxisOf(startPosition));
    if (distance < best) {
      best = distance;
      nearest = i;
    }
  }
  _selectedPage = nearest;
  _selectedTarget = TargetOf(nearest);
  snapPosition = positions[static_cast<std::size_t>(nearest)];
  snapToClosest = true;
}

void PageSnapScroller::Update() {
  engine::RectTransform* pages = content.Get();
  if (!snapToClosest || pages == nullptr) return;
  // The view's own coasting would carry the content past the page.
  if (engine::ScrollRect* scroll = scrollRect.Get()) scroll->StopMovement();
  // A step factor above 1 would overshoot and, at long frames, diverge.
  const float factor = std::min(1.0f, engine::Time::deltaTime() * snapSpeed);
  const engine::Vector3 at = pages->transform().localPosition();
  // At the default speed of 50, a frame of 0.01 s covers half of the remaining way; from 0.02 s
  // upwards the factor is 1 and the content lands in one step.
  const engine::Vector3 next = at + (snapPosition - at) * factor;
  pages->transform().localPosition(next);
  if (std::fabs(AxisOf(snapPosition) - AxisOf(next)) <= snapThreshoold) {
    // Cleared before the event is raised, so a snap is reported once.
    snapToClosest = false;
    OnScrollSnapComplete.Invoke();
  }
}
