#pragma once

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "shell/loading/ProlongLoadingScreen.h"
#include "shell/popups/PopupsManager.h"
#include "shell/popups/PreloaderTemplates.h"
#include "tests/shell/ShellTestSupport.h"
#include "tests/shell/root/RecordingHub.h"
#include "toolkit/events/EventsManager.h"

namespace shell_test {

// The recording client with a recording hub, run past the loading screen.
struct LoopClient {
  explicit LoopClient(hockey_test::HarnessOptions options = {}) : client(std::move(options)) {}

  InstalledHub hub;
  RecordedClient client;

  hockey_test::ShellHarness& Harness() { return client.harness; }

  // Signed in with "Main" active, the sign-in's hub connection made, and the
  // loading screen gone.
  bool StartPastLoadingScreen() {
    if (!Harness().StartSignedIn()) return false;
    if (!Harness().StepUntil([&] { return hub->Count("StartConnect") == 1; })) return false;
    hub->Connect();
    return Harness().StepUntil([] { return Tamvire::Game::Loading::ProlongLoadingScreen::InstanceDestroyed(); });
  }

  // Runs frames for `seconds` of scaled time.
  bool StepSeconds(double seconds) {
    const double until = engine::Time::time() + seconds - 1e-6;
    return Harness().StepUntil([until] { return engine::Time::time() >= until; }, 100000);
  }

  // A popup manager in the active scene, for the alerts.
  static Tamvire::Game::Popups::PopupsManager* AddPopupsManager() {
    engine::RectTransform* canvas = engine::RectTransform::Create("PopupsCanvas");
    canvas->gameObject().AddComponent<engine::Canvas>();
    return Tamvire::Game::Popups::AddPopupsManager(canvas->gameObject());
  }

  // Sign-in requests the stand-in server received.
  std::size_t SignIns() { return Harness().Peer().Requests("Account/DeviceSignIn").size(); }
};

// Names of the bus events without payload given, as raised.
struct PlainEvents {
  explicit PlainEvents(std::vector<std::string> names) {
    for (const std::string& name : names) {
      ZRTools::EventsSystem::EventsManager::Instance().Add<>(name, [this, name] { raised.push_back(name); });
    }
  }
  std::vector<std::string> raised;
};

}  // namespace shell_test
