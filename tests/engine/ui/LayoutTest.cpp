/*
 * Checks layout on a 1080 x 1920 screen by building small trees of rects and comparing the
 * resulting world rects with numbers worked out by hand. World coordinates are pixels with y
 * growing upwards, so x and y name a rect's bottom-left corner, and children stacked from the top
 * are measured down from yMax. Group and fitter results appear either after Frames, whose layout
 * phase picks up queued changes, or at once after ForceRebuildLayoutImmediate. The anchor, parent
 * and line tests use neither, because they read rects straight after setting them.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UiLine.h"

namespace engine {
namespace {

using testing::UiFixture;

class LayoutTest : public UiFixture {
 protected:
  // A 400 x 200 parent in the middle of the screen: its world rect is (340, 860)-(740, 1060).
  RectTransform* Parent() { return Make("Parent", nullptr, {400, 200}); }

  // Adds a 10 x 10 child whose LayoutElement asks for the given preferred size. The starting size
  // differs from the sizes requested in these tests, so a side that still measures 10 shows that
  // the group left it alone.
  RectTransform* Element(RectTransform* parent, const char* name, float preferredW, float preferredH) {
    RectTransform* rect = Make(name, parent, {10, 10});
    auto* element = rect->gameObject().AddComponent<LayoutElement>();
    element->preferredWidth(preferredW);
    element->preferredHeight(preferredH);
    return rect;
  }
};

// Compares field by field with a small tolerance, because the sums are done in floats, and prints
// the label so that a failure in a table of cases names its row.
void ExpectRect(const Rect& actual, const Rect& expected, const char* label) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3) << label;
  EXPECT_NEAR(actual.y, expected.y, 1e-3) << label;
  EXPECT_NEAR(actual.width, expected.width, 1e-3) << label;
  EXPECT_NEAR(actual.height, expected.height, 1e-3) << label;
}

TEST_F(LayoutTest, AnchorsPivotsAndOffsets) {
  // The anchors pick a spot in the parent, the position moves the pivot away from it, and the size
  // extends around the pivot. For the top-left case the anchor is (340, 1060) and the pivot lands
  // on (350, 1040), so a 50 x 30 rect hanging from its top-left corner has its bottom-left at
  // (350, 1010).
  struct Case {
    const char* label;
    Vector2 anchorMin, anchorMax, pivot, position, size;
    Rect world;
  } cases[] = {
      {"stretch fills the parent", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {340, 860, 400, 200}},
      {"centred point anchor",
       {0.5f, 0.5f},
       {0.5f, 0.5f},
       {0.5f, 0.5f},
       {10, 5},
       {50, 30},
       {525, 950, 50, 30}},
      {"top-left anchor and pivot", {0, 1}, {0, 1}, {0, 1}, {10, -20}, {50, 30}, {350, 1010, 50, 30}},
      {"bottom-right pivot", {1, 0}, {1, 0}, {1, 0}, {-5, 5}, {20, 20}, {715, 865, 20, 20}},
      {"horizontal stretch", {0, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {0, 0}, {-20, 40}, {350, 940, 380, 40}},
      {"stretch with a lopsided pivot", {0, 0}, {1, 1}, {0, 0}, {10, 10}, {-20, -20}, {350, 870, 380, 180}},
  };
  RectTransform* parent = Parent();
  for (const auto& c : cases) {
    RectTransform* child = Make(c.label, parent);
    child->anchorMin(c.anchorMin);
    child->anchorMax(c.anchorMax);
    child->pivot(c.pivot);
    // With stretched anchors this is a difference from the parent's size: -20 gives 400 - 20 = 380
    // wide, and 0 gives the full 400.
    child->sizeDelta(c.size);
    child->anchoredPosition(c.position);
    ExpectRect(child->WorldRect(), c.world, c.label);
    EXPECT_NEAR(child->anchoredPosition().x, c.position.x, 1e-3) << c.label;
  }

  RectTransform* inset = Make("inset", parent);
  inset->Stretch();
  // Offsets measure the rect's corners from the anchor corners. The minimum lands on (350, 880)
  // and the maximum on (710, 1020), which leaves 360 x 140.
  inset->offsetMin({10, 20});
  inset->offsetMax({-30, -40});
  ExpectRect(inset->WorldRect(), {350, 880, 360, 140}, "offsets");
  EXPECT_EQ(inset->offsetMin(), (Vector2{10, 20}));
  EXPECT_EQ(inset->offsetMax(), (Vector2{-30, -40}));

  RectTransform* edge = Make("edge", parent);
  // The inset runs inwards from the parent's top edge: 1060 - 15 = 1045 is the child's top, and
  // its 40 px extend down from there.
  edge->SetInsetAndSizeFromParentEdge(RectEdge::Top, 15, 40);
  EXPECT_NEAR(edge->WorldRect().yMax(), 1045, 1e-3);
  EXPECT_NEAR(edge->WorldRect().height, 40, 1e-3);
  edge->SetSizeWithCurrentAnchors(Axis::Horizontal, 120);
  EXPECT_NEAR(edge->rect().width, 120, 1e-3);
}

// Resizes and scales a parent after its children were placed. The children are not touched again,
// so their world rects have to be derived from the parent's current state, through two levels for
// the grandchild.
TEST_F(LayoutTest, ParentChangesKeepAnchoredPositionsAndScaleReachesCorners) {
  RectTransform* parent = Parent();
  RectTransform* corner = Make("corner", parent, {20, 20});
  corner->anchorMin({0, 1});
  corner->anchorMax({0, 1});
  corner->pivot({0, 1});
  corner->anchoredPosition({10, -10});
  RectTransform* fill = Make("fill", parent);
  fill->Stretch();
  RectTransform* grandchild = Make("grandchild", fill, {10, 10});
  grandchild->anchorMin({1, 1});
  grandchild->anchorMax({1, 1});
  grandchild->pivot({1, 1});
  grandchild->anchoredPosition({0, 0});

  parent->sizeDelta({600, 400});  // the parent grows about its centre
  // The parent now spans (240, 760)-(840, 1160). The corner's pivot is therefore at (250, 1150),
  // and its 20 px hang down to y 1130.
  ExpectRect(corner->WorldRect(), {250, 1130, 20, 20}, "corner stays 10 px inside the top-left");
  ExpectRect(fill->WorldRect(), {240, 760, 600, 400}, "fill follows");
  ExpectRect(grandchild->WorldRect(), {830, 1150, 10, 10}, "grandchild stays in the top-right");

  // Scale enlarges the world corners, here 600 x 2 = 1200 across, but leaves the rect's own size
  // alone.
  parent->transform().localScale({2, 2, 1});
  const auto corners = fill->GetWorldCorners();
  EXPECT_NEAR(corners[2].x - corners[0].x, 1200, 1e-3);
  // Local coordinates are unscaled and measured from the centred pivot, so the top-right corner is
  // half of 600 x 400 despite the doubled scale.
  Vector2 local = RectTransformUtility::WorldToLocal(*fill, corners[2]);
  EXPECT_NEAR(local.x, 300, 1e-3);
  EXPECT_NEAR(local.y, 200, 1e-3);
  const Rect screen = RectTransformUtility::GetScreenRect(*fill);
  EXPECT_NEAR(screen.width, 1200, 1e-3);
  EXPECT_NEAR(screen.center().x, 540, 1e-3);
}

// The match value blends the width and height ratios to the 1080 x 1920 reference: 0 takes the
// width ratio, 1 the height ratio. The last case tells a geometric blend from a plain average:
// ratios 2 and 1 at 0.5 give the square root of 2, about 1.414, where an average would give 1.5.
TEST_F(LayoutTest, CanvasScalerMatchesReferenceResolution) {
  struct Case {
    int w, h;
    float match, scale;
  } cases[] = {{1080, 1920, 0.5f, 1},
               {540, 960, 0.5f, 0.5f},
               {1080, 2400, 0, 1},
               {1080, 2400, 1, 1.25f},
               {2160, 1920, 0.5f, 1.41421356f}};
  auto* scaler = canvasRect_->gameObject().GetComponent<CanvasScaler>();
  for (const auto& c : cases) {
    Screen::SetSize(c.w, c.h);
    scaler->matchWidthOrHeight(c.match);
    // Applies the new screen size and match value before the results are read, since no frame runs
    // in this test.
    Canvas::ForceUpdateCanvases();
    EXPECT_NEAR(canvas_->scaleFactor(), c.scale, 1e-4);
    // Canvas units times the scale must give back the screen's pixels. At 540 px and scale 0.5 the
    // canvas is still 1080 units wide.
    EXPECT_NEAR(canvasRect_->rect().width * c.scale, c.w, 1e-2);
    const auto corners = canvasRect_->GetWorldCorners();
    EXPECT_NEAR(corners[2].x, c.w, 1e-2);
    EXPECT_NEAR(corners[2].y, c.h, 1e-2);
  }
}

TEST_F(LayoutTest, VerticalGroupWithFitterSumsPreferredHeights) {
  RectTransform* content = Make("Content", nullptr, {300, 0});
  // Anchors and pivot at the top centre make the content grow downwards when the fitter changes
  // its height.
  content->anchorMin({0.5f, 1});
  content->anchorMax({0.5f, 1});
  content->pivot({0.5f, 1});
  auto* group = content->gameObject().AddComponent<VerticalLayoutGroup>();
  group->spacing(10);
  // The order is left, right, top, bottom. The children's width follows from the first two: 300 -
  // 4 - 6 = 290.
  group->padding({4, 6, 5, 7});
  group->childForceExpandHeight(false);
  content->gameObject().AddComponent<ContentSizeFitter>()->verticalFit(
      ContentSizeFitter::FitMode::PreferredSize);
  RectTransform* a = Element(content, "a", 100, 50);
  RectTransform* b = Element(content, "b", 100, 30);
  // This child and the hidden one ask for 500 px each, so counting either by mistake would be
  // plain in the height of 102 expected below.
  RectTransform* ignored = Element(content, "ignored", 100, 500);
  ignored->gameObject().GetComponent<LayoutElement>()->ignoreLayout(true);
  RectTransform* hidden = Element(content, "hidden", 100, 500);
  hidden->gameObject().SetActive(false);
  Frames(1);
  EXPECT_NEAR(content->rect().height, 5 + 50 + 10 + 30 + 7, 1e-3);
  const Rect world = content->WorldRect();
  ExpectRect(a->WorldRect(), {world.x + 4, world.yMax() - 5 - 50, 290, 50}, "a under the top padding");
  // The second child starts 5 + 50 + 10 = 65 px below the top edge.
  ExpectRect(b->WorldRect(), {world.x + 4, world.yMax() - 65 - 30, 290, 30}, "b after the spacing");
  EXPECT_NEAR(ignored->rect().height, 10, 1e-3);

  // Changes are picked up in the next layout phase; a forced rebuild applies them at once.
  hidden->gameObject().SetActive(true);
  Frames(1);
  EXPECT_NEAR(content->rect().height, 5 + 50 + 10 + 30 + 10 + 500 + 7, 1e-3);
  // Nothing runs a frame after this change, so the height of 662 read below can come only from the
  // forced rebuild.
  a->gameObject().GetComponent<LayoutElement>()->preferredHeight(100);
  LayoutRebuilder::ForceRebuildLayoutImmediate(content);
  EXPECT_NEAR(content->rect().height, 5 + 100 + 10 + 30 + 10 + 500 + 7, 1e-3);
}

TEST_F(LayoutTest, HorizontalGroupControlAndExpand) {
  struct Case {
    bool control, expand;
    float widthA, widthB, xB;
  } cases[] = {
      {true, false, 100, 50, 110},  // preferred sizes, packed from the left
      {true, true, 220, 170, 230},  // 240 px left over, split evenly
      {false, false, 10, 10, 20},   // sizes left alone, positions packed
      {false, true, 10, 10, 205},   // cells expand, sizes stay
  };
  // With control and expand the preferred widths and the gap take 160 of 400 px, so both children
  // gain 120 and the second starts at 220 + 10 = 230. Without control the 10 px sizes and the gap
  // leave 370, so the first cell is 10 + 185 = 195 wide and the second child starts at 205.
  for (const auto& c : cases) {
    RectTransform* row = Make("Row", nullptr, {400, 60});
    auto* group = row->gameObject().AddComponent<HorizontalLayoutGroup>();
    group->spacing(10);
    group->childControlWidth(c.control);
    group->childForceExpandWidth(c.expand);
    RectTransform* a = Element(row, "a", 100, 20);
    RectTransform* b = Element(row, "b", 50, 20);
    LayoutRebuilder::ForceRebuildLayoutImmediate(row);
    const float left = row->WorldRect().x;
    EXPECT_NEAR(a->rect().width, c.widthA, 1e-3) << c.control << c.expand;
    EXPECT_NEAR(b->rect().width, c.widthB, 1e-3) << c.control << c.expand;
    EXPECT_NEAR(b->WorldRect().x - left, c.xB, 1e-3) << c.control << c.expand;
    EXPECT_NEAR(a->rect().height, 60, 1e-3);  // the cross axis fills the row (control and expand on)
    Destroy(&row->gameObject());
  }
}

// Sizes must travel upwards through nested groups: labels report text sizes, rows add them up, and
// the column takes the widest row and the sum of the heights. A grid with a fixed column count
// follows.
TEST_F(LayoutTest, NestedGroupsAndLabelsAndGrid) {
  RectTransform* column = Make("Column", nullptr, {0, 0});
  auto* vertical = column->gameObject().AddComponent<VerticalLayoutGroup>();
  vertical->spacing(4);
  auto* fitter = column->gameObject().AddComponent<ContentSizeFitter>();
  fitter->horizontalFit(ContentSizeFitter::FitMode::PreferredSize);
  fitter->verticalFit(ContentSizeFitter::FitMode::PreferredSize);
  for (const char* words : {"ab", "abcdef"}) {
    RectTransform* row = Make("Row", column, {0, 0});
    auto* horizontal = row->gameObject().AddComponent<HorizontalLayoutGroup>();
    horizontal->spacing(2);
    for (int i = 0; i < 2; ++i) {
      RectTransform* text = Make("Label", row);
      auto* label = text->gameObject().AddComponent<Label>();
      label->fontSize(20);  // 10 px per character with the fixed measurer, lines 24 px
      label->text(words);
    }
  }
  Frames(1);
  // The longer row decides the width: six characters make 60 px a label, while the row of
  // two-character labels needs only 20 + 2 + 20.
  EXPECT_NEAR(column->rect().width, 60 + 2 + 60, 1e-3);
  EXPECT_NEAR(column->rect().height, 24 + 4 + 24, 1e-3);

  RectTransform* grid = Make("Grid", nullptr, {230, 400});
  auto* cells = grid->gameObject().AddComponent<GridLayoutGroup>();
  cells->cellSize({100, 50});
  cells->spacing({10, 5});
  cells->constraint(GridLayoutGroup::Constraint::FixedColumnCount);
  cells->constraintCount(2);
  std::vector<RectTransform*> items;
  for (int i = 0; i < 5; ++i) items.push_back(Make("Cell", grid, {1, 1}));
  LayoutRebuilder::ForceRebuildLayoutImmediate(grid);
  const Rect area = grid->WorldRect();
  ExpectRect(items[0]->WorldRect(), {area.x, area.yMax() - 50, 100, 50}, "first cell");
  // Index 3 with two columns is the second row, second column: 100 + 10 across, and a bottom edge
  // 50 + 5 + 50 below the top.
  ExpectRect(items[3]->WorldRect(), {area.x + 110, area.yMax() - 105, 100, 50}, "fourth cell");
  ExpectRect(items[4]->WorldRect(), {area.x, area.yMax() - 160, 100, 50}, "fifth cell starts the third row");
  EXPECT_NEAR(cells->preferredHeight(), 160, 1e-3);
}

// The column count comes from how many steps of cell width plus spacing fit into the width. In the
// first case two cells need 210 of 230 px and a third would need 320, so five cells take three
// rows. The other cases cover steps for which that division gives no usable count: zero, negative,
// and so small that the quotient is about 2.3e10, beyond an int.
TEST_F(LayoutTest, FlexibleGridFitsColumnsToTheWidth) {
  struct Case {
    const char* what;
    float cellWidth;
    float spacing;
    int rows;  // of the five cells in a 230 px wide grid
  };
  const Case cases[] = {
      {"two cells a row", 100, 10, 3},
      {"cells of no width: one a row", 0, 0, 5},
      {"a step below zero: one a row", 50, -60, 5},
      {"cells far narrower than the grid: all in one row", 1e-8f, 0, 1},
  };
  for (const Case& c : cases) {
    RectTransform* grid = Make("Grid", nullptr, {230, 400});
    auto* cells = grid->gameObject().AddComponent<GridLayoutGroup>();
    cells->cellSize({c.cellWidth, 50});
    cells->spacing({c.spacing, 5});
    std::vector<RectTransform*> items;
    for (int i = 0; i < 5; ++i) items.push_back(Make("Cell", grid, {1, 1}));
    LayoutRebuilder::ForceRebuildLayoutImmediate(grid);
    // Rows are 50 px high with 5 px between them, so three rows measure 160 and five measure 270.
    EXPECT_NEAR(cells->preferredHeight(), 50.0f * c.rows + 5.0f * (c.rows - 1), 1e-3) << c.what;
    // The placement agrees with the measured height: the last cell is in the last row.
    EXPECT_NEAR(grid->WorldRect().yMax() - items[4]->WorldRect().yMax(), 55.0f * (c.rows - 1), 1e-3) << c.what;
    Destroy(&grid->gameObject());
  }
}

// Asks for another rebuild every time it is laid out: its layout never settles.
class RestlessGroup : public Component, public ILayoutGroup {
 public:
  // Queues its own rect while that rect is being laid out, so a round of rebuilding leaves work
  // for the next one.
  void SetLayoutHorizontal() override { LayoutRebuilder::MarkLayoutForRebuild(GetComponent<RectTransform>()); }
  void SetLayoutVertical() override {}
};

// A layout that keeps requesting itself must not hang the frame: after four rounds the queue is
// dropped with a warning that names the object.
TEST_F(LayoutTest, RebuildsDroppedAtTheRoundLimitAreLoggedOnce) {
  RectTransform* rect = Make("Restless", nullptr);
  rect->gameObject().AddComponent<RestlessGroup>();
  LayoutRebuilder::MarkLayoutForRebuild(rect);
  Frames(1);
  EXPECT_TRUE(driver_->LogContains("Layout: 1 rebuilds still queued after 4 rounds were dropped: 'Restless'",
                                   LogType::Warning));
  // Emptying the log first means that a match below could come only from the second frame.
  driver_->ClearLog();
  LayoutRebuilder::MarkLayoutForRebuild(rect);
  Frames(1);
  EXPECT_FALSE(driver_->LogContains("were dropped", LogType::Warning)) << "the same layout is reported once";
}

TEST_F(LayoutTest, LineStretchesBetweenTwoPoints) {
  RectTransform* parent = Parent();
  RectTransform* rect = Make("Line", parent);
  auto* line = rect->gameObject().AddComponent<UiLine>();
  line->thickness(4);
  // Both points are relative to the parent's centre. They differ by (30, 40), which makes the
  // length 50.
  line->SetPoints({-100, -50}, {-70, -10});
  EXPECT_NEAR(line->length(), 50, 1e-3);
  EXPECT_NEAR(rect->rect().width, 50, 1e-3);
  EXPECT_NEAR(rect->rect().height, 4, 1e-3);
  // The far end of the line's middle lands on the second point (parent centre 540, 960).
  const Vector3 end = rect->transform().TransformPoint({50, 0, 0});
  EXPECT_NEAR(end.x, 540 - 70, 1e-2);
  EXPECT_NEAR(end.y, 960 - 10, 1e-2);
}

}  // namespace
}  // namespace engine
