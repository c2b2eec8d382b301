#pragma once

// The fixture of the screen tests that drive the signed-in client of the
// composition: the main screen reached in an optional scenario of the
// stand-in server, whose clock follows the client's server time frame by
// frame while the test runs, and pointer presses at the centre of an object.

#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "app/ScreenOpenStep.h"
#include "app/composition/ClientComposition.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UiSystem.h"
#include "tests/harness/ShellHarness.h"
#include "toolkit/timer/GameTimer.h"

namespace hockey_test {

class SignedInClientTest : public ::testing::Test {
 protected:
  // `runFrames` is how many frames Run waits when the test names none.
  explicit SignedInClientTest(std::string scenario = {}, int runFrames = 3000)
      : client(Options(std::move(scenario))), runFrames_(runFrames) {
    engine::UiSystem::Install();
    app::ClientComposition::RegisterTemplates();
  }

  static HarnessOptions Options(std::string scenario) {
    HarnessOptions options;
    options.composition = std::make_shared<app::ClientComposition>();
    options.scenario = std::move(scenario);
    return options;
  }

  void SetUp() override {
    SignIn();
    if (HasFatalFailure()) return;
    SyncClock();
  }

  // Signs in and waits for the main screen; the set-up of the tests that
  // leave the stand-in's clock at its default calls only this.
  void SignIn() {
    ASSERT_TRUE(client.StartSignedIn());
    ASSERT_TRUE(client.StepUntil([] { return app::ScreenOpenStep::MainReady(); }, 600));
  }

  void SyncClock() { client.Peer().Clock().Set(::GameTimer::TimeStamp()); }

  // Steps until `done`, the stand-in's clock following each frame.
  bool Run(const std::function<bool()>& done, int frames) {
    return client.StepUntil([&] {
      SyncClock();
      return done();
    }, frames);
  }
  bool Run(const std::function<bool()>& done) { return Run(done, runFrames_); }

  void RunSeconds(double seconds) {
    const int frames = static_cast<int>(seconds / ShellHarness::kFrame + 0.5);
    for (int i = 0; i < frames; ++i) {
      client.Driver().Step(1);
      SyncClock();
    }
  }

  static engine::Vector2 Centre(const engine::GameObject& object) {
    return engine::RectTransformUtility::GetScreenRect(*engine::RectTransform::Of(&object)).center();
  }

  // A pointer press and release at the centre of the object, without stepping.
  static void Press(const engine::GameObject& object) {
    const engine::Vector2 at = Centre(object);
    engine::Input::FeedPointerDown(at);
    engine::Input::FeedPointerUp(at);
  }

  // A press and release in one frame, and the two frames the click takes.
  void Click(const engine::GameObject& object) {
    Press(object);
    client.Driver().Step(2);
    SyncClock();
  }

  // A press held one frame before its release, and the two frames after it.
  void Tap(const engine::GameObject& object) {
    const engine::Vector2 at = Centre(object);
    engine::Input::FeedPointerDown(at);
    client.Driver().Step(1);
    engine::Input::FeedPointerUp(at);
    client.Driver().Step(2);
  }

  // How many requests of `path` the stand-in server has recorded.
  std::size_t Sent(const std::string& path) { return client.Peer().Requests(path).size(); }

  ShellHarness client;

 private:
  int runFrames_;
};

}  // namespace hockey_test
