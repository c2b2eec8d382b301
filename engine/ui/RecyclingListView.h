#pragma once

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Template.h"
#include "engine/ui/ScrollRect.h"

namespace engine {

// A long vertical list shown with a small fixed pool of row objects: rows
// are placed under the scroll view's content by index, and a row that comes
// into view is given its new index through the row callback (or the data
// source's SetCell). Sits next to a ScrollRect whose content is anchored to
// the top of its viewport.
class RecyclingListView : public Component {
 public:
  using RowCallback = std::function<void(GameObject& row, int index)>;

  // The template each pooled row is built from; changing it rebuilds the pool.
  const Template& rowTemplate() const { return template_; }
  void rowTemplate(Template value);
  float rowHeight() const { return rowHeight_; }
  void rowHeight(float value);
  float spacing() const { return spacing_; }
  void spacing(float value);

  int RowCount() const { return rowCount_; }
  void RowCount(int value);
  void ItemCallback(RowCallback callback) { callback_ = std::move(callback); }
  // The data-source form: the count and the cell filler, kept alive with `owner`.
  template <typename T>
  void DataSource(T* source) {
    Handle<T> owner(source);
    count_ = [owner] { return owner ? owner->GetItemCount() : 0; };
    callback_ = [owner](GameObject& cell, int index) {
      if (owner) owner->SetCell(cell, index);
    };
    Refresh();
  }

  // Re-reads the count (from a data source) and calls back every visible row.
  void Refresh();
  // No rows; the pool stays.
  void Clear();
  // Pixels the list is scrolled down from its top.
  float ScrollPosition() const;
  void ScrollPosition(float pixels);
  // Pixels of the row's top below the content's top.
  float RowTop(int index) const { return static_cast<float>(index) * (rowHeight_ + spacing_); }
  void ScrollToRow(int index) { ScrollPosition(RowTop(index)); }

  int poolSize() const { return static_cast<int>(pool_.size()); }
  // The row object showing `index`, when it is in view.
  GameObject* RowAt(int index) const;
  ScrollRect* scrollRect() const { return gameObject().GetComponent<ScrollRect>(); }

 protected:
  void Start() override;
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  struct Slot {
    Handle<GameObject> row;
    int index = -1;
  };

  // A row callback may ask for this many placements in a row before the rest waits for the next frame.
  static constexpr int kMaxPlacementRounds = 4;

  void EnsurePool();
  void RebuildPool();
  void DestroyPool();
  void UpdateContentSize();
  void ClampPosition();
  void Place(bool force);
  void PlaceOnce(bool force);
  float ViewHeight() const;

  Template template_;
  float rowHeight_ = 100;
  float spacing_ = 0;
  int rowCount_ = 0;
  RowCallback callback_;
  std::function<int()> count_;
  std::vector<Slot> pool_;
  float lastPosition_ = -1;
  float lastViewHeight_ = -1;
  bool placing_ = false;
  bool placeAgain_ = false;
  bool forceAgain_ = false;
  bool rebuildPending_ = false;
};

}  // namespace engine
