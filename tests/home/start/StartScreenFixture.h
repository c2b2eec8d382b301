/*
 * Runs the client composition in a ShellHarness on the "new-account" scenario and halts it on the
 * team creation screen, where a test can click, type and look at the requests the server received.
 * SetUp has to reach "StartOnceScene" before it looks the screen up, and the helpers rely on the
 * pointers it leaves behind. Input is fed to engine::Input and the harness then steps frames, so
 * Click and Type step the driver themselves.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/composition/ClientComposition.h"
#include "engine/core/GameObject.h"
#include "engine/platform/PlatformServices.h"
#include "engine/platform/fakes/FakeAnalyticsService.h"
#include "engine/ui/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UiSystem.h"
#include "shell/popups/BasePopup.h"
#include "shell/popups/PopupsManager.h"
#include "home/start/StartScreen.h"
#include "tests/harness/ShellHarness.h"
#include "toolkit/locale/LocaleManager.h"

namespace shell_start_test {

// A new account at the stand-in server, signed in and shown the team
// creation screen, with a recording analytics tracker.
class StartScreenTest : public ::testing::Test {
 protected:
  using StartScreen = Tamvire::Game::Start::StartScreen;

  void SetUp() override {
    analytics_ = std::make_shared<engine::FakeAnalyticsService>();
    hockey_test::HarnessOptions options;
    options.composition = std::make_shared<app::ClientComposition>();
    options.scenario = "new-account";
    harness_ = std::make_unique<hockey_test::ShellHarness>(options);
    engine::UiSystem::Install();
    app::ClientComposition::RegisterTemplates();
    ASSERT_TRUE(harness_->Start());
    ASSERT_TRUE(harness_->StepUntilScene("StartOnceScene"));
    harness_->Driver().Step(2);
    // Installed only after the client has reached the screen, so events from the start-up do not
    // land in this recorder and a test can count from zero.
    engine::PlatformServices::Analytics(analytics_);
    screen_ = engine::GameObject::FindObjectOfType<StartScreen>();
    ASSERT_NE(screen_, nullptr);
    // Starting up makes requests of its own; dropping them lets a test compare request counts with
    // exact numbers.
    Peer().ClearRequests();
  }
  // The client is destroyed while the platform services are still installed, and only then are
  // those reset.
  void TearDown() override {
    harness_.reset();
    engine::PlatformServices::Reset();
  }

  hockey_test::ShellHarness& Client() { return *harness_; }
  peer::PeerServer& Peer() { return harness_->Peer(); }
  StartScreen& Screen() { return *screen_; }
  engine::FakeAnalyticsService& Analytics() { return *analytics_; }

  // The tap carries nothing but a position, the middle of the object's screen rectangle, so the
  // object must already be laid out where the player would see it.
  void Click(const engine::GameObject& object) {
    const engine::Rect rect = engine::RectTransformUtility::GetScreenRect(*engine::RectTransform::Of(&object));
    engine::Input::FeedPointerDown(rect.center());
    engine::Input::FeedPointerUp(rect.center());
    harness_->Driver().Step(2);
  }
  // Focuses the field with a click, types the text, and ends the edit with Enter.
  void Type(engine::InputField& field, std::string_view text) {
    Click(field.gameObject());
    engine::Input::FeedText(text);
    harness_->Driver().Step(1);
    engine::Input::FeedKey(engine::KeyCode::Return, true);
    engine::Input::FeedKey(engine::KeyCode::Return, false);
    harness_->Driver().Step(2);
  }
  bool StepUntil(const std::function<bool()>& done, int frames = 600) { return harness_->StepUntil(done, frames); }

  // The title of the front popup, or "" when none is open.
  static std::string FrontTitle() {
    // An open popup that is no BasePopup, or has no title label, gives "<no title>", which keeps
    // it apart from the empty text for no popup.
    auto* popups = Tamvire::Game::Popups::PopupsManager::Instance();
    if (popups == nullptr || popups->Stack().empty()) return {};
    auto* popup = dynamic_cast<Tamvire::Game::Popups::BasePopup*>(popups->Stack().front());
    if (popup == nullptr || !popup->_basePopupControls.title) return "<no title>";
    return popup->_basePopupControls.title->text();
  }
  static std::string Text(std::string_view key) {
    return ZRTools::Localization::LocaleManager::Instance().GetText(key);
  }

 private:
  std::unique_ptr<hockey_test::ShellHarness> harness_;
  std::shared_ptr<engine::FakeAnalyticsService> analytics_;
  StartScreen* screen_ = nullptr;
};

}  // namespace shell_start_test
