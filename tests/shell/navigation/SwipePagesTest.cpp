#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ScrollRect.h"
#include "shell/navigation/SwipePages.h"
#include "shell/navigation/SwipePagesNestedTrigger.h"
#include "tests/shell/navigation/NavigationCanvas.h"

namespace shell_test {
namespace {

using namespace Tamvire::Game;
using namespace Tamvire::Game::Navigation;
using engine::Vector2;

// A navigator over Home and a swipe row of three 600 x 800 pages (Settings,
// Shop, Rating) in a container of the same size in the middle of the screen.
// The Settings page holds a 400 x 400 vertical scroll view with 1000 px of
// content and the nested trigger; an image behind the row shows where
// touches go when the row lets them pass.
class SwipePagesTest : public ::testing::Test {
 protected:
  explicit SwipePagesTest(NavigationPageTypes startPage = NavigationPageTypes::Home) {
    NavigationCanvas::Panel("Behind", ui.canvasRect->gameObject(), {1080, 1920});
    ui.Build("Navigator", [&](engine::GameObject& root) {
      root.AddComponent<engine::RectTransform>()->sizeDelta({1080, 1920});
      auto* home = engine::RectTransform::Create("Home", &root)->gameObject().AddComponent<BasePage>();
      home->_navigationID = NavigationPageTypes::Home;
      engine::RectTransform* row = engine::RectTransform::Create("Row", &root);
      row->sizeDelta({600, 800});
      swipe = row->gameObject().AddComponent<SwipePages>();
      navigator = root.AddComponent<PageNavigatorManager>();
      navigator->_selectedPage = startPage;
      navigator->_pages.emplace_back(home);
      for (auto [name, type] : {std::pair{"Settings", NavigationPageTypes::Settings},
                                std::pair{"Shop", NavigationPageTypes::Shop},
                                std::pair{"Rating", NavigationPageTypes::Rating}}) {
        engine::RectTransform* rect = engine::RectTransform::Create(name, &row->gameObject());
        rect->sizeDelta({600, 800});
        rect->anchoredPosition({0, 7});
        auto* page = rect->gameObject().AddComponent<BasePage>();
        page->_navigationID = type;
        swipe->_pages.emplace_back(rect);
        navigator->_pages.emplace_back(page);
      }
      engine::GameObject& settings = *row->gameObject().Find("Settings");
      engine::RectTransform* view = NavigationCanvas::Panel("Scroll", settings, {400, 400});
      content = engine::RectTransform::Create("Content", &view->gameObject());
      content->anchorMin({0, 1});
      content->anchorMax({1, 1});
      content->pivot({0.5f, 1});
      content->sizeDelta({0, 1000});
      scroll = view->gameObject().AddComponent<engine::ScrollRect>();
      scroll->content(content);
      scroll->horizontal(false);
      scroll->inertia(false);
      trigger = view->gameObject().AddComponent<SwipePagesNestedTrigger>();
    });
    ui.driver.Step();
  }

  std::vector<float> RowX() const {
    std::vector<float> xs;
    for (const auto& page : swipe->_pages) {
      xs.push_back(page->anchoredPosition().x);
      EXPECT_EQ(page->anchoredPosition().y, 7) << page->name() << " keeps its height";
    }
    return xs;
  }
  float Alpha() const { return swipe->gameObject().GetComponent<engine::CanvasGroup>()->alpha(); }
  std::string TopHit(Vector2 at) const { return engine::EventSystem::current().RaycastAll(at).front().name; }

  // Presses in the middle of the screen, makes the first move `first`, then
  // moves 100 px up in four frames before letting go (unless `release` is off).
  void Drag(Vector2 first, bool release = true) {
    Vector2& at = pointer;
    at = {540, 960};
    engine::Input::FeedPointerDown(at);
    ui.driver.Step();
    at = at + first;
    engine::Input::FeedPointerMove(at);
    ui.driver.Step();
    for (int i = 0; i < 4; ++i) {
      at = at + Vector2{0, 25};
      engine::Input::FeedPointerMove(at);
      ui.driver.Step();
    }
    if (release) Release();
  }
  void Release() {
    engine::Input::FeedPointerUp(pointer);
    ui.driver.Step();
  }

  NavigationCanvas ui;
  Vector2 pointer;
  PageNavigatorManager* navigator = nullptr;
  SwipePages* swipe = nullptr;
  engine::ScrollRect* scroll = nullptr;
  engine::RectTransform* content = nullptr;
  SwipePagesNestedTrigger* trigger = nullptr;
};

TEST_F(SwipePagesTest, TheRowJumpsToThePageShownAndHidesOutsideIt) {
  EXPECT_EQ(SwipePages::Instance(), swipe);
  EXPECT_FALSE(swipe->IsSwiping());
  EXPECT_EQ(Alpha(), 0) << "Home is outside the row";
  EXPECT_EQ(swipe->Width(), 600);

  struct Case {
    NavigationPageTypes page;
    float alpha;
    std::vector<float> xs;
  };
  const Case cases[] = {
      {NavigationPageTypes::Shop, 1, {-600, 0, 600}},
      {NavigationPageTypes::Rating, 1, {-1200, -600, 0}},
      {NavigationPageTypes::Home, 0, {-1200, -600, 0}},  // hidden where it stood
      {NavigationPageTypes::Settings, 1, {0, 600, 1200}},
      {NavigationPageTypes::Chat, 0, {0, 600, 1200}},  // no page answers: hidden too
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(data::json::EnumToString(c.page));
    navigator->GotoPage(c.page);
    EXPECT_EQ(Alpha(), c.alpha);
    EXPECT_EQ(RowX(), c.xs) << "at once, nothing slides";
  }

  navigator->GotoPage(NavigationPageTypes::Settings);
  EXPECT_EQ(TopHit({540, 960}), "Scroll");
  swipe->SetVisible(false);
  EXPECT_EQ(TopHit({540, 960}), "Behind") << "a hidden row lets touches pass";
  swipe->SetVisible(true);
  EXPECT_EQ(TopHit({540, 960}), "Scroll");
}

class SwipePagesStartInRowTest : public SwipePagesTest {
 protected:
  SwipePagesStartInRowTest() : SwipePagesTest(NavigationPageTypes::Shop) {}
};

TEST_F(SwipePagesStartInRowTest, TheRowFollowsTheStartPage) {
  EXPECT_EQ(Alpha(), 1);
  EXPECT_EQ(swipe->Selected(), 1);
  EXPECT_EQ(RowX(), (std::vector<float>{-600, 0, 600}));
}

TEST_F(SwipePagesTest, ASidewaysFirstMoveKeepsTheNestedViewStill) {
  struct Case {
    Vector2 first;
    bool scrolls;
  };
  const Case cases[] = {
      {{40, 10}, false},
      {{-40, 10}, false},
      {{40, 50}, true},  // mostly upwards
      {{20, 5}, true},   // sideways but short
      {{30, 0}, true},   // the distance must be passed, not met
  };
  navigator->GotoPage(NavigationPageTypes::Settings);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "first move " << c.first.x << ", " << c.first.y);
    content->anchoredPosition({0, 0});
    const std::vector<float> row = RowX();
    Drag(c.first, false);
    EXPECT_EQ(trigger->CanSwipe(), !c.scrolls);
    EXPECT_EQ(scroll->enabled(), c.scrolls) << "off for the whole swipe";
    Release();
    if (c.scrolls) {
      EXPECT_GT(content->anchoredPosition().y, 50);
    } else {
      EXPECT_EQ(content->anchoredPosition().y, 0);
    }
    EXPECT_TRUE(scroll->enabled()) << "on again at the end of every drag";
    EXPECT_EQ(RowX(), row) << "the row never moves with the finger";
    EXPECT_EQ(navigator->SelectedPage(), NavigationPageTypes::Settings);
  }
}

TEST_F(SwipePagesTest, ASwipeCutShortLeavesTheNestedViewOn) {
  navigator->GotoPage(NavigationPageTypes::Settings);
  Drag({40, 10}, false);
  ASSERT_FALSE(scroll->enabled());
  navigator->GotoPage(NavigationPageTypes::Shop);  // the page and its scroll view hide mid-drag
  Release();
  navigator->GotoPage(NavigationPageTypes::Settings);
  EXPECT_TRUE(scroll->enabled());
  content->anchoredPosition({0, 0});
  Drag({0, 20});
  EXPECT_GT(content->anchoredPosition().y, 50);
}

}  // namespace
}  // namespace shell_test
