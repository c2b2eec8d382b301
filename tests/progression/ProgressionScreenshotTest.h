#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/ScreenOpenStep.h"
#include "app/composition/ClientComposition.h"
#include "engine/render/RenderHost.h"
#include "engine/ui/UiSystem.h"
#include "shell/scenes/ScreenName.h"
#include "tests/harness/ShellHarness.h"
#include "tests/home/ScreenshotSupport.h"
#include "toolkit/widgets/ShellFacts.h"

namespace progression_test {

// The signed-in client drawn headless on the executable's surface: a screen
// opened as `scripts/run --open` opens it, and its frames read back.
class ProgressionScreenshotTest : public ::testing::Test {
 protected:
  ProgressionScreenshotTest() : client(Options()) {
    engine::UiSystem::Install();
    app::ClientComposition::RegisterTemplates();
    host = shell_test::AttachRenderHost();
  }

  static hockey_test::HarnessOptions Options() {
    hockey_test::HarnessOptions options;
    options.composition = std::make_shared<app::ClientComposition>();
    return options;
  }

  // Signs in and waits for the loading screen to go.
  bool SignIn() {
    return client.StartSignedIn() &&
           client.StepUntil([] { return Tamvire::Game::UI::ShellFacts::LoadingScreenGone(); }, 3000);
  }

  bool Open(const Tamvire::Game::ScreenName& screen) {
    app::ScreenOpenStep step(screen);
    return client.StepUntil([&step] {
      step.AfterFrame();
      return !step.Pending();
    }, 600) && step.state() == app::ScreenOpenStep::State::Shown;
  }

  // The next frame as drawn; empty (with the reason) when it could not be taken.
  shell_test::Screenshot Shot(const std::string& name) {
    return shell_test::Screenshot::Take(*host, client.Driver(), name);
  }

  // How near a pixel must be to a style colour on every channel.
  static constexpr int kTolerance = 6;

  hockey_test::ShellHarness client;
  std::unique_ptr<engine::RenderHost> host;
};

}  // namespace progression_test
