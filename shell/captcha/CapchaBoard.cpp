/*
 * Draws the captcha path and judges a drag against it. Generate walks from row 0 to row 3, each
 * row starting from the column the last one ended in, while a drag climbs from row 3 to row 0.
 * BeginDrag must come before the first Move of a drag: it resets the expected row and the last
 * captured cell, which ClearAttempt leaves as they are.
 */
#include "shell/captcha/CapchaBoard.h"

#include <algorithm>
#include <cmath>

#include "engine/log/Log.h"
#include "engine/util/Random.h"

namespace Tamvire::Game::Popups {

namespace {

const char* BoolText(bool value) { return value ? "True" : "False"; }

}  // namespace

void CapchaBoard::Generate() {
  for (auto& column : map_) std::fill(std::begin(column), std::end(column), false);
  ClearAttempt();
  bool second = engine::Random::Value() > chances[0];
  bool anySecond = second;
  int x = CalcRow(0, Size, 0, second, -1);
  for (int row = 1; row < Size; ++row) {
    // At most one row of a board gets a second cell; once anySecond is set, later rows make no
    // draw for it.
    second = !anySecond && engine::Random::Value() > chances[row];
    anySecond = anySecond || second;
    // Range excludes its upper end, so the next cell is at most one column away: x = 1 allows 0 to
    // 2, x = 3 allows 2 and 3.
    x = CalcRow(std::max(x - 1, 0), std::min(x + 2, Size), row, second, x);
  }
}

void CapchaBoard::SetPath(const std::vector<int>& cells) {
  for (auto& column : map_) std::fill(std::begin(column), std::end(column), false);
  ClearAttempt();
  for (int cell : cells) {
    if (cell >= 0 && cell < CellCount) Mark(Column(cell), Row(cell));
  }
}

int CapchaBoard::CalcRow(int xMin, int xMax, int row, bool second, int lastX) {
  int x = 0;
  if (row == Size - 1) {
    // The path ends next to the ball, in one of the two middle columns.
    if (lastX == 0) {
      x = 1;
    } else if (lastX == Size - 1) {
      x = 2;
    } else {
      x = engine::Random::Range(1, 3);
    }
  } else {
    x = engine::Random::Range(xMin, xMax);
  }
  Mark(x, row);
  if (!second) return x;
  int other = 0;
  if (x == Size - 1) {
    other = 2;
  } else if (x == 0) {
    other = 1;
  } else {
    other = engine::Random::Value() > 0.5f ? x + 1 : x - 1;
  }
  Mark(other, row);
  // The walk goes on from the second cell, which keeps the path connected: with 1 drawn and 2
  // added, a middle row next picks from columns 1 to 3.
  return other;
}

void CapchaBoard::BeginDrag() {
  lastLineY_ = Size - 1;
  // Nearest answers -1 or 0 to 15, so -2 matches nothing and the first captured cell counts as
  // new.
  lastNearest_ = -2;
}

int CapchaBoard::Nearest(engine::Vector2 p) const {
  for (int i = 0; i < CellCount; ++i) {
    const float dx = centres_[i].x - p.x;
    const float dy = centres_[i].y - p.y;
    // At 25 units a marked cell is captured while an unmarked one is passed by, so a drag may cut
    // a corner. The first index within its radius is taken.
    const float radius = IsMarked(i) ? MinDist : MinDistGray;
    if (std::sqrt(dx * dx + dy * dy) < radius) return i;
  }
  return -1;
}

CapchaBoard::Step CapchaBoard::Move(engine::Vector2 p) {
  const int n = Nearest(p);
  if (n < 0 || n == lastNearest_) return Step::None;
  const int c = Column(n);
  const int r = Row(n);
  const bool unmarked = !map_[c][r];
  const bool wrongRow = r != lastLineY_;
  if (unmarked || wrongRow) {
    engine::Log::Warning("FAIL [{0}; {1}] i: {2}; LY {5} c1 {3} c2 {4}", c, r, n, BoolText(wrongRow),
                         BoolText(unmarked), lastLineY_);
    ClearAttempt();
    return Step::Failed;
  }
  // In a row with two path cells both must be reached. With 9 and 10 marked in row 2, reaching 9
  // keeps row 2 expected; reaching 10 then moves on to row 1.
  bool keepRow = false;
  for (int other = 0; other < Size; ++other) {
    if (other != c && map_[other][r] && !mapPassed_[other][r]) {
      engine::Log::Warning(">>> HAS ONE MORE lY {0}; i {1}; near {2}", lastLineY_, other, n);
      keepRow = true;
      break;
    }
  }
  if (!keepRow && r == 0) {
    path_.push_back(n);
    lastNearest_ = n;
    return Step::Succeeded;
  }
  if (!keepRow) --lastLineY_;
  lastNearest_ = n;
  path_.push_back(n);
  mapPassed_[c][r] = true;
  return Step::Reached;
}

void CapchaBoard::ClearAttempt() {
  path_.clear();
  for (auto& column : mapPassed_) std::fill(std::begin(column), std::end(column), false);
}

}  // namespace Tamvire::Game::Popups
