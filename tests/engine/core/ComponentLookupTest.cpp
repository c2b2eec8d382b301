#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/TestDriver.h"

namespace engine {
namespace {

// An interface that sits after Component in the layout, so a lookup through
// it hands out a pointer that differs from the component's own.
class Sized {
 public:
  virtual ~Sized() = default;
  virtual int size() const = 0;
};

class Box : public Component, public Sized {
 public:
  explicit Box(int size = 0) : size_(size) {}
  int size() const override { return size_; }

 private:
  int size_;
};

class Other : public Component {};

class ComponentLookup : public ::testing::Test {
 protected:
  TestDriver driver;
};

// Lookups are remembered per object; each case changes the components after
// a lookup and checks that the next lookup sees the change.
TEST_F(ComponentLookup, LookupsFollowAddedAndDestroyedComponents) {
  GameObject* o = GameObject::Create("Holder");
  o->AddComponent<Other>();
  EXPECT_EQ(o->GetComponent<Sized>(), nullptr);

  Box* first = o->AddComponent<Box>(1);
  ASSERT_EQ(o->GetComponent<Sized>(), static_cast<Sized*>(first));
  Box* second = o->AddComponent<Box>(2);
  EXPECT_EQ(o->GetComponents<Sized>().size(), 2u);

  Destroy(first);
  ASSERT_EQ(o->GetComponent<Sized>(), static_cast<Sized*>(second)) << "the destroyed one is skipped at once";
  EXPECT_EQ(o->GetComponents<Box>(), std::vector<Box*>{second});
  driver.Step();  // the destroyed component is freed here
  EXPECT_EQ(o->GetComponent<Box>(), second);
  EXPECT_EQ(o->GetComponent<Sized>()->size(), 2);

  Destroy(second);
  EXPECT_EQ(o->GetComponent<Sized>(), nullptr);
  EXPECT_TRUE(o->GetComponents<Box>().empty());
  driver.Step();
  EXPECT_EQ(o->GetComponent<Box>(), nullptr);

  // Freed between two lookups: the second must not look at the freed one
  // (a sanitizer build shows it if it did).
  Other* other = o->GetComponent<Other>();
  ASSERT_NE(other, nullptr);
  Destroy(other);
  driver.Step();
  EXPECT_EQ(o->GetComponent<Other>(), nullptr);
}

TEST_F(ComponentLookup, ForEachVisitsTheComponentsPresentWhenItStarts) {
  GameObject* o = GameObject::Create("Holder");
  o->AddComponent<Box>(1);
  o->AddComponent<Other>();
  o->AddComponent<Box>(2);
  std::vector<int> sizes;
  o->ForEachComponent<Sized>([&](Sized& sized, Component& component) {
    EXPECT_EQ(dynamic_cast<Sized*>(&component), &sized);
    sizes.push_back(sized.size());
    // Adding while visiting drops the object's lookups; the visit goes on.
    if (sizes.size() == 1) o->AddComponent<Box>(3);
  });
  EXPECT_EQ(sizes, (std::vector<int>{1, 2}));
  EXPECT_EQ(o->GetComponents<Sized>().size(), 3u);
}

}  // namespace
}  // namespace engine
