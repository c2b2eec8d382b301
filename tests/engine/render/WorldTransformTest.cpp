/*
 * Checks that placing corners with WorldTransform gives the same world points as the object
 * model's own GetWorldCorners. A three-level chain is combined from the root down, and the leaf's
 * local corners are then sent through the result.
 */
#include "engine/render/WorldTransform.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/TestDriver.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// The renderer's walk-down placement must agree with the object model's own
// world corners, rotations and scales included.
TEST(WorldTransformTest, MatchesTheObjectModelsWorldCorners) {
  TestDriver driver;
  RectTransform* root = RectTransform::Create("Root");
  root->gameObject().localPosition({100, 200, 0});
  root->gameObject().localScale({0.5f, 0.5f, 1});
  RectTransform* middle = RectTransform::Create("Middle", &root->gameObject());
  middle->gameObject().localPosition({30, -40, 5});
  // Turning about three axes gives the corners differing z values, so depth is compared too.
  middle->gameObject().localEulerAngles({20, 35, 30});
  RectTransform* leaf = RectTransform::Create("Leaf", &middle->gameObject());
  leaf->sizeDelta({80, 20});
  leaf->gameObject().localPosition({10, 15, 0});
  leaf->gameObject().localEulerAngles({0, 0, -75});
  // With an uneven scale, the order of scaling and turning matters.
  leaf->gameObject().localScale({2, 1.5f, 1});

  WorldTransform world;
  // Parents must come first, since a step builds on the transform returned by the one before.
  for (RectTransform* rect : {root, middle, leaf}) world = WorldTransform::Of(rect->gameObject(), world);
  const auto expected = leaf->GetWorldCorners();
  const auto local = leaf->GetLocalCorners();
  for (int i = 0; i < 4; ++i) {
    const Vector3 got = world.Apply(local[i]);
    EXPECT_NEAR(got.x, expected[i].x, 1e-3f) << i;
    EXPECT_NEAR(got.y, expected[i].y, 1e-3f) << i;
    EXPECT_NEAR(got.z, expected[i].z, 1e-3f) << i;
  }
}

}  // namespace
}  // namespace engine
