/*
 * Tests how scenes are loaded, what survives a load, when objects and listeners are told about it,
 * and how a singleton component treats duplicates. The fixture registers two scenes whose builders
 * create root objects. A load call only makes a request, which is carried out in a following
 * frame, so the tests step the driver before they look at the active scene.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Singleton.h"
#include "engine/core/TestDriver.h"
#include "engine/core/Time.h"
#include "engine/core/Timers.h"
#include "tests/engine/core/Recorder.h"

namespace engine {
namespace {

using testing::Recorder;
using testing::TakeJournal;
using Lines = std::vector<std::string>;

// Covers the active scene only: objects kept by DontDestroyOnLoad are missing here but appear in
// AllRootObjects.
std::vector<std::string> RootNames() {
  std::vector<std::string> names;
  for (GameObject* r : SceneManager::GetActiveScene().GetRootGameObjects()) names.push_back(r->name());
  return names;
}

class Navigator : public Component {
 public:
  // The builder creates the page after this object, so this is true only if hooks wait until the
  // whole builder has run.
  bool sawLaterPage = false;

 protected:
  // Every object of the scene exists when the first hook runs.
  void Awake() override { sawLaterPage = GameObject::FindObjectOfType<Recorder>(true) != nullptr; }
};

class Scenes : public ::testing::Test {
 protected:
  Scenes() {
    TakeJournal();
    SceneManager::RegisterScene("PreloadScene", 0, [](Scene&) { GameObject::Create("Loader"); });
    SceneManager::RegisterScene("Main", 3, [](Scene&) {
      GameObject::Create("Navigator")->AddComponent<Navigator>();
      GameObject::Create("Page")->AddComponent<Recorder>();
    });
  }
  TestDriver driver;
};

TEST_F(Scenes, LoadReplacesTheSceneButKeepsSurvivors) {
  SceneManager::LoadScene("PreloadScene");
  driver.Step();
  EXPECT_EQ(SceneManager::GetActiveScene().name(), "PreloadScene");
  GameObject* root = GameObject::Create("Root");
  // Only the child is marked; the test then expects its root to outlive the load as well.
  DontDestroyOnLoad(GameObject::Create("Child", root));
  // A handle can be asked after the load whether its object is gone, which a raw pointer could not
  // tell.
  Handle<GameObject> loader(SceneManager::GetActiveScene().GetRootGameObjects().front());
  std::vector<std::string> loaded;
  SceneManager::AddSceneLoadedListener([&](Scene& s) { loaded.push_back(s.name()); });

  ASSERT_TRUE(SceneManager::LoadScene(3));
  EXPECT_EQ(SceneManager::GetActiveScene().name(), "PreloadScene") << "a load happens at the next frame";
  driver.Step();
  EXPECT_EQ(SceneManager::GetActiveScene().name(), "Main");
  EXPECT_EQ(SceneManager::GetActiveScene().buildIndex(), 3);
  EXPECT_EQ(RootNames(), (std::vector<std::string>{"Navigator", "Page"}));
  EXPECT_FALSE(loader);
  EXPECT_TRUE(root->activeInHierarchy()) << "the root of a survivor survives with it";
  std::vector<std::string> all;
  for (GameObject* r : GameObject::AllRootObjects()) all.push_back(r->name());
  EXPECT_EQ(all, (std::vector<std::string>{"Navigator", "Page", "Root"}));
  EXPECT_EQ(loaded, (std::vector<std::string>{"Main"}));
}

TEST_F(Scenes, ScenePagesWakeAfterTheBuilderAndBeforeTheLoadedNotification) {
  bool pageAwakeWhenNotified = false;
  // The page's Recorder journals its hooks, and the fixture cleared the journal, so any line found
  // here means the page woke before the listener was called.
  SceneManager::AddSceneLoadedListener([&](Scene&) { pageAwakeWhenNotified = !TakeJournal().empty(); });
  SceneManager::LoadScene("Main");
  driver.Step();
  EXPECT_TRUE(pageAwakeWhenNotified);
  EXPECT_TRUE(GameObject::FindObjectOfType<Navigator>()->sawLaterPage);
}

TEST_F(Scenes, BackgroundLoadWaitsUntilActivationIsAllowed) {
  auto op = SceneManager::LoadSceneAsync("Main");
  ASSERT_TRUE(op);
  op->allowSceneActivation(false);
  // Three frames pass without the load going through, so it is the flag that holds it back and not
  // the number of frames. "Untitled" is the active scene before any load.
  driver.Step(3);
  EXPECT_FALSE(op->isDone());
  EXPECT_EQ(SceneManager::GetActiveScene().name(), "Untitled");
  op->allowSceneActivation(true);
  driver.Step();
  EXPECT_TRUE(op->isDone());
  EXPECT_EQ(SceneManager::GetActiveScene().name(), "Main");
}

TEST_F(Scenes, LoadRequestedDuringALoadRunsAtTheStartOfTheNextFrame) {
  struct Case {
    const char* what;
    const char* hook;  // null: the request comes from a scene-loaded listener
  };
  const Case cases[] = {{"from Awake", "Awake"}, {"from OnEnable", "OnEnable"}, {"from a listener", nullptr}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The scene loads itself again, three times in all.
    int builds = 0;
    // Registering the name again replaces the builder, so each case counts in its own variable.
    SceneManager::RegisterScene("Again", 7, [&](Scene&) {
      ++builds;
      auto* reloader = GameObject::Create("Reloader")->AddComponent<Recorder>();
      if (c.hook != nullptr) {
        reloader->inside = [&builds, hook = std::string(c.hook)](std::string_view h) {
          if (h == hook && builds < 3) SceneManager::LoadScene("Again");
        };
      }
    });
    SceneManager::ListenerId listener = 0;
    if (c.hook == nullptr) {
      listener = SceneManager::AddSceneLoadedListener([&](Scene& s) {
        if (s.name() == "Again" && builds < 3) SceneManager::LoadScene("Again");
      });
    }
    SceneManager::LoadScene("Again");
    for (int frame = 1; frame <= 4; ++frame) {
      driver.Step();
      // A request made during a load runs one frame later, never within the same frame, so the
      // builds go 1, 2, 3. The fourth frame stays at 3, which shows that the chain has ended.
      EXPECT_EQ(builds, std::min(frame, 3)) << "frame " << frame;
    }
    // The listener refers to variables of this loop round, so it must be removed before they go
    // out of scope.
    if (listener != 0) SceneManager::RemoveSceneLoadedListener(listener);
  }
}

TEST_F(Scenes, UnknownSceneIsRefusedAndLogged) {
  EXPECT_FALSE(SceneManager::LoadScene("Nowhere"));
  EXPECT_FALSE(SceneManager::LoadScene(42));
  EXPECT_EQ(SceneManager::LoadSceneAsync("Nowhere"), nullptr);
  EXPECT_TRUE(driver.LogContains("Nowhere", LogType::Error));
}

TEST_F(Scenes, SceneTimeRestartsAtLoadAndUnownedDelayedCallsSurvive) {
  int fired = 0;
  // Lets a full second of scene time build up, so that a clock that did not restart would be
  // noticed.
  driver.Step(10, 0.1);
  Timers::After(0.5f, [&] { ++fired; });
  SceneManager::LoadScene("Main");
  driver.Step(2, 0.1);
  // The first of the two steps performs the load and starts the scene clock at zero; the second
  // adds 0.1.
  EXPECT_NEAR(Time::timeSinceLevelLoad(), 0.1f, 1e-4f);
  // Together with the two steps above, 0.7 seconds pass after the call was scheduled, enough for
  // its 0.5 second delay. It has no owner, so replacing the scene does not cancel it.
  driver.Step(5, 0.1);
  EXPECT_EQ(fired, 1);
}

class Root : public Singleton<Root> {
 public:
  int wakes = 0;

 protected:
  void Awake() override {
    // A duplicate fails to claim the instance and must leave before doing any set-up of its own.
    if (!ClaimInstance()) return;
    ++wakes;
  }
};

TEST_F(Scenes, SingletonKeepsTheFirstAndDestroysALaterDuplicate) {
  Root* first = GameObject::Create("Root")->AddComponent<Root>();
  GameObject* second = GameObject::Create("Root (duplicate)");
  second->AddComponent<Root>();
  EXPECT_EQ(Root::Instance(), first);
  // The duplicate counts as destroyed as soon as it has woken, with no frame needed. The same
  // holds for the instance below, which reads as null right after Destroy.
  EXPECT_TRUE(second->IsDestroyed());
  EXPECT_EQ(first->wakes, 1);
  Destroy(&first->gameObject());
  EXPECT_EQ(Root::Instance(), nullptr);
}

}  // namespace
}  // namespace engine
