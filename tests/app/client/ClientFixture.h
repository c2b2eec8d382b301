#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/composition/ClientComposition.h"
#include "data/json/EnumTable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Input.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UiSystem.h"
#include "shell/popups/BasePopup.h"
#include "shell/popups/PopupsManager.h"
#include "tests/harness/ShellHarness.h"
#include "toolkit/events/EventsManager.h"

namespace app_test {

// The client on the application's composition against the stand-in server,
// with the popup events it raises written down in order.
class ClientFixture {
 public:
  using PopupType = Tamvire::Game::PopupType;
  using PopupsManager = Tamvire::Game::Popups::PopupsManager;

  // The interface toolkit's frame hooks (pointer input, tweens, layout) as
  // the executable installs them.
  explicit ClientFixture(std::string scenario = {}) : harness(Options(std::move(scenario))) {
    engine::UiSystem::Install();
  }

  // Signs in and runs until "Main" is active and its navigator has started.
  bool StartInMain();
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
