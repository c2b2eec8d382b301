/*
 * Checks the object tree: how placement passes from parent to child, how children are ordered and
 * found, and how activity reaches components. Most tests build a small tree and read the result at
 * once, since changes to the tree take effect without a frame step. Steps matter only for
 * destroyed objects, whose memory is released by them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Template.h"
#include "engine/core/TestDriver.h"
#include "tests/engine/core/Recorder.h"

namespace engine {
namespace {

using testing::Recorder;

// Rotation and scale go through floating-point arithmetic, so each axis is compared within a small
// tolerance.
void ExpectNear(Vector3 actual, Vector3 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f);
  EXPECT_NEAR(actual.y, expected.y, 1e-4f);
  EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

// Lists the children in sibling order, including those destroyed but still waiting for the end of
// the frame.
std::vector<std::string> Names(const GameObject& holder) {
  std::vector<std::string> names;
  for (GameObject* c : holder.Children()) names.push_back(c->name());
  return names;
}

class Hierarchy : public ::testing::Test {
 protected:
  TestDriver driver;
};

TEST_F(Hierarchy, WorldPlacementComposesPositionRotationAndScale) {
  GameObject* parent = GameObject::Create("Parent");
  parent->localPosition({10, 0, 0});
  parent->localEulerAngles({0, 0, 90});
  parent->localScale({2, 2, 1});
  GameObject* child = GameObject::Create("Child", parent);
  child->localPosition({1, 0, 0});
  child->localScale({-1, 0.5f, 1});  // a negative scale flips
  // Scale applies first, then rotation, then position: (1,0,0) doubles to (2,0,0), turns by 90
  // degrees to (0,2,0) and moves to (10,2,0).
  ExpectNear(child->position(), {10, 2, 0});
  ExpectNear(child->lossyScale(), {-2, 1, 1});
  ExpectNear(child->eulerAngles(), {0, 0, 90});
  ExpectNear(parent->InverseTransformPoint(child->position()), {1, 0, 0});
  // The child's scale of -1 turns the point into (-1,0,0), and its own position of (1,0,0) brings
  // that to the parent's origin.
  ExpectNear(child->TransformPoint({1, 0, 0}), {10, 0, 0});
  child->position({10, 4, 0});
  // Setting a world position works backwards: (0,4,0) from the parent turns back to (4,0,0) and is
  // halved to (2,0,0).
  ExpectNear(child->localPosition(), {2, 0, 0});
}

TEST_F(Hierarchy, SetParentKeepsWorldOrLocalPlacement) {
  GameObject* a = GameObject::Create("A");
  a->localPosition({5, 5, 0});
  a->localScale({2, 2, 2});
  GameObject* item = GameObject::Create("Item");
  item->localPosition({1, 1, 0});

  // Keeping the world placement rewrites the local one: (1 - 5) / 2 = -2 on x and y, and a scale
  // of 1/2 cancels the parent's 2.
  item->SetParent(a, true);
  ExpectNear(item->position(), {1, 1, 0});
  ExpectNear(item->localPosition(), {-2, -2, 0});
  ExpectNear(item->localScale(), {0.5f, 0.5f, 0.5f});

  GameObject* b = GameObject::Create("B");
  b->localPosition({100, 0, 0});
  // Keeping the local placement moves the object instead: 100 - 2 = 98 on x.
  item->SetParent(b, false);
  ExpectNear(item->localPosition(), {-2, -2, 0});
  ExpectNear(item->position(), {98, -2, 0});
}

TEST_F(Hierarchy, SetParentRefusesACycle) {
  GameObject* a = GameObject::Create("A");
  GameObject* b = GameObject::Create("B", a);
  // B is already under A, so this would close a loop with no root. The call is refused with a
  // logged error and both parents stay as they were.
  a->SetParent(b);
  EXPECT_EQ(a->parent(), nullptr);
  EXPECT_EQ(b->parent(), a);
  EXPECT_TRUE(driver.LogContains("own subtree", LogType::Error));
}

TEST_F(Hierarchy, SiblingIndexAndPathLookup) {
  GameObject* holder = GameObject::Create("Holder");
  GameObject* a = GameObject::Create("A", holder);
  GameObject::Create("B", holder);
  GameObject* c = GameObject::Create("C", holder);
  GameObject* indicator = GameObject::Create("Indicator", GameObject::Create("HBox", c));
  c->SetAsFirstSibling();
  EXPECT_EQ(Names(*holder), (std::vector<std::string>{"C", "A", "B"}));
  a->SetAsLastSibling();
  EXPECT_EQ(Names(*holder), (std::vector<std::string>{"C", "B", "A"}));
  // The index counts the final place, so moving A from the end to 1 gives C, A, B.
  a->SetSiblingIndex(1);
  EXPECT_EQ(a->GetSiblingIndex(), 1);
  EXPECT_EQ(holder->GetChild(0), c);
  // Three children take the indexes 0 to 2; one past the end gives null.
  EXPECT_EQ(holder->GetChild(3), nullptr);
  // The path starts below the object it is asked of, which is why the same target has a shorter
  // path from C.
  EXPECT_EQ(holder->Find("C/HBox/Indicator"), indicator);
  EXPECT_EQ(holder->Find("C/Missing"), nullptr);
  EXPECT_EQ(c->Find("HBox/Indicator"), indicator);
}

TEST_F(Hierarchy, TreeSettersOfADestroyedObjectChangeNothing) {
  // Each case is one setter, tried on objects in different states of destruction. The lambdas
  // capture nothing, so they convert to plain function pointers.
  struct Case {
    const char* what;
    void (*set)(GameObject& doomed, GameObject& holder);
  };
  const Case cases[] = {
      {"first sibling", [](GameObject& o, GameObject&) { o.SetAsFirstSibling(); }},
      {"last sibling", [](GameObject& o, GameObject&) { o.SetAsLastSibling(); }},
      {"sibling index", [](GameObject& o, GameObject&) { o.SetSiblingIndex(1); }},
      {"parent", [](GameObject& o, GameObject& holder) { o.SetParent(&holder); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameObject* holder = GameObject::Create("Holder");
    GameObject::Create("A", holder);
    GameObject* b = GameObject::Create("B", holder);
    GameObject* later = GameObject::Create("Later", holder);
    // Destroyed now: it is in no list any more.
    GameObject* gone = GameObject::Create("Gone");
    // The raw pointer is still used after this, which relies on the memory staying until the step
    // at the end of the pass.
    DestroyImmediate(gone);
    c.set(*gone, *holder);
    EXPECT_EQ(gone->GetSiblingIndex(), 0);
    // Destroyed at the end of the frame: it is still listed until then.
    Destroy(b);
    c.set(*b, *holder);
    EXPECT_EQ(Names(*holder), (std::vector<std::string>{"A", "B", "Later"}));
    // While a template copy is built, a destroyed object's setters leave the copy alone.
    Handle<GameObject> copy = Instantiate(Template("Row", [&](GameObject& root) {
      GameObject::Create("Cell", &root);
      // Created while the copy is being built, this object must not end up in it, whichever setter
      // is called; Cell has to remain the only child.
      GameObject* doomed = GameObject::Create("Doomed");
      DestroyImmediate(doomed);
      c.set(*doomed, *holder);
      // This one was made before the copy was started, so the setters are also tried on an object
      // from outside it.
      DestroyImmediate(later);
      c.set(*later, *holder);
    }));
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->scene(), &SceneManager::GetActiveScene());
    EXPECT_EQ(Names(*copy), (std::vector<std::string>{"Cell"}));
    EXPECT_TRUE(driver.LogContains("place in the tree stays", LogType::Warning));
    // Both trees go before the next case, so every setter starts from a fresh holder.
    DestroyImmediate(holder);
    DestroyImmediate(copy.Get());
    driver.Step();
  }
}

class Marker : public Component {
 public:
  int id = 0;
};

TEST_F(Hierarchy, ComponentLookupsFollowDepthFirstOrderAndActivity) {
  GameObject* root = GameObject::Create("Root");
  GameObject* hidden = GameObject::Create("Hidden", root);
  hidden->AddComponent<Marker>()->id = 1;
  hidden->SetActive(false);
  GameObject* shown = GameObject::Create("Shown", root);
  shown->AddComponent<Marker>()->id = 2;
  GameObject* deep = GameObject::Create("Deep", shown);
  deep->AddComponent<Marker>()->id = 3;

  // Hidden comes first in depth-first order but is inactive, so the default lookup passes it by
  // and finds 2, while the one that includes inactive objects finds 1.
  EXPECT_EQ(root->GetComponentInChildren<Marker>()->id, 2);
  EXPECT_EQ(root->GetComponentInChildren<Marker>(true)->id, 1);
  EXPECT_EQ(root->GetComponentsInChildren<Marker>(true).size(), 3u);
  // The search upwards begins with the object itself. The new leaf has no marker, so its search
  // reaches Deep and gives 3 as well.
  EXPECT_EQ(deep->GetComponentInParent<Marker>()->id, 3);
  EXPECT_EQ(GameObject::Create("Leaf", deep)->GetComponentInParent<Marker>()->id, 3);
  EXPECT_EQ(GameObject::FindObjectOfType<Marker>()->id, 2);
  EXPECT_EQ(GameObject::FindObjectOfType<Marker>(true)->id, 1);
  EXPECT_EQ(GameObject::FindObjectsOfType<Marker>().size(), 2u);
  // The plain lookup does not look into the children.
  EXPECT_EQ(root->GetComponent<Marker>(), nullptr);
}

TEST_F(Hierarchy, MovingUnderAnInactiveParentDisablesAndBackEnables) {
  GameObject* off = GameObject::Create("Off");
  off->SetActive(false);
  GameObject* item = GameObject::Create("Item");
  item->AddComponent<Recorder>();
  // Drops the hooks run at creation, so only the two moves are left to compare.
  testing::TakeJournal();
  item->SetParent(off);
  EXPECT_FALSE(item->activeInHierarchy());
  // The object's own flag is untouched by the move; only the state that takes its parents into
  // account changes, and that runs the hooks.
  EXPECT_TRUE(item->activeSelf());
  item->SetParent(nullptr);
  EXPECT_TRUE(item->activeInHierarchy());
  EXPECT_EQ(testing::TakeJournal(), (std::vector<std::string>{"Item.OnDisable", "Item.OnEnable"}));
}

TEST_F(Hierarchy, TagsCompareByText) {
  GameObject* o = GameObject::Create("Aim");
  EXPECT_TRUE(o->CompareTag("Untagged"));
  o->tag("TutorAim");
  // A component answers with the tag of its object, here set before the component was added.
  EXPECT_TRUE(o->AddComponent<Marker>()->CompareTag("TutorAim"));
  EXPECT_FALSE(o->CompareTag("NonEffects"));
}

}  // namespace
}  // namespace engine
