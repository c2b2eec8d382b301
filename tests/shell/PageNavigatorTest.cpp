/*
 * Drives a page navigator over four small pages and checks three things after a move: which page
 * objects are active, what the change handlers were told, and which page the navigator reports.
 * The fixture builds the pages, the navigator and two recording handlers, then steps once, so a
 * test begins with Home shown and the first notifications already written down. Tests clear that
 * record before the part they want to look at.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "data/json/EnumTable.h"
#include "engine/core/GameObject.h"
#include "engine/core/TestDriver.h"
#include "engine/core/Time.h"
#include "engine/ui/UiSystem.h"
#include "shell/navigation/PageNavigatorManager.h"
#include "toolkit/events/EventsManager.h"

namespace shell_test {
namespace {

using namespace Tamvire::Game;
using namespace Tamvire::Game::Navigation;

// Writes one entry per notification as object name, new page and previous page: a move from Home
// to Settings on the handler "first" gives "first:Settings<Home".
class RecordingHandler : public engine::Component, public IPageChangeHandler {
 public:
  // Borrowed and not checked for null, so it has to be set before the handler can be notified.
  std::vector<std::string>* calls = nullptr;
  void OnPageChanged(NavigationPageTypes selected, NavigationPageTypes prev) override {
    calls->push_back(name() + ":" + data::json::EnumToString(selected) + "<" + data::json::EnumToString(prev));
  }
};

// A navigator with Home, Settings, Shop and an always-active header page.
struct NavigatorFixture {
  NavigatorFixture() {
    engine::UiSystem::Install();
    auto* root = engine::GameObject::Create("Navigator");
    for (auto [name, type] : {std::pair{"Home", NavigationPageTypes::Home},
                              std::pair{"Settings", NavigationPageTypes::Settings},
                              std::pair{"Shop", NavigationPageTypes::Shop},
                              std::pair{"Header", NavigationPageTypes::Chat}}) {
      auto* page = engine::GameObject::Create(name, root)->AddComponent<BasePage>();
      page->_navigationID = type;
      // Chat serves as the header's page type, and this flag keeps the header in the list of shown
      // pages whichever page is selected.
      page->alwaysActive = type == NavigationPageTypes::Chat;
      pages.push_back(page);
    }
    navigator = root->AddComponent<PageNavigatorManager>();
    for (const char* name : {"first", "second"}) {
      auto* handler = engine::GameObject::Create(name)->AddComponent<RecordingHandler>();
      // Points into this fixture, which must therefore stay where it was built while handlers can
      // still be called.
      handler->calls = &calls;
      handlers.push_back(handler);
      navigator->AddPageChangeHandler(handler);
    }
    // A second registration of the same handler, so that the start test can show it is still
    // called once per change.
    navigator->AddPageChangeHandler(handlers[0]);
    driver.Step();
  }
  // The event bus and the UI system outlive a single test, so both are reset here. The body runs
  // before the members go, while the driver still exists.
  ~NavigatorFixture() {
    ZRTools::EventsSystem::EventsManager::Instance().Clear();
    engine::UiSystem::Uninstall();
  }

  // Follows creation order, which is why the header comes last in the expected lists. It reads the
  // page's own active flag, not that of its parents.
  std::vector<std::string> Shown() const {
    std::vector<std::string> shown;
    for (auto* page : pages) {
      if (page->gameObject().activeSelf()) shown.push_back(page->name());
    }
    return shown;
  }

  // Declared first, so it is built before the other members and destroyed after them.
  engine::TestDriver driver;
  std::vector<BasePage*> pages;
  std::vector<RecordingHandler*> handlers;
  PageNavigatorManager* navigator = nullptr;
  std::vector<std::string> calls;
};

using Strings = std::vector<std::string>;

TEST(PageNavigatorTest, StartAndSwitches) {
  NavigatorFixture f;
  EXPECT_EQ(f.Shown(), (Strings{"Home", "Header"}));
  EXPECT_EQ(f.calls, (Strings{"first:Home<None", "second:Home<None"})) << "each handler once, in order";
  f.calls.clear();

  f.navigator->GotoPage(NavigationPageTypes::Home);
  EXPECT_TRUE(f.calls.empty()) << "the page already shown is no request";

  f.navigator->GotoPage(NavigationPageTypes::Settings);
  EXPECT_EQ(f.Shown(), (Strings{"Settings", "Header"}));
  EXPECT_EQ(f.calls, (Strings{"first:Settings<Home", "second:Settings<Home"}));
  EXPECT_EQ(f.navigator->LastVisitedPage(), NavigationPageTypes::Settings);

  f.calls.clear();
  engine::Destroy(&f.handlers[0]->gameObject());
  // Lets the destruction take effect before the next move is announced.
  f.driver.Step();
  f.navigator->GotoPage(NavigationPageTypes::Rating);
  EXPECT_EQ(f.Shown(), (Strings{"Header"})) << "no page answers: all but the always-active one hide";
  EXPECT_EQ(f.calls, (Strings{"second:Rating<Settings"})) << "a destroyed handler is never called";
  EXPECT_TRUE(f.driver.LogContains("Page Rating not added to pages list!"));
  EXPECT_EQ(f.navigator->LastVisitedPage(), NavigationPageTypes::Rating);
}

TEST(PageNavigatorTest, LockCancelsMovesUntilTheUnscaledUnlock) {
  NavigatorFixture f;
  f.calls.clear();
  // Stops scaled time, so the delayed unlock below can finish only if it counts unscaled time.
  engine::Time::timeScale(0);
  f.navigator->UnLockControlls(0);
  // Locks do not add up: after these two calls the single unlock further down is enough.
  f.navigator->LockControlls();
  f.navigator->LockControlls();
  f.navigator->GotoPage(NavigationPageTypes::Shop);
  // A move under lock still changes the selected page and tells the handlers, but the page objects
  // stay as they were. Selected and shown page now differ.
  EXPECT_EQ(f.navigator->SelectedPage(), NavigationPageTypes::Shop);
  EXPECT_EQ(f.Shown(), (Strings{"Home", "Header"}));
  EXPECT_EQ(f.calls, (Strings{"first:Shop<Home", "second:Shop<Home"}));
  f.driver.Step(3);
  EXPECT_TRUE(f.navigator->IsLocked()) << "an unlock asked before the lock schedules nothing";

  f.navigator->UnLockControlls(0.5f);
  // Ten steps have to end before the half second is over, and the thirty after them have to pass
  // it.
  f.driver.Step(10);
  EXPECT_TRUE(f.navigator->IsLocked());
  f.driver.Step(30);
  EXPECT_FALSE(f.navigator->IsLocked()) << "real time runs at time scale 0";
  f.calls.clear();
  // The request is compared with the page shown, not with the selected one, which is still Shop;
  // otherwise this would count as a move and notify the handlers.
  f.navigator->GotoPage(NavigationPageTypes::Home);
  EXPECT_TRUE(f.calls.empty()) << "Home is still the page shown";

  f.navigator->LockControlls();
  // The event releases the lock too, with no call to the unlock method.
  ZRTools::EventsSystem::EventsManager::Instance().Call("gameUnpaused");
  f.driver.Step();
  EXPECT_FALSE(f.navigator->IsLocked());
  // The time scale is global and would stay at 0 for later tests.
  engine::Time::timeScale(1);
}

}  // namespace
}  // namespace shell_test
