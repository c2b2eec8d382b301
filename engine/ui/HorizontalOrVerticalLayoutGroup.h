#pragma once

#include "engine/ui/LayoutGroup.h"

namespace engine {

// Lays children out in a row or a column. Along the main axis children get
// a size between their minimum and preferred sizes (by how much room there
// is) plus a share of the leftover room by their flexible sizes; across it
// they get the room available, clamped to their sizes. Sizes are set only on
// the axes whose childControl flag is on; childForceExpand makes every child
// flexible (at least 1) on that axis.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
 public:
  float spacing() const { return spacing_; }
  void spacing(float value) { Set(spacing_, value); }
  bool childControlWidth() const { return controlWidth_; }
  void childControlWidth(bool value) { Set(controlWidth_, value); }
  bool childControlHeight() const { return controlHeight_; }
  void childControlHeight(bool value) { Set(controlHeight_, value); }
  bool childForceExpandWidth() const { return expandWidth_; }
  void childForceExpandWidth(bool value) { Set(expandWidth_, value); }
  bool childForceExpandHeight() const { return expandHeight_; }
  void childForceExpandHeight(bool value) { Set(expandHeight_, value); }

 protected:
  explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}

  void CalcAlongAxis(int axis);
  void SetChildrenAlongAxis(int axis);

 public:
  void CalculateLayoutInputHorizontal() override;
  void CalculateLayoutInputVertical() override;
  void SetLayoutHorizontal() override { SetChildrenAlongAxis(0); }
  void SetLayoutVertical() override { SetChildrenAlongAxis(1); }

 private:
  void GetChildSizes(const RectTransform& child, int axis, bool control, bool expand, float& min,
                     float& preferred, float& flexible) const;

  bool vertical_;
  float spacing_ = 0;
  bool controlWidth_ = true;
  bool controlHeight_ = true;
  bool expandWidth_ = true;
  bool expandHeight_ = true;
};

class HorizontalLayoutGroup final : public HorizontalOrVerticalLayoutGroup {
 public:
  HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
};

class VerticalLayoutGroup final : public HorizontalOrVerticalLayoutGroup {
 public:
  VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
};

}  // namespace engine
