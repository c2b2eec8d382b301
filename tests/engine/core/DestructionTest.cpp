/*
 * Checks what destroying objects and components does at once and what waits for the end of the
 * frame. Recorder components write each hook they receive to a shared journal as "Name.Hook", and
 * TakeJournal returns and empties it, so a test first drops the set-up lines and then compares the
 * exact order. A Recorder's inside callback runs within a hook, which lets tests destroy objects
 * or throw in the middle of a frame. Raw pointers are used after Destroy only until the step that
 * frees them, while handles may be asked at any time.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/TestDriver.h"
#include "engine/core/Timers.h"
#include "tests/engine/core/Recorder.h"

namespace engine {
namespace {

using testing::Recorder;
using testing::TakeJournal;
using Lines = std::vector<std::string>;

class Destruction : public ::testing::Test {
 protected:
  // The journal outlives a single test, so lines left by an earlier one are dropped here.
  Destruction() { TakeJournal(); }
  TestDriver driver;
};

struct IClickable {
  virtual ~IClickable() = default;
  virtual int Clicks() const = 0;
};

// The interface is not itself a Component, so a handle typed to it must still notice when the
// component behind it is destroyed.
class Button : public Component, public IClickable {
 public:
  int Clicks() const override { return 3; }
};

TEST_F(Destruction, HandlesReadNullAtOnceAndMemoryIsFreedAtTheEndOfTheFrame) {
  bool freed = false;
  GameObject* page = GameObject::Create("Page");
  GameObject* row = GameObject::Create("Row", page);
  auto* recorder = row->AddComponent<Recorder>();
  recorder->freed = &freed;
  auto* button = row->AddComponent<Button>();
  Handle<GameObject> pageHandle(page);
  Handle<Recorder> recorderHandle(recorder);
  Handle<IClickable> clickable(button);
  ASSERT_TRUE(clickable);
  EXPECT_EQ(clickable->Clicks(), 3);

  // Only the page is destroyed, yet the row and its components go with it. The raw pointers below
  // stay readable until the step.
  Destroy(page);
  EXPECT_FALSE(pageHandle);
  EXPECT_FALSE(recorderHandle) << "a component of the subtree reads null too";
  EXPECT_FALSE(clickable);
  EXPECT_TRUE(recorder->IsDestroyed());
  EXPECT_FALSE(freed) << "memory lives until the end of the frame";
  EXPECT_EQ(row->GetComponent<Recorder>(), nullptr) << "lookups skip destroyed components";
  driver.Step();
  EXPECT_TRUE(freed);
}

// What the executable does before it exits: every object of the scenes and
// of the survivors goes, with its hooks, and its memory is freed at once.
TEST_F(Destruction, ShutdownDestroysEveryObjectNow) {
  bool freed = false;
  GameObject* kept = GameObject::Create("Kept");
  // One object survives scene changes and the other belongs to the scene, so the shutdown has to
  // cover both groups.
  DontDestroyOnLoad(kept);
  kept->AddComponent<Recorder>()->freed = &freed;
  GameObject::Create("Page")->AddComponent<Recorder>();
  driver.Step();
  TakeJournal();
  FrameLoop::Shutdown();
  // No step is taken after the shutdown, so the memory must already be gone when it returns.
  EXPECT_TRUE(freed);
  EXPECT_TRUE(GameObject::AllRootObjects().empty());
  const Lines journal = TakeJournal();
  // Both hooks must have run, but their order is left open.
  EXPECT_NE(std::find(journal.begin(), journal.end(), "Kept.OnDestroy"), journal.end());
  EXPECT_NE(std::find(journal.begin(), journal.end(), "Page.OnDestroy"), journal.end());
}

TEST_F(Destruction, HandleToASlotReusedByANewObjectStaysNull) {
  Handle<GameObject> old(GameObject::Create("Old"));
  DestroyImmediate(old.Get());
  // The step frees the old slot so that the new object can take it. The old handle must then stay
  // null instead of pointing to the newcomer.
  driver.Step();
  GameObject* fresh = GameObject::Create("Fresh");
  EXPECT_FALSE(old);
  EXPECT_NE(old, Handle<GameObject>(fresh));
}

TEST_F(Destruction, ObjectDestroyingItselfInItsOwnUpdateIsSafeAndStopsUpdating) {
  GameObject* a = GameObject::Create("A");
  auto* ra = a->AddComponent<Recorder>();
  GameObject::Create("B")->AddComponent<Recorder>();
  // This step gets Start out of the way, so the journal below holds only what the update causes.
  driver.Step();
  ra->inside = [a](std::string_view hook) {
    // The callback is called for the teardown hooks as well, so without this test it would destroy
    // the object again from inside its own teardown.
    if (hook == "Update") DestroyImmediate(a);
  };
  TakeJournal();
  driver.Step();
  // The teardown of A runs inside its Update, before B gets its turn.
  EXPECT_EQ(TakeJournal(), (Lines{"A.Update", "A.OnDisable", "A.OnDestroy", "B.Update"}));
  driver.Step();
  EXPECT_EQ(TakeJournal(), (Lines{"B.Update"}));
}

TEST_F(Destruction, ObjectDestroyedByAnEarlierUpdateGetsNoUpdateThatFrame) {
  GameObject* a = GameObject::Create("A");
  auto* ra = a->AddComponent<Recorder>();
  GameObject* b = GameObject::Create("B");
  b->AddComponent<Recorder>();
  driver.Step();
  ra->inside = [b](std::string_view hook) {
    if (hook == "Update") Destroy(b);
  };
  TakeJournal();
  driver.Step();
  // A updates first, so B is already marked when its turn comes: it skips Update but still gets
  // its teardown hooks within the step.
  EXPECT_EQ(TakeJournal(), (Lines{"A.Update", "B.OnDisable", "B.OnDestroy"}));
}

TEST_F(Destruction, DestroyedChildStaysListedUntilTheEndOfTheFrameButImmediateRemovesIt) {
  GameObject* holder = GameObject::Create("Holder");
  GameObject* first = GameObject::Create("First", holder);
  GameObject::Create("Second", holder);
  GameObject::Create("Third", holder);
  // The marked child still counts but is no longer found by name. The loop below ends only because
  // DestroyImmediate also takes such a child off the list; otherwise GetChild(0) would return it
  // forever.
  Destroy(first);
  EXPECT_EQ(holder->childCount(), 3);
  EXPECT_EQ(holder->Find("First"), nullptr);
  // "Every child at once": destroy the first child until none is left.
  while (holder->childCount() > 0) DestroyImmediate(holder->GetChild(0));
  EXPECT_EQ(holder->childCount(), 0);
  // The first child was still waiting for the end of the frame when it was removed, and the step
  // must cope with that.
  driver.Step();
  EXPECT_EQ(holder->childCount(), 0);
}

TEST_F(Destruction, DestroyingAComponentRunsItsHooksAtTheEndOfTheFrame) {
  GameObject* o = GameObject::Create("O");
  auto* r = o->AddComponent<Recorder>();
  TakeJournal();
  o->RemoveComponent(r);
  EXPECT_EQ(o->GetComponent<Recorder>(), nullptr);
  EXPECT_TRUE(TakeJournal().empty());
  driver.Step();
  // There is no Start or Update line, as the component was removed before its first frame.
  EXPECT_EQ(TakeJournal(), (Lines{"O.OnDisable", "O.OnDestroy"}));
  EXPECT_TRUE(o->Components().empty());
}

TEST_F(Destruction, DestroyFromInsideATeardownHookIsHandledInTheSameFrame) {
  GameObject* a = GameObject::Create("A");
  GameObject* b = GameObject::Create("B");
  // B outlives the start of the frame, so its frame lines are switched off to leave only teardown
  // in the journal.
  b->AddComponent<Recorder>()->recordFrames = false;
  auto* ra = a->AddComponent<Recorder>();
  ra->recordFrames = false;
  ra->inside = [b](std::string_view hook) {
    if (hook == "OnDestroy") Destroy(b);
  };
  driver.Step();
  TakeJournal();
  Destroy(a);
  // A single step handles both: B is destroyed while A is being torn down, and does not wait for
  // the next frame.
  driver.Step();
  EXPECT_EQ(TakeJournal(), (Lines{"A.OnDisable", "A.OnDestroy", "B.OnDisable", "B.OnDestroy"}));
}

Coroutine Count(int& ticks) {
  for (;;) {
    ++ticks;
    co_await NextFrame();
  }
}

// Three pieces of work belong to the object: a coroutine, a timer given its id and an Invoke. The
// fourth has no owner and is the control, proving that the time did pass.
TEST_F(Destruction, TimedWorkOfADestroyedObjectNeverRunsAgain) {
  GameObject* o = GameObject::Create("O");
  auto* r = o->AddComponent<Recorder>();
  r->recordFrames = false;
  int ticks = 0, delayed = 0, invoked = 0, unowned = 0;
  r->StartCoroutine(Count(ticks));
  Timers::After(
      0.05f, [&] { ++delayed; }, TimeKind::Scaled, o->Id());
  r->Invoke("Later", 0.05f, [&] { ++invoked; });
  Timers::After(0.05f, [&] { ++unowned; });
  driver.Step(1, 0.01);
  // One tick comes from the start and one from the step. The object is destroyed at 0.01 s, before
  // the 0.05 s timers are due, and the later steps run to 0.11 s.
  EXPECT_EQ(ticks, 2);
  Destroy(o);
  driver.Step(10, 0.01);
  EXPECT_EQ(ticks, 2);
  EXPECT_EQ(delayed, 0);
  EXPECT_EQ(invoked, 0);
  EXPECT_EQ(unowned, 1);
}

TEST_F(Destruction, HookExceptionIsLoggedAndTheFrameGoesOn) {
  GameObject* a = GameObject::Create("A");
  a->AddComponent<Recorder>()->inside = [](std::string_view hook) {
    if (hook == "Update") throw std::runtime_error("boom");
  };
  GameObject::Create("B")->AddComponent<Recorder>();
  TakeJournal();
  driver.Step();
  // Every Start comes before the first Update. A's line is written before its callback throws, and
  // B is still updated afterwards.
  EXPECT_EQ(TakeJournal(), (Lines{"A.Start", "B.Start", "A.Update", "B.Update"}));
  EXPECT_TRUE(driver.LogContains("boom", LogType::Exception));
}

}  // namespace
}  // namespace engine
