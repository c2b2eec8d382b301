#pragma once

#include "engine/core/Vector.h"
#include "engine/ui/LayoutGroup.h"

namespace engine {

// Places children in cells of one size, row by row from the upper left. The
// column count comes from the constraint, or from the width when flexible.
class GridLayoutGroup final : public LayoutGroup {
 public:
  enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

  Vector2 cellSize() const { return cellSize_; }
  void cellSize(Vector2 value) { Set(cellSize_, value); }
  Vector2 spacing() const { return spacing_; }
  void spacing(Vector2 value) { Set(spacing_, value); }
  Constraint constraint() const { return constraint_; }
  void constraint(Constraint value) { Set(constraint_, value); }
  int constraintCount() const { return constraintCount_; }
  void constraintCount(int value) { Set(constraintCount_, value < 1 ? 1 : value); }

  void CalculateLayoutInputHorizontal() override;
  void CalculateLayoutInputVertical() override;
  void SetLayoutHorizontal() override {}
  void SetLayoutVertical() override;

 private:
  // In flexible mode: the cells that fit the width, from one to one per child.
  int FlexibleColumns(float width, int count) const;

  Vector2 cellSize_{100, 100};
  Vector2 spacing_{0, 0};
  Constraint constraint_ = Constraint::Flexible;
  int constraintCount_ = 2;
};

}  // namespace engine
