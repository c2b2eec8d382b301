/*
 * Brings up a signed-in client for each test and gives the test its means to drive that client and
 * look into it. SetUp builds the harness from the composition and the scenario, then steps frames
 * until the loading screen is gone; TearDown releases the harness. Clicks and waits move time
 * forward by stepping frames through that one harness, so a test sees the effect of an input after
 * the frames that follow it.
 */
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "app/composition/ClientComposition.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UiSystem.h"
#include "shell/loading/ProlongLoadingScreen.h"
#include "shell/popups/BasePopup.h"
#include "shell/popups/PopupsManager.h"
#include "shell/root/GameRoot.h"
#include "game/team/TeamController.h"
#include "tests/harness/ShellHarness.h"

namespace shell_home_test {

// The client on the application's composition, signed in at the stand-in
// server (with the scenario the test names), "Main" shown and its loading
// screen gone.
class HomeClientTest : public ::testing::Test {
 protected:
  using TeamController = Tamvire::Game::Controllers::TeamController;
  using PopupsManager = Tamvire::Game::Popups::PopupsManager;
  using BasePopup = Tamvire::Game::Popups::BasePopup;

  // SetUp reads this before the harness exists, so an override must not use Client().
  virtual std::string Scenario() const { return {}; }

  void SetUp() override {
    hockey_test::HarnessOptions options;
    options.composition = std::make_shared<app::ClientComposition>();
    options.scenario = Scenario();
    harness_ = std::make_unique<hockey_test::ShellHarness>(options);
    engine::UiSystem::Install();
    app::ClientComposition::RegisterTemplates();
    ASSERT_TRUE(harness_->StartSignedIn());
    harness_->Driver().Step(2);
    ASSERT_TRUE(harness_->StepUntil([] { return Tamvire::Game::Loading::ProlongLoadingScreen::InstanceDestroyed(); }));
  }
  void TearDown() override { harness_.reset(); }

  hockey_test::ShellHarness& Client() { return *harness_; }
  template <class T>
  T& Controller() {
    T* controller = Tamvire::Game::GameRoot::Instance()->GetController<T>();
    EXPECT_NE(controller, nullptr);
    return *controller;
  }
  TeamController::UserDataModel& UserData() {
    return *Controller<TeamController>().TeamData()->TeamInfo().UserInfo();
  }
  // Null without a manager or with an empty stack; the last entry of the stack counts as the top.
  BasePopup* TopPopup() {
    auto* manager = PopupsManager::Instance();
    return manager != nullptr && !manager->Stack().empty() ? manager->Stack().back()->As<BasePopup>() : nullptr;
  }
  std::size_t OpenPopups() { return PopupsManager::Instance()->Stack().size(); }

  // A pointer press and release over the middle of the object, then two frames.
  void Click(const engine::GameObject& object) {
    // The press goes to a point on the screen, not to the object itself, so something lying over
    // the middle can take it.
    const engine::Rect rect = engine::RectTransformUtility::GetScreenRect(*engine::RectTransform::Of(&object));
    engine::Input::FeedPointerDown(rect.center());
    engine::Input::FeedPointerUp(rect.center());
    harness_->Driver().Step(2);
    // A page may ask the server on entry and hold the screen until it answers.
    harness_->StepUntil([] {
      // A missing manager counts as settled. The wait ends after at most 200 frames and its result
      // is dropped, so a request still pending does not fail the click itself.
      auto* popups = Tamvire::Game::Popups::PopupsManager::Instance();
      return popups == nullptr || (popups->PendingRequests().empty() && !popups->PreloaderShowing());
    }, 200);
    harness_->Driver().Step(2);
  }
  bool StepUntil(const std::function<bool()>& done, int frames = 600) { return harness_->StepUntil(done, frames); }
  // Counts 45 frames to a second and adds one for the fraction cut off: 0.3 gives 13.5, cut to 13,
  // so 14 frames.
  void Seconds(float seconds) { harness_->Driver().Step(static_cast<int>(seconds * 45) + 1); }

 private:
  std::unique_ptr<hockey_test::ShellHarness> harness_;
};

}  // namespace shell_home_test
