/*
 * Gives the team page tests a running client and the means to act on it as a user would. A test
 * calls StartClient first, since the harness that the other instance helpers use is created there.
 * Open then brings up a page and ends in Settle, so checks can follow directly; clicks go in as
 * pointer input at screen positions and run a few frames. The static helpers read the shell's
 * global instances, which are set up by the client.
 */
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <string>

#include "app/composition/ClientComposition.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Input.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UiSystem.h"
#include "shell/loading/ProlongLoadingScreen.h"
#include "shell/navigation/PageNavigatorManager.h"
#include "shell/popups/BasePopup.h"
#include "shell/popups/PopupsManager.h"
#include "shell/root/GameRoot.h"
#include "shell/scenes/OpenScreenRegistry.h"
#include "game/team/TeamController.h"
#include "tests/harness/ShellHarness.h"
#include "toolkit/locale/LocaleManager.h"

namespace team_test {

// The client on the application's composition, signed in at the stand-in
// server until the loading screen has gone, with the team pages opened
// through their --open registrations.
class TeamPagesTest : public ::testing::Test {
 protected:
  // The UI system and the popup templates are put in place before sign-in starts running frames.
  // The ASSERT macros return from the function they stand in, which is why this one, Open and
  // Settle return void.
  void StartClient() {
    hockey_test::HarnessOptions options;
    options.composition = std::make_shared<app::ClientComposition>();
    harness_ = std::make_unique<hockey_test::ShellHarness>(options);
    engine::UiSystem::Install();
    app::ClientComposition::RegisterTemplates();
    ASSERT_TRUE(harness_->StartSignedIn());
    ASSERT_TRUE(harness_->StepUntil([] { return Tamvire::Game::Loading::ProlongLoadingScreen::InstanceDestroyed(); }));
  }
  // The client goes here, before the fixture object itself is destroyed, so the next test starts
  // with a new one.
  void TearDown() override { harness_.reset(); }

  hockey_test::ShellHarness& Client() { return *harness_; }
  bool StepUntil(const std::function<bool()>& done, int frames = 600) { return harness_->StepUntil(done, frames); }
  void Frames(int count) { harness_->Driver().Step(count); }

  // Opens a page the way --open does and waits until it shows.
  void Open(Tamvire::Game::NavigationPageTypes page) {
    // The optional tells two states apart: no value means the screen has not answered yet, an
    // empty string means it opened. Anything else is the reason it did not.
    std::optional<std::string> error;
    Tamvire::Game::OpenScreenRegistry::Open(Tamvire::Game::ScreenName::Page(page),
                                            [&](const std::string& reason) { error = reason; });
    ASSERT_TRUE(StepUntil([&] { return error.has_value(); }));
    ASSERT_EQ(*error, "");
    Settle();
  }
  // Runs frames until every reply has arrived and the preloader has gone.
  void Settle() {
    // A page may send its request only on the next frame. Without these two frames the wait could
    // find nothing outstanding and end too early.
    Frames(2);
    ASSERT_TRUE(StepUntil([this] {
      return harness_->Answered() && !Tamvire::Game::Popups::PopupsManager::Instance()->PreloaderShowing();
    }));
  }

  static Tamvire::Game::Controllers::TeamController& Team() {
    auto* team = Tamvire::Game::GameRoot::Instance()->GetController<Tamvire::Game::Controllers::TeamController>();
    EXPECT_NE(team, nullptr);
    return *team;
  }
  static Tamvire::Game::NavigationPageTypes Selected() {
    return Tamvire::Game::Navigation::PageNavigatorManager::Instance()->SelectedPage();
  }
  static std::string Local(std::string_view key) {
    return ZRTools::Localization::LocaleManager::Instance().GetText(key);
  }

  // Press and release at the same point make a click; the frames after it let the UI handle both.
  void ClickAt(engine::Vector2 point) {
    engine::Input::FeedPointerDown(point);
    engine::Input::FeedPointerUp(point);
    Frames(2);
  }
  void Click(const engine::GameObject& object) {
    ClickAt(engine::RectTransformUtility::GetScreenRect(*engine::RectTransform::Of(&object)).center());
  }
  // Clicks the first point along the label's middle line that lies on the link.
  void ClickLink(const engine::Label& label, std::string_view id) {
    const engine::Rect rect = engine::RectTransformUtility::GetScreenRect(*engine::RectTransform::Of(&label.gameObject()));
    for (float x = rect.xMin(); x < rect.xMax(); x += 2) {
      const engine::Vector2 point{x, rect.center().y};
      if (auto hit = label.FindLinkAt(point); hit && hit->id == id) {
        ClickAt(point);
        return;
      }
    }
    ADD_FAILURE() << "no link " << id << " in " << label.text();
  }

  // The title of the open alert; empty when none is open.
  static std::string AlertTitle() {
    for (auto* popup : engine::GameObject::FindObjectsOfType<Tamvire::Game::Popups::BasePopup>()) {
      if (popup->Type() == Tamvire::Game::PopupType::AlertPopup && popup->_basePopupControls.title) {
        return popup->_basePopupControls.title->text();
      }
    }
    return {};
  }
  static bool PopupOpen(Tamvire::Game::PopupType type) {
    auto* manager = Tamvire::Game::Popups::PopupsManager::Instance();
    for (auto* popup : manager->Stack()) {
      if (popup->Type() == type) return true;
    }
    return false;
  }
  static void CloseAllPopups() {
    auto* manager = Tamvire::Game::Popups::PopupsManager::Instance();
    for (auto* popup : manager->Stack()) manager->RemovePopup(popup, true);
  }

  // The name is a path below the fixture folder without its extension, such as
  // Club/GetTeamDetails. A file that cannot be opened gives an empty string, not an error, so the
  // caller notices it only when using the text.
  static std::string Fixture(const std::string& name) {
    std::ifstream file(std::string(HOCKEY_PEER_FIXTURES) + "/" + name + ".json");
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
  }

 private:
  // Null until StartClient and again after TearDown; the helpers dereference it without a check.
  std::unique_ptr<hockey_test::ShellHarness> harness_;
};

}  // namespace team_test
