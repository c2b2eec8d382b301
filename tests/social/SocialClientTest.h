#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "app/ScreenOpenStep.h"
#include "app/composition/ClientComposition.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Input.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UiSystem.h"
#include "shell/navigation/PageNavigatorManager.h"
#include "tests/harness/ShellHarness.h"
#include "toolkit/timer/GameTimer.h"

namespace social_test {

using Tamvire::Game::NavigationPageTypes;

// The signed-in client on the main scene, the stand-in's clock following the
// client's server time frame by frame.
class SocialClientTest : public ::testing::Test {
 protected:
  explicit SocialClientTest(std::string scenario = {}) : client(Options(std::move(scenario))) {
    engine::UiSystem::Install();
    app::ClientComposition::RegisterTemplates();
  }

  static hockey_test::HarnessOptions Options(std::string scenario) {
    hockey_test::HarnessOptions options;
    options.composition = std::make_shared<app::ClientComposition>();
    options.scenario = std::move(scenario);
    return options;
  }

  void SetUp() override {
    ASSERT_TRUE(client.StartSignedIn());
    ASSERT_TRUE(client.StepUntil([] { return app::ScreenOpenStep::MainReady(); }, 600));
    SyncClock();
  }

  void SyncClock() { client.Peer().Clock().Set(::GameTimer::TimeStamp()); }

  bool Run(const std::function<bool()>& done, int frames = 600) {
    return client.StepUntil([&] {
      SyncClock();
      return done();
    }, frames);
  }

  void RunSeconds(double seconds) {
    const int frames = static_cast<int>(seconds / hockey_test::ShellHarness::kFrame + 0.5);
    for (int i = 0; i < frames; ++i) {
      client.Driver().Step(1, hockey_test::ShellHarness::kFrame);
      SyncClock();
    }
  }

  static NavigationPageTypes Shown() {
    return Tamvire::Game::Navigation::PageNavigatorManager::Instance()->SelectedPage();
  }

  static void Goto(NavigationPageTypes page) {
    Tamvire::Game::Navigation::PageNavigatorManager::Instance()->GotoPage(page);
  }

  // A pointer press and release over the middle of the object.
  void Click(const engine::GameObject& object) {
    const engine::Rect rect = engine::RectTransformUtility::GetScreenRect(*engine::RectTransform::Of(&object));
    engine::Input::FeedPointerDown(rect.center());
    engine::Input::FeedPointerUp(rect.center());
    client.Driver().Step(2);
    SyncClock();
  }

  static std::string Text(const engine::Label* label) { return label ? label->text() : std::string("<none>"); }

  std::size_t Count(const std::string& path) { return client.Peer().Requests(path).size(); }

  hockey_test::ShellHarness client;
};

}  // namespace social_test
