/*
 * Checks the captcha board's path generation and its judging of drags, without any popup.
 * Generated paths are tested over a range of seeds, each set before its board is made. Drags go
 * through a table of marked cells, visited cells and expected steps, and a last test measures how
 * close the pointer must come. Drag tests set centres and path before BeginDrag, then read each
 * answer from Move.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "engine/core/TestDriver.h"
#include "engine/util/Random.h"
#include "shell/captcha/CapchaBoard.h"

namespace shell_test {
namespace {

using Tamvire::Game::Popups::CapchaBoard;
using Step = CapchaBoard::Step;
using engine::Vector2;

// Cells 120 apart, row 0 on top, as the popup lays them out.
std::array<Vector2, CapchaBoard::CellCount> Centres() {
  std::array<Vector2, CapchaBoard::CellCount> centres{};
  for (int i = 0; i < CapchaBoard::CellCount; ++i) {
    // With four columns, cell 13 is column 1 of row 3, so it lies at x = -180 + 120 = -60 and y =
    // 180 - 360 = -180.
    centres[i] = {-180.0f + 120.0f * CapchaBoard::Column(i), 180.0f - 120.0f * CapchaBoard::Row(i)};
  }
  return centres;
}

// Columns come back in ascending order, so with two entries a difference of exactly 1 means the
// cells are neighbours.
std::vector<int> MarkedInRow(const CapchaBoard& board, int row) {
  std::vector<int> columns;
  for (int c = 0; c < CapchaBoard::Size; ++c) {
    if (board.IsMarked(row * CapchaBoard::Size + c)) columns.push_back(c);
  }
  return columns;
}

TEST(CapchaBoardTest, GeneratedPathsHaveOneCellPerRowEndingInAMiddleColumnAndMoveAtMostOneColumn) {
  engine::TestDriver driver;
  for (std::uint64_t seed = 1; seed <= 300; ++seed) {
    engine::Random::Seed(seed);
    CapchaBoard board;
    board.Generate();
    // Stands for "no row read yet", so row 0 skips the comparison; after the loop it holds the
    // bottom row's column.
    int previous = -1;
    for (int row = 0; row < CapchaBoard::Size; ++row) {
      const std::vector<int> columns = MarkedInRow(board, row);
      ASSERT_EQ(columns.size(), 1u) << "seed " << seed << " row " << row;
      if (previous >= 0) {
        EXPECT_LE(std::abs(columns[0] - previous), 1) << "seed " << seed;
      }
      previous = columns[0];
    }
    EXPECT_TRUE(previous == 1 || previous == 2) << "seed " << seed;
  }
}

TEST(CapchaBoardTest, WithZeroChancesExactlyOneRowGetsANeighbouringSecondCell) {
  engine::TestDriver driver;
  for (std::uint64_t seed = 1; seed <= 200; ++seed) {
    engine::Random::Seed(seed);
    CapchaBoard board;
    // Has to be set before Generate, which draws the path.
    board.chances = {0, 0, 0, 0};
    board.Generate();
    int rowsWithTwo = 0;
    for (int row = 0; row < CapchaBoard::Size; ++row) {
      const std::vector<int> columns = MarkedInRow(board, row);
      ASSERT_FALSE(columns.empty());
      ASSERT_LE(columns.size(), 2u);
      if (columns.size() == 2) {
        ++rowsWithTwo;
        EXPECT_EQ(columns[1] - columns[0], 1) << "seed " << seed;
      }
    }
    // Row 0 draws first and always wins at chance 0; no later row gets one.
    EXPECT_EQ(rowsWithTwo, 1) << "seed " << seed;
    EXPECT_EQ(MarkedInRow(board, 0).size(), 2u) << "seed " << seed;
  }
}

// One row of the drag table. Each visit yields one step, so `visits` and `steps` must have equal
// length: the comparison of the two vectors covers their size too.
struct DragCase {
  const char* name;
  std::vector<int> path;    // the marked cells
  std::vector<int> visits;  // cells the pointer is put on, in order
  std::vector<Step> steps;
};

TEST(CapchaBoardTest, DragsAreJudgedRowByRow) {
  engine::TestDriver driver;
  const std::vector<DragCase> cases = {
      {"in order", {1, 5, 9, 13}, {13, 9, 5, 1}, {Step::Reached, Step::Reached, Step::Reached, Step::Succeeded}},
      {"row 1 while row 2 is expected", {1, 5, 9, 13}, {13, 5}, {Step::Reached, Step::Failed}},
      {"first cell not next to the ball", {1, 5, 9, 13}, {9}, {Step::Failed}},
      {"unmarked cell", {1, 5, 9, 13}, {14}, {Step::Failed}},
      {"same cell again is ignored", {1, 5, 9, 13}, {13, 13, 9}, {Step::Reached, Step::None, Step::Reached}},
      {"going back fails", {1, 5, 9, 13}, {13, 9, 13}, {Step::Reached, Step::Reached, Step::Failed}},
      {"two cells in a row, either order",
       {1, 5, 9, 10, 14},
       {14, 10, 9, 5, 1},
       {Step::Reached, Step::Reached, Step::Reached, Step::Reached, Step::Succeeded}},
      {"two cells in a row, one skipped", {1, 5, 9, 10, 14}, {14, 10, 5}, {Step::Reached, Step::Reached, Step::Failed}},
      {"gate row needs both cells",
       {1, 2, 6, 10, 14},
       {14, 10, 6, 2, 1},
       {Step::Reached, Step::Reached, Step::Reached, Step::Reached, Step::Succeeded}},
  };
  for (const DragCase& c : cases) {
    CapchaBoard board;
    board.SetCellCentres(Centres());
    board.SetPath(c.path);
    board.BeginDrag();
    std::vector<Step> steps;
    // The pointer lands on the centre itself, so these cases test the order of cells and not the
    // capture distance.
    for (int cell : c.visits) steps.push_back(board.Move(board.Centre(cell)));
    EXPECT_EQ(steps, c.steps) << c.name;
  }
}

TEST(CapchaBoardTest, AMarkedCellCapturesWithin60AndAnUnmarkedOneOnlyWithin20) {
  engine::TestDriver driver;
  CapchaBoard board;
  // Two cells of one row 80 apart: marked 13 and unmarked 12.
  std::array<Vector2, CapchaBoard::CellCount> centres{};
  // Parks the other cells far away, so that only 12 and 13 can be near the pointer.
  for (auto& c : centres) c = {1000, 1000};
  centres[12] = {0, 0};
  centres[13] = {80, 0};
  board.SetCellCentres(centres);
  board.SetPath({1, 5, 9, 13});
  board.BeginDrag();
  EXPECT_EQ(board.Move({25, 0}), Step::Reached) << "25 from the unmarked cell, 55 from the marked one";
  // Path() gives the cells reached in this attempt, not the four marked by SetPath.
  EXPECT_EQ(board.Path(), std::vector<int>{13});

  board.ClearAttempt();
  board.BeginDrag();
  // At x = 19 the unmarked cell is 19 away and the marked one 61, just outside its 60.
  EXPECT_EQ(board.Move({19, 0}), Step::Failed) << "within 20 of the unmarked cell";
  EXPECT_TRUE(driver.LogContains("FAIL [0; 3] i: 12; LY 3 c1 False c2 True"));
  EXPECT_TRUE(board.Path().empty());
}

}  // namespace
}  // namespace shell_test
