/*
 * Shows a long list through a small pool of row objects that are moved and refilled as the content
 * scrolls. Setters adjust the content's size and call Place, which guards against re-entry and
 * runs PlaceOnce until the row callback stops asking for changes. LateUpdate places again when the
 * scroll position or the view height differs from the last placement. While placing_ is set, pool_
 * must not change under the walk, so rebuilding and clearing it are put off until the walk is
 * over.
 */
#include "engine/ui/RecyclingListView.h"

#include <algorithm>
#include <cmath>

#include "engine/log/Log.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void RecyclingListView::rowTemplate(Template value) {
  template_ = std::move(value);
  RebuildPool();
  Place(true);
}

void RecyclingListView::rowHeight(float value) {
  // The floor of 1 keeps the row step above zero, which the divisions in EnsurePool and PlaceOnce
  // depend on.
  rowHeight_ = std::max(1.0f, value);
  // A row gets its height only when it is created, so existing rows cannot be kept.
  RebuildPool();
  UpdateContentSize();
  Place(true);
}

void RecyclingListView::spacing(float value) {
  spacing_ = std::max(0.0f, value);
  UpdateContentSize();
  Place(true);
}

void RecyclingListView::RowCount(int value) {
  rowCount_ = std::max(0, value);
  // The content is resized before clamping because ScrollPosition limits its argument by the
  // content's current height.
  UpdateContentSize();
  ClampPosition();
  Place(true);
}

void RecyclingListView::Refresh() {
  if (count_) rowCount_ = std::max(0, count_());
  UpdateContentSize();
  ClampPosition();
  Place(true);
}

void RecyclingListView::ClampPosition() {
  // A shorter list would otherwise show empty space until the view springs back.
  const float position = ScrollPosition();
  // Ten rows of 100 with spacing 10 end at 1090, so a view 300 high can scroll to 790 at most.
  const float limit = std::max(0.0f, RowTop(rowCount_) - spacing_ - ViewHeight());
  if (position > limit) ScrollPosition(limit);
}

void RecyclingListView::Clear() {
  // Without the count function, a later Refresh keeps the zero count instead of asking the source
  // again.
  count_ = nullptr;
  RowCount(0);
}

float RecyclingListView::ViewHeight() const {
  ScrollRect* scroll = scrollRect();
  RectTransform* view = scroll != nullptr ? scroll->viewRect() : nullptr;
  return view != nullptr ? view->rect().height : 0.0f;
}

float RecyclingListView::ScrollPosition() const {
  ScrollRect* scroll = scrollRect();
  RectTransform* content = scroll != nullptr ? scroll->content() : nullptr;
  return content != nullptr ? content->anchoredPosition().y : 0.0f;
}

void RecyclingListView::ScrollPosition(float pixels) {
  ScrollRect* scroll = scrollRect();
  RectTransform* content = scroll != nullptr ? scroll->content() : nullptr;
  if (content == nullptr) return;
  const float contentHeight = content->rect().height;
  const float limit = std::max(0.0f, contentHeight - ViewHeight());
  scroll->StopMovement();
  content->anchoredPosition({content->anchoredPosition().x, std::clamp(pixels, 0.0f, limit)});
  Place(false);
}

void RecyclingListView::UpdateContentSize() {
  ScrollRect* scroll = scrollRect();
  RectTransform* content = scroll != nullptr ? scroll->content() : nullptr;
  if (content == nullptr) return;
  // There is no gap after the last row. Zero rows are handled apart because the subtraction would
  // give a negative height.
  const float height = rowCount_ == 0 ? 0.0f : RowTop(rowCount_) - spacing_;
  content->SetSizeWithCurrentAnchors(Axis::Vertical, height);
}

void RecyclingListView::EnsurePool() {
  ScrollRect* scroll = scrollRect();
  RectTransform* content = scroll != nullptr ? scroll->content() : nullptr;
  if (content == nullptr || template_.empty()) return;
  // Enough rows to cover the view at any offset, plus one above and below.
  const int wanted = static_cast<int>(std::ceil(ViewHeight() / (rowHeight_ + spacing_))) + 2;
  std::erase_if(pool_, [](const Slot& s) { return !s.row; });
  while (static_cast<int>(pool_.size()) < wanted) {
    Handle<GameObject> row = Instantiate(template_, &content->gameObject());
    if (!row) return;
    auto* rect = row->GetComponent<RectTransform>();
    if (rect == nullptr) rect = row->AddComponent<RectTransform>();
    // Anchored to the content's top edge with the pivot at its own top, a row takes the content's
    // width, and an anchored y of -RowTop(index) puts its top in place.
    rect->anchorMin({0, 1});
    rect->anchorMax({1, 1});
    rect->pivot({0.5f, 1});
    rect->sizeDelta({0, rowHeight_});
    row->SetActive(false);
    pool_.push_back({row, -1});
  }
}

void RecyclingListView::RebuildPool() {
  // The placement under way walks the pool; it is rebuilt once that is over.
  if (placing_) {
    rebuildPending_ = true;
  } else {
    DestroyPool();
  }
}

void RecyclingListView::DestroyPool() {
  for (auto& slot : pool_) {
    if (GameObject* row = slot.row.Get()) Destroy(row);
  }
  pool_.clear();
}

void RecyclingListView::Place(bool force) {
  if (placing_) {
    // A row callback changed the list (its count, row height or template):
    // the placement runs again once the current one is over.
    placeAgain_ = true;
    forceAgain_ = forceAgain_ || force;
    return;
  }
  if (!isActiveAndEnabled()) return;
  placing_ = true;
  for (int round = 0;; ++round) {
    // Between rounds no slot pointers are held, so the pool can be replaced here.
    if (rebuildPending_) {
      rebuildPending_ = false;
      DestroyPool();
    }
    placeAgain_ = false;
    forceAgain_ = false;
    PlaceOnce(force);
    if (!placeAgain_ || !isActiveAndEnabled() || IsDestroyed()) break;
    if (round + 1 >= kMaxPlacementRounds) {
      Log::Warning("RecyclingListView '{}': the row callback keeps changing the list; placing again next frame",
                   gameObject().name());
      // LateUpdate compares the scroll position with this value, so the mismatch starts another
      // placement.
      lastPosition_ = -1;
      break;
    }
    force = forceAgain_;
  }
  // The loop can end with a rebuild still pending, for instance when a callback disabled the list
  // after changing the template.
  if (rebuildPending_) {
    rebuildPending_ = false;
    DestroyPool();
  }
  placing_ = false;
  if (IsDestroyed()) pool_.clear();
}

void RecyclingListView::PlaceOnce(bool force) {
  EnsurePool();
  // A callback may replace itself while it runs.
  const RowCallback callback = callback_;
  const float position = ScrollPosition();
  const float viewHeight = ViewHeight();
  const float step = rowHeight_ + spacing_;
  // At position 250 with step 110, first is 1; a pool of 5 covers rows 1 to 5, while a view of 300
  // shows rows 2 to 4. The maximum keeps it at 0 near the top.
  const int first = std::max(0, static_cast<int>(std::floor(position / step)) - 1);
  const int count = static_cast<int>(pool_.size());
  lastPosition_ = position;
  lastViewHeight_ = viewHeight;
  // Rows keep their index while it stays in range; the others take the indices that came into view.
  std::vector<bool> shown(static_cast<std::size_t>(count), false);
  // These pointers stay valid through the callbacks because a nested Place returns early and
  // RebuildPool only sets a flag.
  std::vector<Slot*> free;
  for (auto& slot : pool_) {
    const int offset = slot.index - first;
    if (slot.index >= 0 && slot.index < rowCount_ && offset >= 0 && offset < count &&
        !shown[static_cast<std::size_t>(offset)]) {
      shown[static_cast<std::size_t>(offset)] = true;
      // A row that keeps its index already has its content, so it is called back only on a forced
      // placement.
      if (force && callback && slot.row) callback(*slot.row, slot.index);
    } else {
      free.push_back(&slot);
    }
  }
  std::size_t next = 0;
  for (int offset = 0; offset < count; ++offset) {
    if (shown[static_cast<std::size_t>(offset)]) continue;
    const int index = first + offset;
    // Indices rise with the offset, so once one is past the end the rest are too.
    if (index >= rowCount_ || next >= free.size()) break;
    Slot& slot = *free[next++];
    slot.index = index;
    if (GameObject* row = slot.row.Get()) {
      row->SetActive(true);
      row->GetComponent<RectTransform>()->anchoredPosition({0, -RowTop(index)});
      if (callback) callback(*row, index);
    }
  }
  // Slots left over get index -1, so a later placement sees them as free.
  for (; next < free.size(); ++next) {
    free[next]->index = -1;
    if (GameObject* row = free[next]->row.Get()) row->SetActive(false);
  }
}

GameObject* RecyclingListView::RowAt(int index) const {
  for (const auto& slot : pool_) {
    if (slot.index == index) return slot.row.Get();
  }
  return nullptr;
}

void RecyclingListView::Start() {
  UpdateContentSize();
  Place(true);
}

void RecyclingListView::LateUpdate() {
  if (ScrollPosition() != lastPosition_ || ViewHeight() != lastViewHeight_) Place(false);
}

void RecyclingListView::OnDestroy() {
  // A row callback may destroy the list while the placement walks the pool; the pool goes after it.
  if (!placing_) pool_.clear();
}

}  // namespace engine
