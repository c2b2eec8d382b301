/*
 * Exercises the scroll helpers by placing content directly, calling drag handlers or feeding
 * pointer input, then stepping frames of a chosen length and reading the content's position.
 * VerticalList and Pager build the two common layouts; Pager also leaves its scroll rect, content
 * and page objects in the fixture, where the pager tests read them. Expected positions follow from
 * the layout sizes. Components that need wired fields on waking are built under an inactive object
 * and activated afterwards.
 */
#include <gtest/gtest.h>

#include <vector>

#include "WidgetFixture.h"
#include "engine/ui/HorizontalScrollSnap.h"
#include "engine/ui/Input.h"
#include "engine/ui/LayoutElement.h"
#include "toolkit/widgets/OpponetsScrollInitPos.h"
#include "toolkit/widgets/PageSnapScroller.h"
#include "toolkit/widgets/ScrollNestedTrigger.h"
#include "toolkit/widgets/ScrollSetStart.h"
#include "toolkit/widgets/ScrollSnapProxy.h"
#include "toolkit/widgets/UIExtensions.h"

namespace {

using engine::RectTransform;
using engine::Vector2;

// 45 frames make one second, so 60 frames run for about 1.33 s and 90 for 2 s.
constexpr double kFrame = 1.0 / 45.0;

class ScrollUtilitiesTest : public toolkit_test::WidgetFixture {
 protected:
  // A vertical view of 400 x 400 at the screen's centre whose content of
  // `height` is anchored to its top (y 0 at the top, growing downwards).
  engine::ScrollRect* VerticalList(float height, RectTransform** content) {
    RectTransform* view = Hittable("List", nullptr, {0, 0}, {400, 400});
    auto* scroll = view->gameObject().AddComponent<engine::ScrollRect>();
    *content = Make("Content", view);
    (*content)->anchorMin({0, 1});
    (*content)->anchorMax({1, 1});
    (*content)->pivot({0.5f, 1});
    (*content)->sizeDelta({0, height});
    scroll->content(*content);
    scroll->horizontal(false);
    return scroll;
  }

  // A horizontal pager 300 wide with its left edge at the screen's centre and
  // `pages` pages of 300 side by side; the content's local x is its anchored
  // x, so page i lies at -300 i. Page `withoutImage` carries no image.
  PageSnapScroller* Pager(int pages, int withoutImage = -1) {
    RectTransform* view = Hittable("Pager", nullptr, {0, 0}, {300, 300});
    // With the pivot on its left edge the view spans x 540 to 840 on screen, which is why the real
    // drag below starts at 800 and ends at 580.
    view->pivot({0, 0.5f});
    scroll_ = view->gameObject().AddComponent<engine::ScrollRect>();
    scroll_->vertical(false);
    // Without inertia the scroll rect does not carry the content on after a release, so what moves
    // it then is the snapper.
    scroll_->inertia(false);
    content_ = Make("Content", view, {300.0f * static_cast<float>(pages), 300});
    // Anchor and pivot both sit on the left edge, where the view has its own pivot. That makes
    // local x equal anchored x, and X() can be compared with the page offsets directly.
    content_->anchorMin({0, 0.5f});
    content_->anchorMax({0, 0.5f});
    content_->pivot({0, 0.5f});
    content_->anchoredPosition({0, 0});
    for (int i = 0; i < pages; ++i) {
      RectTransform* page = Make("Page" + std::to_string(i), content_, {300, 300});
      page->anchorMin({0, 0.5f});
      page->anchorMax({0, 0.5f});
      page->pivot({0, 0.5f});
      page->anchoredPosition({300.0f * static_cast<float>(i), 0});
      if (i != withoutImage) page->gameObject().AddComponent<engine::Image>();
      // Pages are appended, so a second Pager call in one test would leave the old pages at the
      // front and shift the indices the tests use.
      pageObjects_.push_back(&page->gameObject());
    }
    scroll_->content(content_);
    auto* snapper = view->gameObject().AddComponent<PageSnapScroller>();
    // Connected before the first frame, so a completion raised during that frame would be counted
    // too. The tests therefore compare against a count taken just before the step they check.
    snapper->OnScrollSnapComplete.AddListener([this] { ++completions_; });
    // The snapper needs this frame to record the page positions; content and pages must be in
    // place by then.
    Frames(1, kFrame);
    return snapper;
  }

  float X() const { return content_->transform().localPosition().x; }

  engine::ScrollRect* scroll_ = nullptr;
  RectTransform* content_ = nullptr;
  std::vector<engine::GameObject*> pageObjects_;
  int completions_ = 0;
};

TEST_F(ScrollUtilitiesTest, PagerRecordsEachPagesPositionAndSettlesOnTheNearest) {
  PageSnapScroller* snapper = Pager(3);
  ASSERT_EQ(snapper->positions.size(), 3u);
  EXPECT_NEAR(snapper->positions[1].x, -300, 1e-3);
  EXPECT_NEAR(snapper->positions[2].x, -600, 1e-3);
  EXPECT_NEAR(X(), 0, 1e-3) << "back at the start after recording";
  EXPECT_EQ(snapper->MaxPages(), 2);

  struct Case {
    float releasedAt;
    double frame;
    int page;
  };
  // The third case is released 10 short of page 2. The last repeats the first position with 0.1 s
  // frames, to show that the result does not depend on small steps.
  const Case cases[] = {
      {-440, kFrame, 1},  // 140 from page 1 against 160 from page 2
      {-150, kFrame, 0},  // exactly halfway: the earlier page
      {-590, kFrame, 2},
      {-440, 0.1, 1},  // a long frame lands in one step, without overshoot
  };
  engine::PointerEventData data;
  for (const Case& c : cases) {
    // The content is put at the release point by hand and the handlers are called directly, so the
    // exact distances of the table hold, with no pointer movement or drag threshold involved.
    content_->transform().localPosition({c.releasedAt, 0, 0});
    snapper->OnBeginDrag(data);
    snapper->OnDrag(data);
    snapper->OnEndDrag(data);
    EXPECT_EQ(snapper->SelectedPage(), c.page) << c.releasedAt;
    EXPECT_EQ(snapper->SelectedTarget(), pageObjects_[static_cast<std::size_t>(c.page)]);
    // Taken after the release, which has already chosen page and target; the completion is
    // expected later, when the content arrives.
    const int before = completions_;
    const float goal = -300.0f * static_cast<float>(c.page);
    Frames(1, c.frame);
    // A single 0.1 s frame has to reach the goal exactly, whereas the short frames may approach it
    // over several steps.
    if (c.frame >= 0.1) {
      EXPECT_FLOAT_EQ(X(), goal);
    }
    Frames(60, c.frame);
    // The flag clears on arrival. The completion count rises by one although the frames keep
    // running, so a settled pager does not report again.
    EXPECT_FALSE(snapper->snapToClosest);
    EXPECT_NEAR(X(), goal, 0.01f) << c.releasedAt;
    EXPECT_EQ(completions_, before + 1);
  }
}

TEST_F(ScrollUtilitiesTest, PagerSettlesAfterARealDragAndTurnsPagesByCode) {
  PageSnapScroller* snapper = Pager(3);
  engine::Input::FeedPointerDown({800, 960});
  Frames(1, kFrame);
  // Ten steps of 22 move the pointer 220 to the left, well past the 150 that is half a page, so
  // page 1 is the nearest even if the start of the drag is lost to a threshold.
  for (int i = 1; i <= 10; ++i) {
    engine::Input::FeedPointerMove({800 - 22.0f * static_cast<float>(i), 960});
    Frames(1, kFrame);
  }
  engine::Input::FeedPointerUp({580, 960});
  Frames(60, kFrame);
  EXPECT_EQ(snapper->SelectedPage(), 1);
  EXPECT_NEAR(X(), -300, 0.01f);

  // Page 7 is out of range and is limited to the last one, 2. No frame runs before the position is
  // read, so turning pages by code jumps at once instead of gliding.
  snapper->SelectedPage(7);
  EXPECT_EQ(snapper->SelectedPage(), 2);
  EXPECT_EQ(snapper->SelectedTarget(), pageObjects_[2]);
  EXPECT_NEAR(X(), -600, 1e-3);
  // Already on the last page, so the index stays at 2.
  snapper->NextPage();
  EXPECT_EQ(snapper->SelectedPage(), 2);
  // One call more than needed: the page goes 2, 1, 0 and then stays at 0.
  snapper->PrevPage();
  snapper->PrevPage();
  snapper->PrevPage();
  EXPECT_EQ(snapper->SelectedPage(), 0);
  EXPECT_EQ(snapper->SelectedTarget(), pageObjects_[0]) << "the arrows move the target with the page";
  EXPECT_NEAR(X(), 0, 1e-3);
}

TEST_F(ScrollUtilitiesTest, PagerWithOneOrNoPageOrMissingImagesStaysPut) {
  PageSnapScroller* one = Pager(1);
  ASSERT_EQ(one->positions.size(), 1u);
  const float at = X();
  const int before = completions_;
  // Choosing the page already shown still reports completion, at once and without moving the
  // content.
  one->SelectedPage(0);
  EXPECT_EQ(completions_, before + 1);
  EXPECT_FLOAT_EQ(X(), at);
  // Released 40 to the left without a begin-drag call; the one recorded position is the nearest
  // whatever the distance.
  content_->transform().localPosition({-40, 0, 0});
  engine::PointerEventData data;
  one->OnDrag(data);
  one->OnEndDrag(data);
  Frames(60, kFrame);
  EXPECT_NEAR(X(), at, 0.01f) << "released off the one page, it goes back to it";

  // Here the content has no pages at all, and both calls come before the first frame. The index
  // must fall back to 0, the target to null, and no snapping may stay pending.
  auto* none = Make("Empty", nullptr)->gameObject().AddComponent<PageSnapScroller>();
  none->gameObject().AddComponent<engine::ScrollRect>()->content(Make("Nothing", RectTransform::Of(&none->gameObject())));
  none->SelectedPage(3);
  none->OnEndDrag(data);
  Frames(1, kFrame);
  EXPECT_EQ(none->SelectedPage(), 0);
  EXPECT_EQ(none->SelectedTarget(), nullptr);
  EXPECT_FALSE(none->snapToClosest);
}

TEST_F(ScrollUtilitiesTest, PagerPageWithoutAnImageHasNoTarget) {
  // Pages 0 and 2 carry images, so the list of targets has two entries: index 1 gives page 2's
  // object and index 2 lies past the end, which gives null. The scroll position still follows the
  // page index.
  PageSnapScroller* snapper = Pager(3, 1);
  snapper->SelectedPage(1);
  EXPECT_EQ(snapper->SelectedTarget(), pageObjects_[2]) << "images are counted, not pages";
  snapper->SelectedPage(2);
  EXPECT_EQ(snapper->SelectedTarget(), nullptr);
  EXPECT_NEAR(X(), -600, 1e-3);
}

TEST_F(ScrollUtilitiesTest, ProxySharesTheDragAndStopsTheSnapperPulling) {
  RectTransform* view = Hittable("Pager", nullptr, {0, 0}, {400, 300});
  auto* scroll = view->gameObject().AddComponent<engine::ScrollRect>();
  scroll->vertical(false);
  auto* snap = view->gameObject().AddComponent<engine::HorizontalScrollSnap>();
  RectTransform* content = Make("Content", view, {1200, 300});
  content->anchorMin({0, 0.5f});
  content->anchorMax({0, 0.5f});
  content->pivot({0, 0.5f});
  content->anchoredPosition({0, 0});
  for (int i = 0; i < 3; ++i) {
    RectTransform* page = Make("Page", content, {400, 300});
    page->anchorMin({0, 0.5f});
    page->anchorMax({0, 0.5f});
    page->pivot({0, 0.5f});
    page->anchoredPosition({400.0f * static_cast<float>(i), 0});
  }
  scroll->content(content);
  // An overlay above the pager catches the finger and hands the drag on.
  RectTransform* overlay = Make("Overlay", nullptr, {400, 300});
  overlay->gameObject().AddComponent<engine::Image>();
  // Inactive while _scroll is set, so the proxy wakes already knowing the snapper it serves.
  overlay->gameObject().SetActive(false);
  auto* proxy = overlay->gameObject().AddComponent<ScrollSnapProxy>();
  proxy->_scroll = snap;
  overlay->gameObject().SetActive(true);
  Frames(1, kFrame);

  // Starts a pull towards page 1 that is still running when the finger lands. Without the
  // assertion below, the later check that nothing pulls could pass for lack of any pull.
  snap->GoToScreen(1);
  ASSERT_TRUE(snap->isSettling());
  engine::Input::FeedPointerDown({540, 960});
  Frames(1, kFrame);
  engine::Input::FeedPointerMove({520, 960});
  Frames(1, kFrame);
  engine::Input::FeedPointerMove({480, 960});
  Frames(1, kFrame);
  EXPECT_FALSE(snap->isSettling()) << "no pull while the finger moves";
  EXPECT_LT(content->anchoredPosition().x, -10) << "the view follows the finger";
  // From 480 down to 240, which makes 300 in all since the press at 540: three quarters of a 400
  // wide page.
  for (int i = 1; i <= 12; ++i) {
    engine::Input::FeedPointerMove({480 - 20.0f * static_cast<float>(i), 960});
    Frames(1, kFrame);
  }
  Frames(20, kFrame);  // held still, so the release is no flick
  engine::Input::FeedPointerUp({240, 960});
  Frames(90, kFrame);
  EXPECT_EQ(snap->CurrentPage(), 1);
  EXPECT_NEAR(content->anchoredPosition().x, -400, 1e-3);
}

TEST_F(ScrollUtilitiesTest, NestedTriggerForwardsOnlyLongMostlyVerticalStarts) {
  struct Case {
    Vector2 firstMove;
    bool forwarded;
  };
  // The first start is about 30 long and mostly vertical, the second about as long but mostly
  // horizontal, the third vertical but only about 15 long. Just the first passes both tests.
  const Case cases[] = {{{5, 30}, true}, {{30, 10}, false}, {{2, 15}, false}};
  for (const Case& c : cases) {
    RectTransform* content = nullptr;
    engine::ScrollRect* list = VerticalList(1000, &content);
    // Keeps the content where the drag left it, so the distance can be compared after the release.
    list->inertia(false);
    RectTransform* strip = Hittable("Strip", content, {0, -200}, {400, 200});
    strip->anchorMin({0.5f, 1});
    strip->anchorMax({0.5f, 1});
    strip->gameObject().AddComponent<Tamvire::Game::Views::ScrollNestedTrigger>();
    Frames(1, kFrame);
    const Vector2 press = ScreenOf(*strip);
    engine::Input::FeedPointerDown(press);
    Frames(1, kFrame);
    engine::Input::FeedPointerMove(press + c.firstMove);
    Frames(1, kFrame);
    // The second move adds 60 vertically in every case. For {30, 10} the total becomes {30, 70},
    // mostly vertical, yet it is still not forwarded: the first move decides.
    engine::Input::FeedPointerMove(press + c.firstMove + Vector2{0, 60});
    Frames(1, kFrame);
    engine::Input::FeedPointerUp(press + c.firstMove + Vector2{0, 60});
    Frames(1, kFrame);
    if (c.forwarded) {
      // The forwarded drag counts from where the first move ended, so the content moves by 60 and
      // not by 90.
      EXPECT_NEAR(content->anchoredPosition().y, 60, 1e-3) << c.firstMove.x << "," << c.firstMove.y;
    } else {
      EXPECT_FLOAT_EQ(content->anchoredPosition().y, 0) << c.firstMove.x << "," << c.firstMove.y;
    }
    // The next round builds another list in the same place, so this one is destroyed first and
    // given a frame to go.
    engine::Destroy(&list->gameObject());
    Frames(1, kFrame);
  }
}

TEST_F(ScrollUtilitiesTest, ScrollToCenterTweensAnOffCentreRowToTheMiddle) {
  RectTransform* content = nullptr;
  engine::ScrollRect* list = VerticalList(1000, &content);
  auto row = [&](float centreFromTop) {
    RectTransform* r = Make("Row", content, {400, 100});
    r->anchorMin({0.5f, 1});
    r->anchorMax({0.5f, 1});
    r->anchoredPosition({0, -centreFromTop});
    return r;
  };
  // The view is 400 high, so its middle lies 200 below the top, exactly where this row's centre
  // is.
  RectTransform* centred = row(200);
  // To reach the middle this row needs 700 - 200 = 500 of scrolling, within the 1000 - 400 = 600
  // available, so the end of the list does not cut it short.
  RectTransform* far = row(700);
  Frames(1, kFrame);

  UIExtensions::ScrollToCeneter(*list, *centred);
  Frames(40, kFrame);
  EXPECT_NEAR(content->anchoredPosition().y, 0, 1e-3) << "the centred row moves nothing";

  UIExtensions::ScrollToCeneter(*list, *far);
  // 15 frames are a third of a second, inside the 0.7 s tween; the 20 that follow bring the total
  // to about 0.78 s.
  Frames(15, kFrame);
  EXPECT_GT(content->anchoredPosition().y, 100) << "under way";
  EXPECT_LT(content->anchoredPosition().y, 495);
  Frames(20, kFrame);  // past 0.7 s
  EXPECT_NEAR(content->anchoredPosition().y, 500, 0.5);
  // The same result measured in the view's own coordinates, where 0 is its middle.
  EXPECT_NEAR(UIExtensions::TransformBoundsTo(far, list->viewRect()->gameObject()).center.y, 0, 0.5);

  // A missing rect yields bounds of zero size rather than a failure.
  EXPECT_EQ(UIExtensions::TransformBoundsTo(nullptr, content->gameObject()).size, (engine::Vector3{0, 0, 0}));
}

TEST_F(ScrollUtilitiesTest, ShortContentCannotScrollSoCentringMovesNothing) {
  RectTransform* content = nullptr;
  engine::ScrollRect* list = VerticalList(300, &content);
  RectTransform* r = Make("Row", content, {400, 100});
  r->anchorMin({0.5f, 1});
  r->anchorMax({0.5f, 1});
  // The row's centre lies 50 below the view's middle, so centring would have something to do if
  // the content could scroll.
  r->anchoredPosition({0, -250});
  Frames(1, kFrame);
  // The scrollable length is content less view: 300 - 400 = -100 here, and 0 once the content is
  // 400. A distance cannot be expressed as a fraction of either, so the answer is 0.
  EXPECT_EQ(UIExtensions::NormalizeScrollDistance(*list, 1, 100), 0);
  content->sizeDelta({0, 400});
  EXPECT_EQ(UIExtensions::NormalizeScrollDistance(*list, 1, 100), 0) << "as long as the view";
  UIExtensions::ScrollToCeneter(*list, *r);
  Frames(40, kFrame);
  EXPECT_FLOAT_EQ(content->anchoredPosition().y, 0);
  // With a scrollable length of 0 a plain division could yield NaN, which would spread into later
  // positions.
  EXPECT_FALSE(std::isnan(list->verticalNormalizedPosition()));
}

TEST_F(ScrollUtilitiesTest, SetStartOpensAtTheTopOnceAndOpponentsListTakesTheContainerHeight) {
  RectTransform* content = nullptr;
  auto* list = dynamic_cast<engine::ScrollRect*>(VerticalList(1000, &content));
  ASSERT_NE(list, nullptr);
  RectTransform* holder = Make("Holder", nullptr);
  // Holds everything below it asleep until _scroll is set; activating the holder is what wakes
  // ScrollSetStart.
  holder->gameObject().SetActive(false);
  auto* rivals = Make("Rivals", holder, {400, 400})->gameObject().AddComponent<RivalsScrollRect>();
  RectTransform* rivalsContent = Make("RivalsContent", RectTransform::Of(&rivals->gameObject()));
  rivals->content(rivalsContent);
  // The odd x of 7 shows that only y is reset. The check follows the activation with no frame
  // between, so the reset belongs to waking.
  rivalsContent->transform().localPosition({7, 300, 0});
  auto* start = rivals->gameObject().AddComponent<ScrollSetStart>();
  start->_scroll = rivals;
  holder->gameObject().SetActive(true);
  EXPECT_EQ(rivalsContent->transform().localPosition(), (engine::Vector3{7, 0, 0}));
  Frames(1, kFrame);
  // The component is gone after one frame, so it cannot pull the list back to the top later.
  EXPECT_EQ(rivals->GetComponent<ScrollSetStart>(), nullptr);

  RectTransform* container = Make("Container", nullptr, {400, 800});
  RectTransform* opponents = Make("Opponents", container, {400, 100});
  // Placed 120 below its anchor in a container of 800, which leaves the 800 - 120 = 680 expected
  // as its height.
  opponents->anchoredPosition({0, -120});
  auto* element = opponents->gameObject().AddComponent<engine::LayoutElement>();
  auto* init = opponents->gameObject().AddComponent<OpponetsScrollInitPos>();
  init->_containerScroll = container;
  init->scrollThis = opponents;
  init->_layoutElement = element;
  Frames(1, kFrame);  // start, then the first end of frame
  // The work is spread over frames: the first takes the element out of automatic layout with the
  // height still 100, the second sets the height and keeps the position, and by the third the
  // component has removed itself.
  EXPECT_TRUE(element->ignoreLayout());
  EXPECT_FLOAT_EQ(opponents->sizeDelta().y, 100);
  Frames(1, kFrame);
  EXPECT_FLOAT_EQ(opponents->sizeDelta().y, 680);
  EXPECT_FLOAT_EQ(opponents->anchoredPosition().y, -120);
  Frames(1, kFrame);
  EXPECT_EQ(opponents->GetComponent<OpponetsScrollInitPos>(), nullptr);
}

}  // namespace
