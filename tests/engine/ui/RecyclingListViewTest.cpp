/*
 * Checks a list that shows 1000 rows with a small pool of row objects, binding them to new indices
 * as it scrolls. The fixture builds a 400 px view with 40 px rows and a callback that writes each
 * index into the row and notes which object shows it. After scrolling or changing the list, the
 * tests compare that record with the rows in view. The last test changes the list from inside the
 * callback, while rows are still being placed.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>

#include "UiFixture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RecyclingListView.h"

namespace engine {
namespace {

using testing::UiFixture;

class RecyclingListViewTest : public UiFixture {
 protected:
  void SetUp() override {
    UiFixture::SetUp();
    RectTransform* view = Make("List", nullptr, {400, 400});
    view->gameObject().AddComponent<Image>();
    scroll_ = view->gameObject().AddComponent<ScrollRect>();
    scroll_->horizontal(false);
    RectTransform* content = Make("Content", view);
    content->anchorMin({0, 1});
    content->anchorMax({1, 1});
    // With the pivot at the top, the content grows downwards as rows are added.
    content->pivot({0.5f, 1});
    content->sizeDelta({0, 0});
    content->anchoredPosition({0, 0});
    scroll_->content(content);
    list_ = view->gameObject().AddComponent<RecyclingListView>();
    list_->rowHeight(40);
    list_->rowTemplate(Template("Row", [](GameObject& root) {
      root.AddComponent<RectTransform>();
      // The child's name matters: the row callback and the checks look it up as "Text", so
      // replacement templates must have it too.
      RectTransform* text = RectTransform::Create("Text", &root);
      text->gameObject().AddComponent<Label>();
    }));
    list_->ItemCallback([this](GameObject& row, int index) {
      shownBy_[index] = row.Id();
      row.Find("Text")->GetComponent<Label>()->text("Row " + std::to_string(index));
      ++calls_;
      // Runs last, because the action may replace the very row being filled. It is taken out of
      // action_ before it is called: the change can fill the same row again, and the nested
      // callback would otherwise start the action over.
      if (index == actionRow_ && action_) std::exchange(action_, nullptr)();
    });
    list_->RowCount(1000);
    Frames(1);
  }

  // Every row that overlaps the view is shown by a pooled row that was told its index.
  void ExpectVisibleRowsFilled() {
    const float top = list_->ScrollPosition();
    // Row 0 starts at 0, so the top of row 1 is the distance between rows.
    const float step = list_->RowTop(1);
    const int first = static_cast<int>(std::floor(top / step));
    // Uses 399 and not 400, so that a row which merely touches the bottom edge is not expected. At
    // the top, 399 / 40 gives row 9, while 400 / 40 would ask for row 10.
    const int last = std::min(list_->RowCount() - 1, static_cast<int>(std::floor((top + 399.0f) / step)));
    for (int i = first; i <= last; ++i) {
      GameObject* row = list_->RowAt(i);
      // A failed assertion leaves just this helper, so a caller that loops has to check for
      // failure itself.
      ASSERT_NE(row, nullptr) << "row " << i << " at " << top;
      EXPECT_EQ(shownBy_[i], row->Id());
      EXPECT_EQ(row->Find("Text")->GetComponent<Label>()->text(), "Row " + std::to_string(i));
      EXPECT_NEAR(row->GetComponent<RectTransform>()->anchoredPosition().y, -list_->RowTop(i), 1e-3);
    }
  }

  ScrollRect* scroll_ = nullptr;
  RecyclingListView* list_ = nullptr;
  std::map<int, ObjectId> shownBy_;
  int calls_ = 0;
  // Run once from inside the row callback, when it fills row `actionRow_`.
  std::function<void()> action_;
  int actionRow_ = -1;
};

TEST_F(RecyclingListViewTest, ThousandRowsWithADozenRowObjects) {
  // Ten rows fill the view and two are spare, which covers rows cut off at the edges.
  EXPECT_EQ(list_->poolSize(), 12);
  EXPECT_EQ(scroll_->content()->gameObject().childCount(), 12);
  EXPECT_NEAR(scroll_->content()->rect().height, 40000, 1e-2);
  ExpectVisibleRowsFilled();
  // Scroll in uneven steps through the whole list, as a flick and drags would.
  for (float y = 0; y < 39600; y += 37.5f) {
    list_->ScrollPosition(y);
    Frames(1);
    ExpectVisibleRowsFilled();
    // Ends at the first bad position, instead of repeating the failure for the rest of about a
    // thousand steps.
    if (::testing::Test::HasFailure()) return;
  }
  EXPECT_EQ(scroll_->content()->gameObject().childCount(), 12);
  // Position through the scroll view's own movement (normalised position and inertia).
  scroll_->verticalNormalizedPosition(0.5f);
  scroll_->velocity({0, -3000});
  Frames(20);
  ExpectVisibleRowsFilled();
}

TEST_F(RecyclingListViewTest, PositionKeptAndRestoredRefreshAndDataSource) {
  list_->ScrollToRow(500);
  Frames(1);
  const float saved = list_->ScrollPosition();
  EXPECT_NEAR(saved, 20000, 1e-2);
  list_->Clear();
  EXPECT_EQ(list_->RowAt(500), nullptr);
  // The count returns before the position, so that the content reaches offset 20000 when it is
  // set.
  list_->RowCount(1000);
  list_->ScrollPosition(saved);
  Frames(1);
  ExpectVisibleRowsFilled();
  calls_ = 0;
  list_->Refresh();
  // A lower bound, because the spare rows may be called back as well.
  EXPECT_GE(calls_, 10);  // every visible row is called back again

  // A plain component with these two methods serves as the source; it implements no interface.
  struct Source : Component {
    int GetItemCount() { return 3; }
    void SetCell(GameObject& cell, int index) { cell.name("Cell " + std::to_string(index)); }
  };
  // A new row template replaces the whole pool; the rows in view are built again.
  list_->rowTemplate(Template("Wide row", [](GameObject& root) {
    root.AddComponent<RectTransform>();
    RectTransform::Create("Text", &root)->gameObject().AddComponent<Label>();
    RectTransform::Create("Badge", &root);
  }));
  Frames(1);
  EXPECT_EQ(list_->poolSize(), 12);
  ASSERT_NE(list_->RowAt(500), nullptr);
  EXPECT_NE(list_->RowAt(500)->Find("Badge"), nullptr);
  ExpectVisibleRowsFilled();

  auto* source = list_->gameObject().AddComponent<Source>();
  list_->DataSource(source);
  EXPECT_EQ(list_->RowCount(), 3);
  // Three rows make 120 px, less than the view, so the old offset of 20000 cannot be kept.
  EXPECT_NEAR(list_->ScrollPosition(), 0, 1e-3);
  ASSERT_NE(list_->RowAt(2), nullptr);
  EXPECT_EQ(list_->RowAt(2)->name(), "Cell 2");
  EXPECT_EQ(list_->RowAt(3), nullptr);
}

// Each change invalidates rows or the pool while the list is in the middle of placing them. The
// list must finish with the new settings, not with a mix of old and new.
TEST_F(RecyclingListViewTest, RowCallbackThatChangesTheListDuringPlacement) {
  const Template tallRow("Tall row", [](GameObject& root) {
    root.AddComponent<RectTransform>();
    RectTransform::Create("Text", &root)->gameObject().AddComponent<Label>();
    RectTransform::Create("Badge", &root);
  });
  struct Case {
    const char* what;
    std::function<void(RecyclingListView&)> change;
    int rows;
    float rowHeight;
  };
  const Case cases[] = {
      {"row height", [](RecyclingListView& list) { list.rowHeight(25); }, 1000, 25},
      {"template", [&](RecyclingListView& list) { list.rowTemplate(tallRow); }, 1000, 40},
      {"refresh", [](RecyclingListView& list) { list.Refresh(); }, 1000, 40},
      {"row count", [](RecyclingListView& list) { list.RowCount(4); }, 4, 40},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Undoes what the previous case changed. At row 20 the view shows rows 20 to 29, so row 31 is
    // still out of sight.
    list_->rowHeight(40);
    list_->RowCount(1000);
    list_->ScrollToRow(20);
    Frames(1);
    // Scrolling brings row 31 into view, and filling it changes the list.
    actionRow_ = 31;
    action_ = [&] { c.change(*list_); };
    list_->ScrollPosition(list_->RowTop(22));
    // The callback empties action_ when it runs the change. Testing this before the frame shows
    // that scrolling fills rows at once.
    EXPECT_FALSE(action_) << "the change did not run";
    Frames(1);
    EXPECT_EQ(list_->RowCount(), c.rows);
    EXPECT_FLOAT_EQ(list_->rowHeight(), c.rowHeight);
    // A height of 25 needs 16 + 2 = 18 rows and a height of 40 needs 12. With four rows in the
    // list the pool still has 12.
    EXPECT_EQ(list_->poolSize(), static_cast<int>(std::ceil(400 / c.rowHeight)) + 2);
    ExpectVisibleRowsFilled();
    for (GameObject* row : scroll_->content()->gameObject().Children()) {
      // Replaced rows can still be listed as children after they are destroyed, and they may have
      // the old template's shape.
      if (row->IsDestroyed()) continue;
      EXPECT_EQ(row->Find("Badge") != nullptr, c.what == std::string("template"));
    }
    // Puts the plain template back, so that the next case starts without badges.
    list_->rowTemplate(Template("Row", [](GameObject& root) {
      root.AddComponent<RectTransform>();
      RectTransform::Create("Text", &root)->gameObject().AddComponent<Label>();
    }));
  }
}

}  // namespace
}  // namespace engine
