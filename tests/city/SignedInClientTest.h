#pragma once

// The fixture of the city and olymp screen tests: the signed-in client of the
// composition on the main screen, in an optional scenario of the stand-in
// server, whose clock moves along with the test driver's.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "app/ScreenOpenStep.h"
#include "app/composition/ClientComposition.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UiSystem.h"
#include "shell/navigation/PageNavigatorManager.h"
#include "shell/popups/PopupsManager.h"
#include "tests/harness/ShellHarness.h"
#include "toolkit/locale/LocaleManager.h"
#include "toolkit/timer/GameTimer.h"

namespace city_test {

inline std::string Loc(std::string_view key) { return ZRTools::Localization::LocaleManager::Instance().GetText(key); }
template <class T>
std::string Text(const T& label) {
  return label ? label->text() : "<none>";
}

class SignedInClientTest : public ::testing::Test {
 protected:
  explicit SignedInClientTest(std::string scenario = {}) : client(Options(std::move(scenario))) {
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
  void SyncClock() { client.Peer().Clock().Set(GameTimer::TimeStamp()); }
  bool Run(const std::function<bool()>& done, int frames = 3000) {
    return client.StepUntil([&] {
      SyncClock();
      return done();
    }, frames);
  }
  void RunSeconds(double seconds) {
    const int frames = static_cast<int>(seconds / hockey_test::ShellHarness::kFrame + 0.5);
    for (int i = 0; i < frames; ++i) {
      client.Driver().Step(1);
      SyncClock();
    }
  }
  // A pointer press and release at the centre of the object, without stepping.
  void Press(const engine::GameObject& object) {
    const engine::Rect rect = engine::RectTransformUtility::GetScreenRect(*engine::RectTransform::Of(&object));
    engine::Input::FeedPointerDown(rect.center());
    engine::Input::FeedPointerUp(rect.center());
  }
  void Click(const engine::GameObject& object) {
    Press(object);
    client.Driver().Step(2);
    SyncClock();
  }
  // Opens the page the way the navigator does, waits for `awaited` to reach
  // the stand-in server and then for the client to settle.
  void GotoAndSettle(Tamvire::Game::NavigationPageTypes type, const std::string& awaited) {
    Tamvire::Game::Navigation::PageNavigatorManager::Instance()->GotoPage(type);
    ASSERT_TRUE(Run([&] { return !client.Peer().Requests(awaited).empty(); }, 600));
    ASSERT_TRUE(client.RunUntilSettled(std::chrono::seconds(10), [this] { SyncClock(); }));
  }
  Tamvire::Game::Popups::IPopup* Shown(Tamvire::Game::PopupType type) const {
    for (Tamvire::Game::Popups::IPopup* popup : Tamvire::Game::Popups::PopupsManager::Instance()->Stack()) {
      if (popup->Type() == type) return popup;
    }
    return nullptr;
  }
  bool Locked() const { return Tamvire::Game::Navigation::PageNavigatorManager::Instance()->IsLocked(); }
  bool HolderOn(Tamvire::Game::Popups::IPopup* popup, const std::string& name) const {
    engine::GameObject* holder = popup->PopupObject().Find("Popup/Holders/" + name);
    return holder != nullptr && holder->activeSelf();
  }

  // Counts "serverRequestSended" for the tests that listen for it; declared
  // before the client, so it outlives the client's bus handlers.
  int announced = 0;
  hockey_test::ShellHarness client;
};

}  // namespace city_test
