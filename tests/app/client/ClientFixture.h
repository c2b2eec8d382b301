#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/composition/ClientComposition.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiSystem.h"
#include "shell/popups/BasePopup.h"
#include "shell/popups/PopupsManager.h"
#include "tests/harness/ShellHarness.h"

namespace app_test {

// The client on the application's composition against the stand-in server,
// with the interface toolkit's frame hooks (pointer input, tweens, layout)
// installed as the executable installs them.
class ClientFixture {
 public:
  using PopupType = Tamvire::Game::PopupType;
  using PopupsManager = Tamvire::Game::Popups::PopupsManager;

  // A scenario of tests/peer/scenarios answers before the fixtures.
  explicit ClientFixture(std::string scenario = {}) : harness(Options(std::move(scenario))) {
    engine::UiSystem::Install();
    app::ClientComposition::RegisterTemplates();
  }

  // Signs in and runs until "Main" is active and its navigator has started.
  bool StartInMain();
  // From now on, writes down the popup events in `events`, in order.
  void Listen();

  // A pointer press and release over the middle of the object, then two frames.
  void Click(const engine::GameObject& object);

  hockey_test::ShellHarness harness;
  std::vector<std::string> events;

 private:
  static hockey_test::HarnessOptions Options(std::string scenario) {
    hockey_test::HarnessOptions options;
    options.composition = std::make_shared<app::ClientComposition>();
    options.scenario = std::move(scenario);
    return options;
  }
};

}  // namespace app_test
