/*
 * Starts a client, waits out its loading screen and checks that neither tutorial manager is left
 * in the scene while the static step calls still answer. A listener added before the start counts
 * the campaign refreshes, and the same counter then shows that a manager made by hand refreshes
 * once and removes itself.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "progression/tutorial/TutorialManagers.h"
#include "tests/app/client/ClientFixture.h"
#include "toolkit/events/EventsManager.h"
#include "toolkit/widgets/ShellFacts.h"

namespace progression_tutorial_managers_test {
namespace {

using Tamvire::Game::Tutorial::TutorialManager;
using Tamvire::Game::Tutorial::TutorialManagerV2;
using ZRTools::EventsSystem::EventsManager;

class TutorialManagersTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Added before the start, since the refresh the test expects comes during start-up and a later
    // listener would miss it.
    EventsManager::Instance().Add<>(TutorialManagerV2::EventUpdateTempCampaign, [this] { ++campaignRefreshes; });
    ASSERT_TRUE(client.StartInMain());
    ASSERT_TRUE(client.harness.StepUntil([] { return Tamvire::Game::UI::ShellFacts::LoadingScreenGone(); }));
  }

  app_test::ClientFixture client;
  int campaignRefreshes = 0;
};

TEST_F(TutorialManagersTest, BothManagersLeaveTheMainScreenAtStartAndAnswerAsPassed) {
  EXPECT_EQ(engine::GameObject::FindObjectOfType<TutorialManagerV2>(true), nullptr);
  EXPECT_EQ(engine::GameObject::FindObjectOfType<TutorialManager>(true), nullptr);
  EXPECT_EQ(TutorialManagerV2::Instance(), nullptr);
  EXPECT_EQ(TutorialManagerV2::GlobalStepIndex, 36);
  EXPECT_GE(campaignRefreshes, 1) << "the campaign refreshes its step";

  std::vector<int> loaded;
  TutorialManagerV2::LoadStep([&](int step) { loaded.push_back(step); });
  EXPECT_EQ(loaded, std::vector<int>{60}) << "answered at once";
  TutorialManagerV2::SaveStep(40);

  // A manager a match ends before it started goes the same way.
  engine::GameObject* object = engine::GameObject::Create("Tutorial");
  // Deactivated before the component is added, so the manager has not started when the match does.
  object->SetActive(false);
  auto* manager = object->AddComponent<TutorialManagerV2>();
  const int before = campaignRefreshes;
  EXPECT_EQ(manager->CurrentStepIndex(), 100);
  manager->MatchStarted();
  // Frames are stepped before the removal is checked. Just the component goes, so the object is
  // still there to destroy by hand.
  client.harness.Driver().Step(2);
  EXPECT_EQ(campaignRefreshes, before + 1);
  EXPECT_EQ(TutorialManagerV2::Instance(), nullptr);
  EXPECT_EQ(object->GetComponent<TutorialManagerV2>(), nullptr);
  engine::Destroy(object);
}

}  // namespace
}  // namespace progression_tutorial_managers_test
