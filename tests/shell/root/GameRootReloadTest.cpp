/*
 * Follows a game reload from the overlay's slide to the second sign-in, and the more direct
 * restart from the preload scene. Hub calls mark the stages: CloseAll when the slide ends, Destroy
 * a while later, then the load of the first scene. Stage times are taken from the unscaled clock,
 * and FirstSceneLoads has to be created before the reload to catch its scene load.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/RectTransform.h"
#include "tests/shell/root/LoopClient.h"

namespace shell_test {
namespace {

using Tamvire::Game::GameRoot;

// The overlay is recognised by its root object's name, and its first child is the panel that
// slides. Null means that no overlay exists, which is also how a test sees that it has gone.
engine::RectTransform* OverlayPanel() {
  for (engine::GameObject* root : engine::GameObject::AllRootObjects()) {
    if (root->name() == GameRoot::ReloadGameCanvasTemplate && root->childCount() > 0) {
      return root->GetChild(0)->GetComponent<engine::RectTransform>();
    }
  }
  return nullptr;
}

// When the first scene of the build list loads, on the unscaled clock.
struct FirstSceneLoads {
  FirstSceneLoads() {
    // The listener writes through the captured address, so the object must stay where it was
    // constructed.
    engine::SceneManager::AddSceneLoadedListener([this](engine::Scene& scene) {
      if (scene.buildIndex() == 0) times.push_back(engine::Time::unscaledTime());
    });
  }
  std::vector<double> times;
};

TEST(GameRootReloadTest, SlidesTheOverlayInClosesTheHubAndStartsAgainFromTheFirstScene) {
  LoopClient loop;
  ASSERT_TRUE(loop.StartPastLoadingScreen());
  auto* popups = LoopClient::AddPopupsManager();
  FirstSceneLoads loads;
  const std::size_t signIns = loop.SignIns();
  const double start = engine::Time::unscaledTime();

  GameRoot::ReloadGame(false);
  GameRoot::ReloadGame(true);  // under way: nothing more
  engine::RectTransform* panel = OverlayPanel();
  ASSERT_NE(panel, nullptr);
  EXPECT_FLOAT_EQ(panel->anchoredPosition().y, GameRoot::kReloadSlideOffset);

  ASSERT_TRUE(loop.Harness().StepUntil([&] { return loop.hub->Count("CloseAll") == 1; }));
  const double slid = engine::Time::unscaledTime() - start;
  EXPECT_NEAR(slid, GameRoot::kReloadSlideSeconds, 2 * hockey_test::ShellHarness::kFrame);
  EXPECT_FLOAT_EQ(panel->anchoredPosition().y, 0);
  EXPECT_TRUE(popups->IsFixedPreloader());
  EXPECT_EQ(loop.hub->Count("Destroy"), 0);

  ASSERT_TRUE(loop.Harness().StepUntil([&] { return loop.hub->Count("Destroy") == 1; }));
  // Disposal and scene load are both timed from the end of the slide, not one from the other. The
  // two frames of tolerance allow for stages starting on frame boundaries.
  EXPECT_NEAR(engine::Time::unscaledTime() - start, slid + GameRoot::kReloadDisposeHubSeconds,
              2 * hockey_test::ShellHarness::kFrame);
  ASSERT_TRUE(loop.Harness().StepUntil([&] { return !loads.times.empty(); }));
  EXPECT_NEAR(loads.times[0] - start, slid + GameRoot::kReloadDelaySeconds, 2 * hockey_test::ShellHarness::kFrame);
  // One load shows that the second ReloadGame call, made during the slide, started nothing of its
  // own.
  EXPECT_EQ(loads.times.size(), 1u);
  EXPECT_FALSE(GameRoot::GameStarted());
  EXPECT_EQ(OverlayPanel(), nullptr);

  // A new root from the preload scene signs in and opens "Main" again.
  ASSERT_TRUE(loop.Harness().StepUntil([&] { return loop.SignIns() == signIns + 1; }));
  ASSERT_TRUE(loop.Harness().StepUntilScene(GameRoot::MainSceneName));
  EXPECT_TRUE(GameRoot::GameStarted());
  EXPECT_EQ(loop.client.composition->record->Names(".Initialize").size(), 8u);
}

// The account restore and an unknown stored account start over from the
// preload scene: the old account's hub is closed and disposed of first.
TEST(GameRootReloadTest, StartingOverFromThePreloadSceneClosesAndDisposesOfTheHub) {
  LoopClient loop;
  ASSERT_TRUE(loop.StartPastLoadingScreen());
  ASSERT_EQ(loop.hub->Count("CloseAll"), 0);
  const std::size_t signIns = loop.SignIns();
  GameRoot::RestartFromPreloadScene();
  // Both calls are counted before any frame is stepped: this path has neither slide nor delay
  // ahead of them.
  EXPECT_EQ(loop.hub->Count("CloseAll"), 1);
  EXPECT_EQ(loop.hub->Count("Destroy"), 1);
  ASSERT_TRUE(loop.Harness().StepUntil([&] { return loop.SignIns() == signIns + 1; }));
}

TEST(GameRootReloadTest, TheRandomDelayLiesBetweenHalfASecondAndTwoSeconds) {
  for (std::uint64_t seed : {1u, 2u, 3u, 4u, 5u}) {
    SCOPED_TRACE(seed);
    LoopClient loop;
    ASSERT_TRUE(loop.StartPastLoadingScreen());
    loop.Harness().Driver().Seed(seed);
    FirstSceneLoads loads;
    GameRoot::ReloadGame(true);
    ASSERT_TRUE(loop.Harness().StepUntil([&] { return loop.hub->Count("CloseAll") == 1; }));
    // The random delay runs from the end of the slide, so the clock is read when CloseAll appears.
    // The lower bound gives way by a millisecond for rounding and the upper by a frame.
    const double slid = engine::Time::unscaledTime();
    ASSERT_TRUE(loop.Harness().StepUntil([&] { return !loads.times.empty(); }, 200));
    EXPECT_GE(loads.times[0] - slid, GameRoot::kReloadDelaySeconds - 0.001);
    EXPECT_LE(loads.times[0] - slid, GameRoot::kReloadRandomDelayMaxSeconds + hockey_test::ShellHarness::kFrame);
  }
}

}  // namespace
}  // namespace shell_test
