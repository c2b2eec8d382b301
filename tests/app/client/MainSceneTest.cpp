/*
 * Runs the client's scenes and checks what is on screen. The first test loads four scenes in turn
 * and looks at the place of the popup manager among its canvas's children. The second signs in,
 * clicks through the tabs and opens and closes an alert. It reads the active pages from the scene
 * tree through Find and ShownPages, and the order of popup events from the fixture's list.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "shell/navigation/BasePage.h"
#include "shell/navigation/PageNavigatorManager.h"
#include "shell/pages/PlaceholderPages.h"
#include "shell/scenes/ShellScenes.h"
#include "tests/app/client/ClientFixture.h"

namespace app_test {
namespace {

using Tamvire::Game::NavigationPageTypes;
using Tamvire::Game::Navigation::BasePage;
using Tamvire::Game::Navigation::PageNavigatorManager;
using Tamvire::Game::Popups::BasePopup;

// An object of the active scene by its path from a root object.
engine::GameObject* Find(std::string_view path) {
  // "MainCanvas/MainUI/Pages" is cut at its first slash, at 10: "MainCanvas" is compared with the
  // root names and "MainUI/Pages" is looked up below the match. Without a slash the whole path is
  // the root's name.
  const auto slash = path.find('/');
  for (engine::GameObject* root : engine::SceneManager::GetActiveScene().GetRootGameObjects()) {
    if (root->name() != path.substr(0, slash)) continue;
    if (slash == std::string_view::npos) return root;
    // A root that lacks the rest of the path does not end the search; another root may have the
    // same name.
    if (engine::GameObject* found = root->Find(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

// Which of the three pages are active, Home, Settings, Shop.
std::vector<bool> ShownPages() {
  std::vector<bool> shown;
  for (const char* name : {"Home", "Settings", "Shop"}) {
    engine::GameObject* page = Find("MainCanvas/MainUI/Pages/" + std::string(name));
    // A page that does not exist reads as not shown, so a false does not prove that the page is
    // there.
    shown.push_back(page != nullptr && page->activeInHierarchy());
  }
  return shown;
}

TEST(MainSceneTest, EveryScenePutsItsPopupManagerLastOnItsCanvas) {
  ClientFixture client;
  for (const char* scene : {"StartScene", "PreloadScene", "StartOnceScene", "Main"}) {
    SCOPED_TRACE(scene);
    ASSERT_TRUE(engine::SceneManager::LoadScene(scene));
    client.harness.Driver().Step();
    ASSERT_EQ(client.harness.ActiveScene(), scene);
    // Read again after each load rather than kept, since a pointer from the previous scene would
    // say nothing about this one.
    auto* manager = ClientFixture::PopupsManager::Instance();
    ASSERT_NE(manager, nullptr);
    EXPECT_TRUE(manager->preloaderPopup) << "each manager has its preloader";
    engine::GameObject* canvas = manager->gameObject().parent();
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(canvas->Children().back(), &manager->gameObject()) << "popups are drawn over the scene";
  }
}

// A player after sign-in: Home is shown, a tap on the Settings tab shows
// Settings, the closed-feature button on Home opens the in-development
// alert, and its close button removes it.
TEST(MainSceneTest, TabsSwitchPagesAndTheClosedFeatureAlertCloses) {
  ClientFixture client;
  ASSERT_TRUE(client.StartInMain());
  // Listening starts after the sign-in, so popup events from the start-up stay out of the list.
  client.Listen();
  EXPECT_EQ(ShownPages(), (std::vector<bool>{true, false, false}));
  EXPECT_EQ(Find("MainCanvas/MainUI/Pages/Home/Title/Text")->GetComponent<engine::Label>()->text(), "Home");

  client.Click(*Find("MainCanvas/MainUI/TabBar/SettingsTab"));
  EXPECT_EQ(ShownPages(), (std::vector<bool>{false, true, false}));
  EXPECT_EQ(PageNavigatorManager::Instance()->SelectedPage(), NavigationPageTypes::Settings);
  // Entering Settings asks for the statistics behind the preloader; that is no popup.
  client.events.clear();
  // The list was just cleared, so the empty check below covers the switches to Shop and Home and
  // not the one to Settings.
  client.Click(*Find("MainCanvas/MainUI/TabBar/ShopTab"));
  EXPECT_EQ(ShownPages(), (std::vector<bool>{false, false, true}));
  client.Click(*Find("MainCanvas/MainUI/TabBar/HomeTab"));
  ASSERT_EQ(ShownPages(), (std::vector<bool>{true, false, false}));
  EXPECT_TRUE(client.events.empty()) << "no popup on a page switch";

  client.Click(*Find("MainCanvas/MainUI/Pages/Home/" +
                     std::string(Tamvire::Game::Views::Pages::PlaceholderPages::ClosedFeatureButtonName)));
  auto* manager = ClientFixture::PopupsManager::Instance();
  ASSERT_EQ(manager->Stack().size(), 1u);
  auto* alert = manager->Stack().front()->As<BasePopup>();
  ASSERT_NE(alert, nullptr);
  EXPECT_EQ(alert->Type(), ClientFixture::PopupType::AlertPopup);
  EXPECT_TRUE(alert->gameObject().activeInHierarchy());
  EXPECT_EQ(alert->_basePopupControls.title->text(), "This part of the game is still in development");
  EXPECT_FALSE(alert->_basePopupControls.yesButton->gameObject().activeSelf());
  EXPECT_EQ(client.events, std::vector<std::string>{"added"});

  client.harness.Driver().Step(45);  // its opening animation
  // This click takes the popup off the stack, so alert is not used after it.
  client.Click(alert->_basePopupControls.noButton->gameObject());
  EXPECT_TRUE(manager->Stack().empty());
  EXPECT_EQ(client.events, (std::vector<std::string>{"added", "removed AlertPopup", "last"}));
  EXPECT_EQ(ShownPages(), (std::vector<bool>{true, false, false})) << "the page stays";
}

}  // namespace
}  // namespace app_test
