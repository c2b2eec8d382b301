/*
 * Checks that a released id stops resolving even after the registry gives its slot to another
 * object, and that a default id is not alive.
 */
#include <gtest/gtest.h>

#include "engine/core/ObjectId.h"

namespace engine {
namespace {

TEST(ObjectRegistryTest, ReleasedIdStaysDeadWhenTheSlotIsReused) {
  int a = 0, b = 0;
  const ObjectId first = ObjectRegistry::Register(&a);
  EXPECT_EQ(ObjectRegistry::Resolve(first), &a);
  ObjectRegistry::Release(first);
  EXPECT_FALSE(IsAlive(first));
  const ObjectId second = ObjectRegistry::Register(&b);
  // The slot is the same while the ids differ, so comparing slots alone is not enough.
  EXPECT_EQ(second.slot, first.slot);
  EXPECT_NE(second, first);
  EXPECT_EQ(ObjectRegistry::Resolve(first), nullptr);
  EXPECT_EQ(ObjectRegistry::Resolve(second), &b);
  ObjectRegistry::Release(second);
  EXPECT_FALSE(IsAlive(ObjectId{}));
}

}  // namespace
}  // namespace engine
