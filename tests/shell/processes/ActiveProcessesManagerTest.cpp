/*
 * Checks the overlay that lists running upgrades: how many rows it holds, when finished ones leave
 * and on which page it is seen. OverlayFixture builds a navigator with two pages and the overlay
 * with its holder and row template, and then plays the clock itself. Tests add upgrades that end
 * at set seconds, move the time with TickTo or change the page, and read the manager's count and
 * whether the holder is active. Game time, the bus and the UI system are shared by the process, so
 * only one fixture should be alive at a time.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/TestDriver.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "shell/navigation/BasePage.h"
#include "shell/navigation/PageNavigatorManager.h"
#include "shell/processes/ActiveProcessesManager.h"
#include "toolkit/events/EventsManager.h"
#include "toolkit/timer/GameTimer.h"

namespace shell_test {
namespace {

using namespace Tamvire::Game;
using Views::ActiveProcessesManager;
using Views::UpgradeProcessRenderer;
using ZRTools::EventsSystem::EventsManager;

// A fixed present in Unix seconds, so that end times and ticks do not depend on the real clock.
constexpr std::int64_t kNow = 1'800'000'000;

// An upgrade that ends at a set moment.
class Upgrade : public Models::Base::BaseGameEntityModel {
 public:
  // Takes an absolute second, not a duration; the end time is worked out from it on each call.
  explicit Upgrade(std::int64_t end) : BaseGameEntityModel(Models::Base::EntityType::Training), end_(end) {}
  std::optional<engine::DateTime> EndUpgradeTime() const override { return engine::DateTime::FromUnixTimeSeconds(end_); }
  std::int64_t end_;
};

// A navigator with Home and Settings, and the overlay with one template row
// in its holder, as a scene would build it.
struct OverlayFixture {
  OverlayFixture() {
    engine::UiSystem::Install();
    // Set before anything is built, so that no part starts out from another test's time.
    GameTimer::TimeStamp(kNow);
    engine::Resources::RegisterTemplate("Test/ProcessRow", [](engine::GameObject& root) {
      root.AddComponent<engine::RectTransform>();
      root.AddComponent<UpgradeProcessRenderer>();
    });
    auto* root = engine::GameObject::Create("Navigator");
    // The pages are created under the root before the navigator is added to it, so they are there
    // when it starts.
    for (auto type : {NavigationPageTypes::Home, NavigationPageTypes::Settings}) {
      engine::GameObject::Create("Page", root)->AddComponent<Navigation::BasePage>()->_navigationID = type;
    }
    navigator = root->AddComponent<Navigation::PageNavigatorManager>();
    engine::GameObject* overlay = engine::GameObject::Create("Overlay");
    // Kept inactive while it is put together, so the manager starts only when SetActive(true) is
    // reached, with its holder and row template already set.
    overlay->SetActive(false);
    holder = engine::RectTransform::Create("Holder", overlay);
    // Stands for a row left in the scene; the first test checks that the manager clears it away.
    engine::RectTransform::Create("SceneRow", &holder->gameObject());
    manager = overlay->AddComponent<ActiveProcessesManager>();
    manager->processesHolder = holder;
    manager->processRendererPrefab = "Test/ProcessRow";
    overlay->SetActive(true);
    driver.Step(2);
  }
  ~OverlayFixture() {
    EventsManager::Instance().Clear();
    engine::UiSystem::Uninstall();
  }
  // Counts from kNow, not from the current game time: Add(60) after a tick to kNow + 15 leaves 45
  // seconds.
  void Add(std::int64_t secondsLeft) { manager->AddUpgradeProcess(std::make_shared<Upgrade>(kNow + secondsLeft)); }
  void TickTo(std::int64_t time) {
    // The time is set before the signals go out, so that a listener reading it sees the new
    // second. Both signals are raised by hand, then two frames let the overlay follow.
    GameTimer::TimeStamp(time);
    EventsManager::Instance().Call(GameTimer::TikTakSecondEvent);
    GameTimer::OnSecondsChanged().Invoke();
    driver.Step(2);
  }
  bool Shown() const { return holder->gameObject().activeSelf(); }

  engine::TestDriver driver;
  Navigation::PageNavigatorManager* navigator = nullptr;
  engine::RectTransform* holder = nullptr;
  ActiveProcessesManager* manager = nullptr;
};

TEST(ActiveProcessesManagerTest, ListsFourAtMostAndACompletedOneMakesRoom) {
  OverlayFixture f;
  EXPECT_EQ(ActiveProcessesManager::Instance(), f.manager);
  EXPECT_TRUE(f.holder->gameObject().Children().empty()) << "the scene's rows are removed";
  EXPECT_FALSE(f.Shown()) << "nothing listed";
  // Five are offered and four taken. The one of 50 seconds is refused, not queued: when the first
  // ends the count falls to 3 and nothing moves up.
  for (std::int64_t left : {10, 20, 30, 40, 50}) f.Add(left);
  EXPECT_EQ(f.manager->Count(), 4u);
  EXPECT_EQ(f.holder->gameObject().Children().size(), 4u);
  EXPECT_TRUE(f.Shown());

  f.TickTo(kNow + 15);
  EXPECT_EQ(f.manager->Count(), 3u) << "the first process is complete";
  f.Add(60);
  EXPECT_EQ(f.manager->Count(), 4u);
  // One jump passes the ends at 20, 30, 40 and 60, so several rows must be able to go in the same
  // tick, and the empty overlay hides.
  f.TickTo(kNow + 100);
  EXPECT_EQ(f.manager->Count(), 0u);
  EXPECT_FALSE(f.Shown());
}

TEST(ActiveProcessesManagerTest, ShowsOnlyOnHomeAndNotWhilePageChangesAreHeld) {
  OverlayFixture f;
  f.Add(100);
  EXPECT_TRUE(f.Shown());
  // The page change is given two frames to take effect before the overlay is looked at.
  f.navigator->GotoPage(NavigationPageTypes::Settings);
  f.driver.Step(2);
  EXPECT_FALSE(f.Shown());
  f.navigator->GotoPage(NavigationPageTypes::Home);
  f.driver.Step(2);
  EXPECT_TRUE(f.Shown());
  f.navigator->CancelMovePage(true);
  // Show works out again whether the overlay may be seen, so with page changes held it hides it,
  // even on Home. Each change of the hold is followed by such a call before the check.
  f.manager->Show();
  EXPECT_FALSE(f.Shown());
  f.navigator->CancelMovePage(false);
  f.manager->Show();
  EXPECT_TRUE(f.Shown());
}

}  // namespace
}  // namespace shell_test
