/*
 * Checks the order in which component hooks run as objects are created, activated, disabled,
 * instantiated and destroyed. Recorder components append "<object>.<hook>" lines to one journal
 * shared by the whole process, and TakeJournal returns those lines and empties it, so tests clear
 * it before the part they measure. The table suite builds a tree, runs one action, and compares
 * the journal right after the action and again after one more frame. The fixture tests cover hooks
 * that change the tree while it is being walked, components enabled or added around the start
 * pass, and the pause and quit notifications.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/TestDriver.h"
#include "tests/engine/core/Recorder.h"

namespace engine {
namespace {

using testing::Recorder;
using testing::TakeJournal;
using Lines = std::vector<std::string>;

// A parent P with a child C, each with a Recorder.
struct Tree {
  GameObject* p = nullptr;
  GameObject* c = nullptr;
};

// The active flag is set before any component is added. With true, each Recorder wakes inside its
// AddComponent call, giving P.Awake, P.OnEnable, C.Awake, C.OnEnable; with false, nothing is
// journaled. C is never deactivated itself, so under an inactive P it is inactive only through its
// parent.
Tree MakeTree(bool active) {
  Tree t;
  t.p = GameObject::Create("P");
  t.p->SetActive(active);
  t.p->AddComponent<Recorder>();
  t.c = GameObject::Create("C", t.p);
  t.c->AddComponent<Recorder>();
  return t;
}

void RegisterTreeTemplate() {
  Resources::RegisterTemplate("Rows/Tree", [](GameObject& root) {
    // The root is renamed so that its journal lines start with "P.", the same as those of a tree
    // from MakeTree.
    root.name("P");
    root.AddComponent<Recorder>();
    GameObject::Create("C", &root)->AddComponent<Recorder>();
  });
}

struct LifecycleCase {
  const char* name;
  // Builds the starting tree, runs one frame and clears the journal.
  std::function<void(Tree&, TestDriver&)> setup;
  // May replace the pointers in the tree, as the cases that start without one do.
  std::function<void(Tree&)> action;
  // Both lists are compared whole, so an extra hook fails a case just as a missing or misplaced
  // one does.
  Lines afterAction;
  Lines nextFrame;

  // Test reports name the case instead of dumping its bytes.
  friend void PrintTo(const LifecycleCase& c, std::ostream* os) { *os << c.name; }
};

class LifecycleOrder : public ::testing::TestWithParam<LifecycleCase> {};

TEST_P(LifecycleOrder, RunsHooksInTheDocumentedOrder) {
  const LifecycleCase& c = GetParam();
  TestDriver driver;
  TakeJournal();
  RegisterTreeTemplate();
  Tree tree;
  c.setup(tree, driver);
  // This frame uses up the Start and first Update that a tree built in setup is still owed.
  // Without it, "Deactivate" would act on components that have not started.
  driver.Step();
  TakeJournal();
  c.action(tree);
  // Taking the journal here also empties it, so the second comparison sees only what the following
  // frame adds.
  EXPECT_EQ(TakeJournal(), c.afterAction) << "right after the action";
  driver.Step();
  EXPECT_EQ(TakeJournal(), c.nextFrame) << "in the next frame";
}

// Two orders recur in the expected lists. Awake, OnEnable and OnDisable go from parent to child,
// while OnDestroy goes from child to parent. Destroy journals nothing at the call: the teardown
// lines appear in the next frame, with no Update before them.
const LifecycleCase kLifecycleCases[] = {
    {"InstantiateUnderActiveHolder",
     [](Tree&, TestDriver&) { GameObject::Create("Holder"); },
     [](Tree& t) { t.p = Resources::Instantiate("Rows/Tree", GameObject::Create("H")).Get(); },
     {"P.Awake", "P.OnEnable", "C.Awake", "C.OnEnable"},
     {"P.Start", "C.Start", "P.Update", "C.Update"}},
    {"InstantiateUnderInactiveHolderWakesThenDisables",
     [](Tree&, TestDriver&) {},
     [](Tree& t) {
       // The new objects wake and enable even though the holder is inactive, and are then
       // disabled, all before Instantiate returns. Since they are inactive by the next frame, they
       // get neither Start nor Update.
       GameObject* holder = GameObject::Create("H");
       holder->SetActive(false);
       t.p = Resources::Instantiate("Rows/Tree", holder).Get();
     },
     {"P.Awake", "P.OnEnable", "C.Awake", "C.OnEnable", "P.OnDisable", "C.OnDisable"},
     {}},
    {"ActivateSubtree",
     [](Tree& t, TestDriver&) { t = MakeTree(false); },
     [](Tree& t) { t.p->SetActive(true); },
     {"P.Awake", "P.OnEnable", "C.Awake", "C.OnEnable"},
     {"P.Start", "C.Start", "P.Update", "C.Update"}},
    {"Deactivate",
     [](Tree& t, TestDriver&) { t = MakeTree(true); },
     [](Tree& t) { t.p->SetActive(false); },
     {"P.OnDisable", "C.OnDisable"},
     {}},
    {"ReactivateGivesEnableOnly",
     [](Tree& t, TestDriver& driver) {
       // The extra frame has to come before the deactivation. Otherwise Start would still be owed
       // when P is activated again, and the next frame would list it ahead of the updates.
       t = MakeTree(true);
       driver.Step();
       t.p->SetActive(false);
     },
     [](Tree& t) { t.p->SetActive(true); },
     {"P.OnEnable", "C.OnEnable"},
     {"P.Update", "C.Update"}},
    {"SetActiveToCurrentValueRunsNothing",
     [](Tree& t, TestDriver&) { t = MakeTree(true); },
     [](Tree& t) {
       t.p->SetActive(true);
       t.c->SetActive(true);
     },
     {},
     {"P.Update", "C.Update"}},
    {"DestroyTearsDownAtEndOfFrame",
     [](Tree& t, TestDriver&) { t = MakeTree(true); },
     [](Tree& t) { Destroy(t.p); },
     {},
     {"P.OnDisable", "C.OnDisable", "C.OnDestroy", "P.OnDestroy"}},
    {"DestroyImmediateTearsDownNow",
     [](Tree& t, TestDriver&) { t = MakeTree(true); },
     [](Tree& t) { DestroyImmediate(t.p); },
     {"P.OnDisable", "C.OnDisable", "C.OnDestroy", "P.OnDestroy"},
     {}},
    {"DestroyInactiveSubtreeSkipsDisable",
     [](Tree& t, TestDriver&) {
       // C is disabled during setup, so its OnDisable is cleared with the setup lines and does not
       // run a second time at teardown. It has woken, though, so it still gets OnDestroy.
       t = MakeTree(true);
       t.c->SetActive(false);
     },
     [](Tree& t) { Destroy(t.p); },
     {},
     {"P.OnDisable", "C.OnDestroy", "P.OnDestroy"}},
    {"NeverActiveObjectNeverWakesNorDestroys",
     [](Tree& t, TestDriver&) { t = MakeTree(false); },
     [](Tree& t) { Destroy(t.p); },
     {},
     {}},
    {"DestroyedBeforeStartNeverStarts",
     [](Tree&, TestDriver&) {},
     [](Tree& t) {
       // Waking happens inside MakeTree, but Start waits for a frame. The destroy request comes
       // first, so the frame tears the tree down without starting it.
       t = MakeTree(true);
       Destroy(t.p);
     },
     {"P.Awake", "P.OnEnable", "C.Awake", "C.OnEnable"},
     {"P.OnDisable", "C.OnDisable", "C.OnDestroy", "P.OnDestroy"}},
    {"DisabledBeforeStartStartsAtNextEnable",
     [](Tree&, TestDriver&) {},
     [](Tree& t) {
       t = MakeTree(true);
       // Turning C off and on before the first frame journals a disable and an enable but leaves
       // its Start owed, and it runs once. P ends up disabled, so the next frame skips both its
       // Start and its Update.
       t.c->GetComponent<Recorder>()->enabled(false);
       t.c->GetComponent<Recorder>()->enabled(true);
       t.p->GetComponent<Recorder>()->enabled(false);
     },
     {"P.Awake", "P.OnEnable", "C.Awake", "C.OnEnable", "C.OnDisable", "C.OnEnable", "P.OnDisable"},
     {"C.Start", "C.Update"}},
    {"DisabledComponentWakesButDoesNotEnable",
     [](Tree&, TestDriver&) {},
     [](Tree& t) {
       // The object is inactive while the component is added. On an active object, OnEnable would
       // already have run inside AddComponent, before enabled(false) could prevent it.
       t.p = GameObject::Create("P");
       t.p->SetActive(false);
       t.p->AddComponent<Recorder>()->enabled(false);
       t.p->SetActive(true);
     },
     {"P.Awake"},
     {}},
};

// The case name becomes part of the test name, so it must be unique and hold only letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(Cases, LifecycleOrder, ::testing::ValuesIn(kLifecycleCases),
                         [](const auto& info) { return std::string(info.param.name); });

class Lifecycle : public ::testing::Test {
 protected:
  // The journal outlives each test, so lines from an earlier one are dropped here.
  Lifecycle() { TakeJournal(); }
  TestDriver driver;
};

TEST_F(Lifecycle, ComponentEnabledBetweenFramesStartsInTheNextStartPass) {
  Tree t = MakeTree(true);
  Recorder* c = t.c->GetComponent<Recorder>();
  // C is disabled before any frame has run, so the step below starts P alone and C's Start stays
  // pending.
  c->enabled(false);
  driver.Step();
  TakeJournal();
  // Enabled between frames: the next start pass starts it, before its update.
  c->enabled(true);
  driver.Step();
  EXPECT_EQ(TakeJournal(), (Lines{"C.OnEnable", "C.Start", "P.Update", "C.Update"}));
}

TEST_F(Lifecycle, ComponentEnabledAfterTheStartPassStartsNextFrameBeforeItsFirstUpdate) {
  Tree t = MakeTree(true);
  // Gets the Start hooks and first updates of P and C out of the way before the measured frames.
  driver.Step();
  auto* p = t.p->GetComponent<Recorder>();
  p->inside = [&](std::string_view hook) {
    if (hook != "Update") return;
    p->inside = nullptr;
    GameObject::Create("N", t.p)->AddComponent<Recorder>();
  };
  TakeJournal();
  driver.Step();
  // N is added from P's Update, when this frame's start pass is already over. It wakes at once,
  // but its Start and its first Update wait, while C is still updated as usual.
  EXPECT_EQ(TakeJournal(), (Lines{"P.Update", "N.Awake", "N.OnEnable", "C.Update"}));
  driver.Step();
  // The start pass comes before all updates, so N.Start leads even though N is updated last.
  EXPECT_EQ(TakeJournal(), (Lines{"N.Start", "P.Update", "C.Update", "N.Update"}));
}

TEST_F(Lifecycle, DeactivationInsideAnEnableHookRunsDisableRightAfterIt) {
  GameObject* p = GameObject::Create("P");
  p->SetActive(false);
  p->AddComponent<Recorder>();
  GameObject* c = GameObject::Create("C", p);
  auto* first = c->AddComponent<Recorder>();
  // Both components sit on C, so the second needs a label to be told apart in the journal.
  c->AddComponent<Recorder>()->label = "C2";
  // Deactivates P while the activation begun by SetActive(true) is still working through C's
  // components.
  first->inside = [p](std::string_view hook) {
    if (hook == "OnEnable") p->SetActive(false);
  };
  p->SetActive(true);
  // The disables follow C.OnEnable directly, and the activation goes no further: C2, next in line
  // on C, gets no hook at all.
  EXPECT_EQ(TakeJournal(),
            (Lines{"P.Awake", "P.OnEnable", "C.Awake", "C.OnEnable", "P.OnDisable", "C.OnDisable"}));
  EXPECT_FALSE(p->activeInHierarchy());
  EXPECT_FALSE(c->activeInHierarchy());
  // The second component of C never woke: it wakes at the next activation.
  first->inside = nullptr;
  p->SetActive(true);
  EXPECT_EQ(TakeJournal(), (Lines{"P.OnEnable", "C.OnEnable", "C2.Awake", "C2.OnEnable"}));
}

TEST_F(Lifecycle, HooksThatChangeTheListsBeingWalkedAreSafe) {
  GameObject* p = GameObject::Create("P");
  p->SetActive(false);
  auto* first = p->AddComponent<Recorder>();
  first->label = "first";
  auto* doomed = p->AddComponent<Recorder>();
  doomed->label = "doomed";
  GameObject* moved = GameObject::Create("Moved", p);
  moved->AddComponent<Recorder>();
  GameObject::Create("Kept", p)->AddComponent<Recorder>();
  GameObject* elsewhere = GameObject::Create("Elsewhere");
  // Keeping the new parent inactive means the moved child has no reason to wake there either.
  elsewhere->SetActive(false);
  // While the engine walks P's components and children, the first hook adds
  // a component, destroys the next one and moves a child out.
  first->inside = [&](std::string_view hook) {
    // The hook is also called for OnEnable, and the changes below must be made only once.
    if (hook != "Awake") return;
    // The label goes through the constructor because the component wakes inside AddComponent; set
    // afterwards, it would be too late for the Awake line.
    p->AddComponent<Recorder>("added");
    Destroy(doomed);
    moved->SetParent(elsewhere);
  };
  p->SetActive(true);
  // "added" runs both its hooks inside first's Awake, so they come before first.OnEnable. "doomed"
  // is destroyed before its turn and never wakes, "Moved" has left P, and "Kept" is still reached
  // although the child list changed.
  EXPECT_EQ(TakeJournal(), (Lines{"first.Awake", "added.Awake", "added.OnEnable", "first.OnEnable",
                                  "Kept.Awake", "Kept.OnEnable"}));
}

TEST_F(Lifecycle, ComponentAddedToActiveObjectWakesAtOnce) {
  GameObject* o = GameObject::Create("O");
  o->AddComponent<Recorder>();
  EXPECT_EQ(TakeJournal(), (Lines{"O.Awake", "O.OnEnable"}));
  GameObject* hidden = GameObject::Create("H");
  hidden->SetActive(false);
  hidden->AddComponent<Recorder>();
  EXPECT_TRUE(TakeJournal().empty());
}

class Paused : public Component {
 public:
  std::vector<bool> seen;

 protected:
  void OnApplicationPause(bool paused) override { seen.push_back(paused); }
};

TEST_F(Lifecycle, ApplicationPauseReachesEnabledComponentsAndListeners) {
  auto* on = GameObject::Create("On")->AddComponent<Paused>();
  GameObject* off = GameObject::Create("Off");
  auto* inactive = off->AddComponent<Paused>();
  // Deactivated after the component was added, so this component has already woken and is skipped
  // only because its object is inactive.
  off->SetActive(false);
  auto* disabled = GameObject::Create("Disabled")->AddComponent<Paused>();
  disabled->enabled(false);
  std::vector<bool> heard;
  FrameLoop::AddPauseListener([&](bool p) { heard.push_back(p); });
  driver.Pause(true);
  driver.Pause(false);
  EXPECT_EQ(on->seen, (std::vector<bool>{true, false}));
  EXPECT_TRUE(inactive->seen.empty());
  EXPECT_TRUE(disabled->seen.empty());
  EXPECT_EQ(heard, (std::vector<bool>{true, false}));
  bool quit = false;
  FrameLoop::AddQuitListener([&] { quit = true; });
  driver.Quit();
  EXPECT_TRUE(quit);
  EXPECT_TRUE(FrameLoop::QuitRequested());
}

}  // namespace
}  // namespace engine
