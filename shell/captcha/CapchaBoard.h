#pragma once

#include <array>
#include <vector>

#include "engine/core/Vector.h"

namespace Tamvire::Game::Popups {

// The grid of the captcha: a 4 x 4 board with a random path from the row next
// to the ball (row 3) up to the row next to the gate (row 0), and the judge
// of one drag over it. Cell i lies in column i % 4 and row i / 4. The board
// knows nothing of objects: the popup hands it the cell centres and pointer
// positions in one frame and acts on what each move answers.
class CapchaBoard {
 public:
  static constexpr int Size = 4;
  static constexpr int CellCount = Size * Size;
  // Capture radius of a marked and of an unmarked cell, in interface units.
  static constexpr float MinDist = 60.0f;
  static constexpr float MinDistGray = 20.0f;

  enum class Step {
    None,       // no cell captured, or the same cell again
    Failed,     // wrong cell or row: the attempt is cleared
    Reached,    // a path cell reached, the drag goes on
    Succeeded,  // the gate row completed
  };

  // Per row: a row may get a second, neighbouring path cell when a uniform
  // draw in [0, 1] is greater than its entry; with ones no row gets one.
  std::array<float, Size> chances{1.0f, 1.0f, 1.0f, 1.0f};

  // Draws a new path on engine::Random and clears the attempt.
  void Generate();
  // Marks exactly the given cells (a fixed path) and clears the attempt.
  void SetPath(const std::vector<int>& cells);
  void SetCellCentres(const std::array<engine::Vector2, CellCount>& centres) { centres_ = centres; }

  bool IsMarked(int cell) const { return map_[Column(cell)][Row(cell)]; }
  bool IsReached(int cell) const { return mapPassed_[Column(cell)][Row(cell)]; }
  engine::Vector2 Centre(int cell) const { return centres_[cell]; }

  // A drag starts at the ball: row 3 is expected next.
  void BeginDrag();
  // Judges the pointer at `p` (the cells' frame); see Step.
  Step Move(engine::Vector2 p);
  // Forgets the attempt (reached cells and path), keeping the marked path.
  void ClearAttempt();

  // The cells reached in this attempt, in order.
  const std::vector<int>& Path() const { return path_; }
  // The cell captured by the last Move that answered Reached or Succeeded.
  int LastNearest() const { return lastNearest_; }
  int ExpectedRow() const { return lastLineY_; }

  static int Column(int cell) { return cell % Size; }
  static int Row(int cell) { return cell / Size; }

 private:
  int CalcRow(int xMin, int xMax, int row, bool second, int lastX);
  void Mark(int column, int row) { map_[column][row] = true; }
  int Nearest(engine::Vector2 p) const;

  // Indexed [column][row].
  bool map_[Size][Size]{};
  bool mapPassed_[Size][Size]{};
  std::array<engine::Vector2, CellCount> centres_{};
  std::vector<int> path_;
  int lastLineY_ = Size - 1;
  int lastNearest_ = -2;
};

}  // namespace Tamvire::Game::Popups
