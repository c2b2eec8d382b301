/*
 * Exercises scene-building helpers on small object trees and checks the bounds, copies and hit
 * flag they produce. ShowBounds and ArrayClone remove themselves once their object is active, so
 * their tests keep the root inactive, call the methods directly, and activate the root last to see
 * the component go. The swipe test instead runs on live objects and needs frames to pass before
 * its flag is read.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Image.h"
#include "tests/engine/ui/UiFixture.h"
#include "toolkit/dev/ArrayClone.h"
#include "toolkit/dev/ShowBounds.h"
#include "toolkit/dev/SwipeController.h"

namespace {

using engine::GameObject;
using engine::Vector3;
using ZRTools::Helpers::ArrayClone;
using ZRTools::Helpers::ArrayToolData;
using ZRTools::Helpers::ShowBounds;

class SceneAidsTest : public engine::testing::UiFixture {};

// Compares each axis within 1e-4, because positions and directions that went through a rotation
// carry rounding errors.
void ExpectVector(Vector3 actual, Vector3 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4);
  EXPECT_NEAR(actual.y, expected.y, 1e-4);
  EXPECT_NEAR(actual.z, expected.z, 1e-4);
}

TEST_F(SceneAidsTest, ShowBoundsMeasuresTheDrawnChildAndRemovesItselfWhenEnabled) {
  // Authored on an inactive object, so the component stays for measuring.
  GameObject* root = GameObject::Create("Board");
  root->SetActive(false);
  GameObject::Create("Plain", root);
  GameObject* drawn = GameObject::Create("Drawn", root);
  drawn->AddComponent<engine::Image>();
  auto* aid = root->AddComponent<ShowBounds>();

  // With no childName set, the search passes over Plain, which has nothing to draw, and settles on
  // Drawn.
  aid->Measure();
  EXPECT_EQ(aid->RendererName(), "Drawn");
  ExpectVector(aid->Bounds().size, {1, 1, 1});

  // A child that exists but draws nothing keeps its name in the field, while the renderer name and
  // the bounds of the previous measurement are cleared.
  aid->childName = "Plain";
  aid->Measure();
  EXPECT_EQ(aid->childName, "Plain");
  EXPECT_EQ(aid->RendererName(), "");
  ExpectVector(aid->Bounds().size, {0, 0, 0});

  // A name that matches no child is itself wiped, unlike the case before.
  aid->childName = "Missing";
  aid->Measure();
  EXPECT_EQ(aid->childName, "");
  EXPECT_EQ(aid->RendererName(), "");
  ExpectVector(aid->Bounds().center, {0, 0, 0});
  ExpectVector(aid->Bounds().size, {0, 0, 0});

  // Removal takes effect by the end of the next frame; `aid` must not be used after this.
  root->SetActive(true);
  Frames(1);
  EXPECT_EQ(root->GetComponent<ShowBounds>(), nullptr);
}

TEST_F(SceneAidsTest, ArrayCloneLaysOutRowsOfCopiesAndClearsThem) {
  int built = 0;
  // The builder runs once per copy, so `built` counts the copies made. It is captured by reference
  // and therefore has to outlive the template.
  engine::Template prefab("Crate", [&built](GameObject& root) {
    ++built;
    GameObject::Create("Lid", &root);
  });
  GameObject* root = GameObject::Create("Array");
  root->SetActive(false);
  GameObject::Create("Old", root);
  auto* clone = root->AddComponent<ArrayClone>();
  clone->count = 3;
  clone->clonePrefab = prefab;
  // Each entry is a start position, a direction to look along and a step between copies. With
  // count 3 the second row starts at y = 5 and steps by -2, giving 5, 3 and 1.
  clone->positionsInfo = {ArrayToolData{{10, 0, 0}, {1, 0, 0}, {1, 0, 0}},
                          ArrayToolData{{0, 5, 0}, {0, 0, 1}, {0, -2, 0}}};

  clone->CloneObjects();
  // Two rows of three make six holders; Old is gone, so cloning first clears what the root held.
  ASSERT_EQ(root->childCount(), 6);
  EXPECT_EQ(built, 6);
  const Vector3 expected[] = {{10, 0, 0}, {11, 0, 0}, {12, 0, 0}, {0, 5, 0}, {0, 3, 0}, {0, 1, 0}};
  for (int i = 0; i < 6; ++i) {
    GameObject* holder = root->GetChild(i);
    EXPECT_EQ(holder->name(), "Child");
    ASSERT_EQ(holder->childCount(), 1);
    ExpectVector(holder->position(), expected[i]);
  }
  // The first row looks along +x: its +z axis turns there.
  ExpectVector(root->GetChild(0)->TransformPoint({0, 0, 1}) - root->GetChild(0)->position(), {1, 0, 0});

  // An empty template still lays out holders. One row of two, starting at 10 with step 1, replaces
  // the six from before and puts the second at 11.
  clone->addToParent = false;
  clone->clonePrefab = engine::Template();
  clone->positionsInfo.resize(1);
  clone->count = 2;
  clone->CloneObjects();
  ASSERT_EQ(root->childCount(), 2);
  EXPECT_EQ(root->GetChild(1)->name(), "Child");
  ExpectVector(root->GetChild(1)->position(), {11, 0, 0});

  clone->clonePrefab = prefab;
  clone->CloneObjects();
  // ClearChilds empties the holders but leaves them under the root, while Clear removes the
  // holders too.
  clone->ClearChilds();
  ASSERT_EQ(root->childCount(), 2);
  EXPECT_EQ(root->GetChild(0)->childCount(), 0);
  clone->Clear();
  EXPECT_EQ(root->childCount(), 0);

  root->SetActive(true);
  Frames(1);
  EXPECT_EQ(root->GetComponent<ArrayClone>(), nullptr);
}

TEST_F(SceneAidsTest, SwipeControllerSeesNoHitOnceATargetIsSet) {
  GameObject* cameraObject = GameObject::Create("Main Camera");
  cameraObject->tag("MainCamera");
  cameraObject->AddComponent<engine::Camera>();
  auto* swipe = GameObject::Create("Swipe")->AddComponent<ZRTools::Controllers::SwipeController>();
  // With no hitTarget set, isHitted is true; naming a target turns it false within two frames,
  // Puck being a bare object with no image.
  Frames(2);
  EXPECT_TRUE(swipe->isHitted);
  swipe->hitTarget = GameObject::Create("Puck");
  Frames(2);
  EXPECT_FALSE(swipe->isHitted);
}

}  // namespace
