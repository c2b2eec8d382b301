/*
 * Checks three development helpers by running frames of chosen length in the headless interface
 * world and reading back what the components computed. Each test sets global facts first (screen
 * size, app version, keys, pointer), then calls `Frames`, because the components update only as
 * frames run. These globals outlive a test, so the fixture's teardown puts them back. The camera
 * tests add a pointer position that is carried from one move to the next.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/platform/Device.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Input.h"
#include "engine/ui/Screen.h"
#include "tests/engine/ui/UiFixture.h"
#include "toolkit/dev/FPSMeter.h"
#include "toolkit/dev/LikeEditorCamera.h"
#include "toolkit/dev/ScreenAdjust.h"

namespace {

using engine::Input;
using engine::KeyCode;
using engine::Vector2;
using ZRTools::Helpers::FPSMeter;
using ZRTools::Helpers::LikeEditorCamera;
using ZRTools::Helpers::ScreenAdjust;

class DevAidsTest : public engine::testing::UiFixture {
 protected:
  void SetUp() override {
    UiFixture::SetUp();
    // Reads the facts, changes the version and writes them back, so the other facts keep their
    // values. The meter's text ends with this version.
    engine::DeviceFacts facts = engine::Device::Facts();
    facts.version = "1.4.2";
    engine::Device::Facts(facts);
  }
  void TearDown() override {
    engine::Device::ResetFacts();
    UiFixture::TearDown();
    // Held keys, the pointer and the screen size are global; left as they are, a pressed LeftAlt
    // or a 1080 x 1920 screen would carry over into the next test.
    Input::Reset();
    engine::Screen::SetSize(engine::Screen::kDefaultWidth, engine::Screen::kDefaultHeight);
  }
};

TEST_F(DevAidsTest, FpsMeterShowsTheSmoothedFrameTimeInATopStripOfItsOwnCanvas) {
  engine::Screen::SetSize(1920, 1080);
  auto* meter = engine::GameObject::Create("Meter")->AddComponent<FPSMeter>();
  Frames(1, 0.1);
  engine::Label* line = meter->Line();
  ASSERT_NE(line, nullptr);
  // 1080 × 2 ÷ 100 in whole pixels.
  EXPECT_EQ(FPSMeter::LineHeight(), 21);
  EXPECT_FLOAT_EQ(line->fontSize(), 21);
  // One frame of 0.1 s moves the smoothed time a tenth of the way from 0.
  EXPECT_FLOAT_EQ(meter->deltaTime, 0.01f);
  // The smoothed 0.01 s is what gets shown: 0.01 x 1000 = 10.0 ms and 1 / 0.01 = 100 fps, not the
  // 10 fps of the single 0.1 s frame.
  EXPECT_EQ(line->text(), "10.0 ms (100 fps) build.version.1.4.2");
  EXPECT_FALSE(line->raycastTarget());

  // The meter's label sits directly under the last root canvas, which sorts above the fixture's
  // own canvas and so is drawn over it.
  const std::vector<engine::Canvas*> canvases = engine::Canvas::RootCanvases();
  ASSERT_FALSE(canvases.empty());
  EXPECT_EQ(&canvases.back()->gameObject(), line->gameObject().parent());
  EXPECT_GT(canvases.back()->sortingOrder(), canvas_->sortingOrder());

  // With the smoothed time equal to the frame time, smoothing has nothing to move, so the text is
  // exact: 20.0 ms and 1 / 0.02 = 50 fps.
  meter->deltaTime = 0.02f;
  Frames(1, 0.02);
  EXPECT_EQ(line->text(), "20.0 ms (50 fps) build.version.1.4.2");
  // A zero time, as before the first frame, must give 0 fps and not a division by zero.
  EXPECT_EQ(FPSMeter::Text(0), "0.0 ms (0 fps) build.version.1.4.2");

  meter->enabled(false);
  EXPECT_FALSE(line->gameObject().activeInHierarchy());
}

TEST_F(DevAidsTest, ScreenAdjustFitsTheDesignHeightOrOnNarrowScreensTheDesignWidth) {
  struct Case {
    int width, height;
    float orthographicSize, pixelsPerUnit;
  };
  // Wide screens keep 100 pixels per unit and a half height of 1080 / 200 = 5.4. Screens narrower
  // than 16:9 scale by their aspect over 16:9: 1440 x 1080 gives (4/3) / (16/9) = 0.75, so 75
  // pixels per unit and 1080 / 150 = 7.2. For 1080 x 1920 the factor is (9/16) / (16/9) = 81/256.
  // Both narrow cases still show 19.2 units across, the design width of 1920 / 100.
  const Case cases[] = {
      {1920, 1080, 5.4f, 100},
      {2340, 1080, 5.4f, 100},
      {1440, 1080, 7.2f, 75},
      {1080, 1920, 1080.0f * 256 / 81 / 200, 100.0f * 81 / 256},
  };
  for (const Case& c : cases) {
    engine::Screen::SetSize(c.width, c.height);
    engine::GameObject* go = engine::GameObject::Create("Camera");
    auto* camera = go->AddComponent<engine::Camera>();
    auto* adjust = go->AddComponent<ScreenAdjust>();
    Frames(1);
    EXPECT_NEAR(camera->orthographicSize(), c.orthographicSize, 1e-4) << c.width << "x" << c.height;
    EXPECT_NEAR(adjust->PixelsPerUnit, c.pixelsPerUnit, 1e-4) << c.width << "x" << c.height;
    // Removes this case's camera at once, so the next size is measured with a single camera in the
    // world.
    engine::DestroyImmediate(go);
  }
}

class EditorCameraTest : public DevAidsTest {
 protected:
  // The tilt is set before LikeEditorCamera is added, so it is in place whenever the component
  // first reads it. The pointer is fed before the first frame, so a later MoveMouse counts from
  // `mouse_`.
  LikeEditorCamera* MakeCamera(engine::Vector3 euler) {
    engine::GameObject* go = engine::GameObject::Create("EditorCamera");
    go->AddComponent<engine::Camera>();
    go->eulerAngles(euler);
    auto* camera = go->AddComponent<LikeEditorCamera>();
    Input::FeedPointerMove(mouse_);
    Frames(1);
    return camera;
  }
  // One frame in which the mouse moves by `delta` pixels.
  void MoveMouse(Vector2 delta) {
    mouse_ += delta;
    Input::FeedPointerMove(mouse_);
    Frames(1);
  }
  Vector2 mouse_{100, 100};
};

TEST_F(EditorCameraTest, OrbitKeepsTheVerticalAngleWithinTheLimitAndTheCameraAtItsDistance) {
  LikeEditorCamera* camera = MakeCamera({0, 0, 0});
  Input::FeedKey(KeyCode::LeftAlt, true);
  Input::FeedPointerDown(mouse_, 0);
  Frames(1);
  float highest = 0;
  float lowest = 0;
  // The moves are large enough to run past the limit in both directions, then turn back, so
  // clamping is checked at both ends and not just once.
  for (float dy : {300.0f, 900.0f, 2000.0f, -400.0f, -3000.0f, -9000.0f, 500.0f}) {
    MoveMouse({40, dy});
    highest = std::max(highest, camera->OrbitY());
    lowest = std::min(lowest, camera->OrbitY());
    EXPECT_LE(std::abs(camera->OrbitY()), 45.0f);
    // The orbit point is the origin: the camera must stay 10 units away from it, whatever the
    // angles.
    EXPECT_NEAR((camera->transform().position() - engine::Vector3::zero()).magnitude(), 10.0f, 1e-3);
    // The camera looks at the orbit point.
    const engine::Vector3 towards = camera->Forward() * 10.0f + camera->transform().position();
    EXPECT_NEAR(towards.magnitude(), 0.0f, 1e-3);
  }
  EXPECT_FLOAT_EQ(lowest, -45.0f);
  EXPECT_FLOAT_EQ(highest, 45.0f);
  EXPECT_FLOAT_EQ(camera->Pitch(), camera->OrbitY());
}

TEST_F(EditorCameraTest, OrbitStartsFromTheCamerasOwnTiltEvenWhenItLooksUp) {
  // Stored as 350 degrees: the orbit must go on from -10, not jump to the limit.
  LikeEditorCamera* camera = MakeCamera({-10, 30, 0});
  Input::FeedKey(KeyCode::LeftAlt, true);
  Input::FeedPointerDown(mouse_, 0);
  Frames(1);
  // Alt and the button go down without a mouse move, so these are the starting angles alone:
  // OrbitY takes the tilt about x, OrbitX the turn about y.
  EXPECT_NEAR(camera->OrbitY(), -10.0f, 1e-3);
  EXPECT_NEAR(camera->OrbitX(), 30.0f, 1e-3);
}

TEST_F(EditorCameraTest, KeysMoveAlongTheCameraAxesAndLeftShiftDoublesTheSpeed) {
  LikeEditorCamera* camera = MakeCamera({0, 0, 0});
  Input::FeedKey(KeyCode::W, true);
  Frames(1, 0.5);
  // Half a second at 5 units per second gives 2.5, and W counts towards -z here.
  EXPECT_NEAR(camera->transform().position().z, -2.5f, 1e-4);
  // A later key of W, S, A, D replaces an earlier one.
  Input::FeedKey(KeyCode::D, true);
  Input::FeedKey(KeyCode::LeftShift, true);
  Frames(1, 0.5);
  // Shift doubles 5 to 10 units per second, so half a second adds 5 along x. W is still held, yet
  // z stays at -2.5 because D has taken over.
  EXPECT_NEAR(camera->transform().position().x, 5.0f, 1e-4);
  EXPECT_NEAR(camera->transform().position().z, -2.5f, 1e-4);
}

}  // namespace
