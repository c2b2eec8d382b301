#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "app/composition/ClientComposition.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UiSystem.h"
#include "shell/loading/ProlongLoadingScreen.h"
#include "home/main/MainScreen.h"
#include "shell/root/GameRoot.h"
#include "common/VisualEffectsManager.h"
#include "game/team/TeamController.h"
#include "tests/harness/ShellHarness.h"

namespace shell_main_test {

// The client on the application's composition, signed in at the stand-in
// server, with "Main" shown and its main screen started.
class MainScreenTest : public ::testing::Test {
 protected:
  using MainScreen = Tamvire::Game::Views::MainScreen;
  using VisualEffectsManager = Tamvire::Game::Views::VisualEffectsManager;
  using TeamController = Tamvire::Game::Controllers::TeamController;

  void SetUp() override {
    hockey_test::HarnessOptions options;
    options.composition = std::make_shared<app::ClientComposition>();
    harness_ = std::make_unique<hockey_test::ShellHarness>(options);
    engine::UiSystem::Install();
    app::ClientComposition::RegisterTemplates();
    ASSERT_TRUE(harness_->StartSignedIn());
    // The screen starts in the frame after the scene's load; the loading
    // screen covers it until the team and the hub are there.
    harness_->Driver().Step(2);
    ASSERT_TRUE(harness_->StepUntil([] { return Tamvire::Game::Loading::ProlongLoadingScreen::InstanceDestroyed(); }));
    ASSERT_NE(MainScreen::Instance(), nullptr);
  }
  void TearDown() override { harness_.reset(); }

  hockey_test::ShellHarness& Client() { return *harness_; }
  MainScreen& Screen() { return *MainScreen::Instance(); }
  VisualEffectsManager& Effects() { return *VisualEffectsManager::Instance(); }
  template <class T>
  T& Controller() {
    T* controller = Tamvire::Game::GameRoot::Instance()->GetController<T>();
    EXPECT_NE(controller, nullptr);
    return *controller;
  }
  TeamController& Team() { return Controller<TeamController>(); }

  // A pointer press and release over the middle of the object, then two frames.
  void Click(const engine::GameObject& object) {
    const engine::Rect rect = engine::RectTransformUtility::GetScreenRect(*engine::RectTransform::Of(&object));
    engine::Input::FeedPointerDown(rect.center());
    engine::Input::FeedPointerUp(rect.center());
    harness_->Driver().Step(2);
  }
  // Frames until the condition holds, waiting briefly for network results.
  bool StepUntil(const std::function<bool()>& done, int frames = 600) { return harness_->StepUntil(done, frames); }
  void Seconds(float seconds) {
    const int frames = static_cast<int>(seconds * 45) + 1;
    harness_->Driver().Step(frames);
  }

 private:
  std::unique_ptr<hockey_test::ShellHarness> harness_;
};

}  // namespace shell_main_test
