/*
 * Arranges children in equal cells, filled row by row. The column count comes from a fixed column
 * count, from a fixed row count, or from how many cells fit the width. The horizontal and vertical
 * passes report the sizes the grid asks for, and the final pass places the children on both axes.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Division rounded up, for a not negative and b positive: 7 children in 3 columns need 3 rows.
int CeilDiv(int a, int b) { return (a + b - 1) / b; }

}  // namespace

int GridLayoutGroup::FlexibleColumns(float width, int count) const {
  const float step = cellSize_.x + spacing_.x;
  if (!(step > 0)) return 1;
  // One spacing is added because n columns have only n - 1 gaps: width 320, cells of 100 and
  // spacing 10 without padding give 330 / 110 = 3 columns. The small addition keeps rounding
  // errors from losing a column that just fits.
  const float fit = std::floor((width - static_cast<float>(padding().horizontal()) + spacing_.x + 0.001f) / step);
  // Compared before the conversion, which is undefined for values out of the int range.
  if (!(fit >= 1)) return 1;
  return static_cast<int>(std::min(fit, static_cast<float>(std::max(count, 1))));
}

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
  LayoutGroup::CalculateLayoutInputHorizontal();
  const int count = static_cast<int>(rectChildren().size());
  int minColumns = 0;
  int preferredColumns = 0;
  if (constraint_ == Constraint::FixedColumnCount) {
    minColumns = preferredColumns = constraintCount_;
  } else if (constraint_ == Constraint::FixedRowCount) {
    minColumns = preferredColumns = CeilDiv(count, constraintCount_);
  } else {
    minColumns = 1;
    // Prefers a roughly square grid: 10 children ask for 4 columns.
    preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
  }
  const float pad = static_cast<float>(padding().horizontal());
  SetLayoutInputForAxis(pad + (cellSize_.x + spacing_.x) * static_cast<float>(minColumns) - spacing_.x,
                        pad + (cellSize_.x + spacing_.x) * static_cast<float>(preferredColumns) - spacing_.x,
                        -1, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
  const int count = static_cast<int>(rectChildren().size());
  int rows = 0;
  if (constraint_ == Constraint::FixedColumnCount) {
    rows = CeilDiv(count, constraintCount_);
  } else if (constraint_ == Constraint::FixedRowCount) {
    rows = constraintCount_;
  } else {
    // Depends on the current width, so the width must be settled before this pass runs.
    rows = CeilDiv(count, FlexibleColumns(rectTransform().rect().width, count));
  }
  const float height = static_cast<float>(padding().vertical()) +
                       (cellSize_.y + spacing_.y) * static_cast<float>(rows) - spacing_.y;
  SetLayoutInputForAxis(height, height, -1, 1);
}

void GridLayoutGroup::SetLayoutVertical() {
  const auto& children = rectChildren();
  const int count = static_cast<int>(children.size());
  if (count == 0) return;
  const Rect own = rectTransform().rect();
  int columns = 1;
  if (constraint_ == Constraint::FixedColumnCount) {
    columns = constraintCount_;
  } else if (constraint_ == Constraint::FixedRowCount) {
    columns = CeilDiv(count, constraintCount_);
  } else {
    columns = FlexibleColumns(own.width, count);
  }
  // Columns without a child are left out, so the offsets align the cells in use: 2 children in a
  // grid of 5 columns are aligned as a block 2 wide.
  const int usedColumns = std::clamp(columns, 1, count);
  const int usedRows = CeilDiv(count, usedColumns);
  const float requiredX =
      static_cast<float>(usedColumns) * cellSize_.x + static_cast<float>(usedColumns - 1) * spacing_.x;
  const float requiredY =
      static_cast<float>(usedRows) * cellSize_.y + static_cast<float>(usedRows - 1) * spacing_.y;
  const float startX = GetStartOffset(0, requiredX);
  const float startY = GetStartOffset(1, requiredY);
  for (int i = 0; i < count; ++i) {
    // With 3 columns, child 7 lands in column 1 of row 2, both counted from 0.
    const int column = i % usedColumns;
    const int row = i / usedColumns;
    SetChildAlongAxis(*children[static_cast<std::size_t>(i)], 0,
                      startX + (cellSize_.x + spacing_.x) * static_cast<float>(column), cellSize_.x);
    SetChildAlongAxis(*children[static_cast<std::size_t>(i)], 1,
                      startY + (cellSize_.y + spacing_.y) * static_cast<float>(row), cellSize_.y);
  }
}

}  // namespace engine
