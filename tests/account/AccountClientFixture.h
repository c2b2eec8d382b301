#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "game/account/AccountSettings.h"
#include "app/composition/ClientComposition.h"
#include "engine/core/GameObject.h"
#include "engine/platform/ProtectedStorage.h"
#include "engine/platform/SettingsStore.h"
#include "engine/ui/Input.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UiSystem.h"
#include "shell/loading/ProlongLoadingScreen.h"
#include "shell/popups/BasePopup.h"
#include "tests/harness/ShellHarness.h"

namespace account_test {

// A dummy suffix set at run time; the deployment's real one is never here.
inline constexpr const char* kDummySuffix = "_Dmy1234";

// The client on the application's composition with account settings that
// offer e-mail binding, signed in at the stand-in server (in a scenario when
// given) until the loading screen has gone.
class AccountClientTest : public ::testing::Test {
 protected:
  void StartClient(std::string scenario = {}, const std::function<void()>& beforeStart = {}) {
    Tamvire::Game::Account::AccountSettings settings;
    settings.passwordSuffix = kDummySuffix;
    Tamvire::Game::Account::AccountSettings::Install(settings);
    hockey_test::HarnessOptions options;
    options.composition = std::make_shared<app::ClientComposition>();
    options.scenario = std::move(scenario);
    harness_ = std::make_unique<hockey_test::ShellHarness>(options);
    engine::UiSystem::Install();
    app::ClientComposition::RegisterTemplates();
    // After the harness has reset the process's services, before the client starts.
    if (beforeStart) beforeStart();
    ASSERT_TRUE(harness_->StartSignedIn());
    harness_->Driver().Step(2);
    ASSERT_TRUE(harness_->StepUntil([] { return Tamvire::Game::Loading::ProlongLoadingScreen::InstanceDestroyed(); }));
  }
  void TearDown() override {
    harness_.reset();
    Tamvire::Game::Account::AccountSettings::Install({});
  }

  hockey_test::ShellHarness& Client() { return *harness_; }
  static engine::IProtectedStorage& Protected() { return *engine::SettingsStore::Instance().Protected(); }

  void Click(const engine::GameObject& object) {
    const engine::Rect rect = engine::RectTransformUtility::GetScreenRect(*engine::RectTransform::Of(&object));
    engine::Input::FeedPointerDown(rect.center());
    engine::Input::FeedPointerUp(rect.center());
    harness_->Driver().Step(2);
  }
  // Focuses the field by a click and types the text as the keyboard would.
  void Type(engine::InputField& field, const std::string& text) {
    Click(field.gameObject());
    for (const char c : text) field.Append(static_cast<char32_t>(static_cast<unsigned char>(c)));
    harness_->Driver().Step(1);
  }
  bool StepUntil(const std::function<bool()>& done, int frames = 600) { return harness_->StepUntil(done, frames); }
  void Seconds(float seconds) { harness_->Driver().Step(static_cast<int>(seconds * 45) + 1); }

  // The title of the open alert; empty when none is open.
  static std::string AlertTitle() {
    for (auto* popup : engine::GameObject::FindObjectsOfType<Tamvire::Game::Popups::BasePopup>()) {
      if (popup->Type() == Tamvire::Game::PopupType::AlertPopup && popup->_basePopupControls.title) {
        return popup->_basePopupControls.title->text();
      }
    }
    return {};
  }

 private:
  std::unique_ptr<hockey_test::ShellHarness> harness_;
};

}  // namespace account_test
