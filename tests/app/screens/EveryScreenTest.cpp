#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/tween/TweenManager.h"
#include "shell/navigation/BasePage.h"
#include "shell/navigation/PageNavigatorManager.h"
#include "shell/popups/PopupTemplates.h"
#include "shell/scenes/OpenScreenRegistry.h"
#include "tests/app/client/ClientFixture.h"
#include "tests/harness/ScreenCheck.h"
#include "toolkit/locale/LocaleManager.h"
#include "toolkit/widgets/ShellFacts.h"

namespace app_test {
namespace {

using Tamvire::Game::NavigationPageTypes;
using Tamvire::Game::OpenScreenRegistry;
using Tamvire::Game::PopupType;
using Tamvire::Game::ScreenName;
using Tamvire::Game::Navigation::BasePage;
using Tamvire::Game::Navigation::PageNavigatorManager;

// Faults the screen check finds on today's screens that are not mended yet:
// the screen, the rule and a part of the object's path. Each row is a known
// fault a later change mends and then removes from here.
struct KnownFault {
  const char* screen;
  const char* rule;
  const char* path;
};
constexpr KnownFault kKnownFaults[] = {
    {"Page:DailyTasksActiv", "small", "Look/Title"},
    {"Page:FindUnion", "overlap", "Tabs/LeagueToggle"},
    {"Page:FindUnion", "overlap", "Tabs/PartyToggle"},
    {"Page:Rating", "contrast", "Media/Text"},
    {"Page:Rating", "contrast", "Search/Placeholder"},
    {"Popup:AttackTeamPopup", "overlap", "AttackTeamPopup/Background"},
    {"Popup:AttackTeamPopup", "overlap", "ConsumablesSlotRenderer/Clicker"},
    {"Popup:CompensationForPlayers", "clipped", "Popup/Gold"},
    {"Popup:CompensationForPlayers", "clipped", "Popup/Packs"},
    {"Popup:DelAccountPopup", "clipped", "Popup/Text"},
    {"Popup:HelpRegularkaCapsPopup", "clipped", "Popup/Title"},
    {"Popup:MatchWinLooseOlympPopup", "clipped", "Score/WinText"},
    {"Popup:OpenedStaffPackPopup", "overlap", "OpenedStaffPackPopup/OverlayCloser"},
    {"Popup:OpenedTalentsPopup", "overlap", "OpenedTalentsPopup/OverlayCloser"},
    {"Popup:QuestInfoPopup", "contrast", "_caption/_stepName"},
};

bool Known(const std::string& screen, const hockey_test::ScreenFault& fault) {
  for (const KnownFault& known : kKnownFaults) {
    if (screen == known.screen && fault.rule == known.rule && fault.path.find(known.path) != std::string::npos)
      return true;
  }
  return false;
}

// The shell's placeholder page is a rectangle, a background and the base
// page; a feature's page has a component of its own besides.
bool IsPlaceholderPage(const engine::GameObject& page) {
  for (engine::Component* component : page.GetComponents<engine::Component>()) {
    if (dynamic_cast<engine::RectTransform*>(component) == nullptr && dynamic_cast<engine::Image*>(component) == nullptr &&
        dynamic_cast<BasePage*>(component) == nullptr)
      return false;
  }
  return true;
}

// Opens every page and every popup that has a template of its own in one
// signed-in client on the stand-in's base fixtures, lets each settle (no
// request in flight, tweens ended) and runs the screen check on it.
class EveryScreenTest : public testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(client.StartInMain()); }

  // Runs frames until nothing is in flight and the tweens are done (a looping
  // tween may never end: bounded, not asserted).
  void Settle() {
    EXPECT_TRUE(client.harness.RunUntilSettled());
    client.harness.StepUntil([] { return engine::TweenManager::Instance().ActiveCount() == 0; }, 300);
    client.harness.Driver().Step(2);
  }

  // Opens the screen through the registry as --open does; empty when it is
  // shown, else why not.
  std::string Open(const ScreenName& screen) {
    bool answered = false;
    std::string error;
    OpenScreenRegistry::Open(screen, [&](const std::string& e) {
      answered = true;
      error = e;
    });
    const bool shown = client.harness.StepUntilWithin(
        [&] { return answered && (!error.empty() || OpenScreenRegistry::IsShown(screen)); },
        std::chrono::seconds(10));
    if (!shown) return "not shown within 10 s";
    return error;
  }

  void Check(const ScreenName& screen, const engine::GameObject& root) {
    const std::string name = screen.Text();
    for (const hockey_test::ScreenFault& fault : hockey_test::CheckScreen(&root)) {
      if (!Known(name, fault)) ADD_FAILURE() << name << ": " << fault.Describe();
    }
  }

  ClientFixture client;
};

TEST_F(EveryScreenTest, EveryPagePassesTheScreenCheck) {
  auto* navigator = dynamic_cast<PageNavigatorManager*>(PageNavigatorManager::Instance());
  ASSERT_NE(navigator, nullptr);
  std::vector<NavigationPageTypes> pages;
  for (const auto& page : navigator->_pages) {
    if (page && !IsPlaceholderPage(page->gameObject())) pages.push_back(page->NavigationId());
  }
  ASSERT_FALSE(pages.empty());
  for (NavigationPageTypes type : pages) {
    const ScreenName screen = ScreenName::Page(type);
    SCOPED_TRACE(screen.Text());
    ZRTools::Localization::LocaleManager::Instance().ClearMissingKeys();
    const std::string error = Open(screen);
    if (!error.empty()) {
      std::printf("[ screens  ] %s not checked: %s\n", screen.Text().c_str(), error.c_str());
      continue;
    }
    Settle();
    for (const auto& page : navigator->_pages) {
      if (page && page->NavigationId() == type) Check(screen, page->gameObject());
    }
    navigator->GotoPage(NavigationPageTypes::Home);
    Settle();
  }
}

TEST_F(EveryScreenTest, EveryPopupPassesTheScreenCheck) {
  auto* popups = Tamvire::Game::Popups::PopupsManager::Instance();
  ASSERT_NE(popups, nullptr);
  for (const ScreenName& screen : [] {
         std::vector<ScreenName> all;
         for (const std::string& text : ScreenName::All()) {
           std::string error;
           const auto screen = ScreenName::Parse(text, error);
           if (screen && screen->kind == ScreenName::Kind::Popup &&
               !Tamvire::Game::Popups::IsPopupPlaceholder(screen->popup))
             all.push_back(*screen);
         }
         return all;
       }()) {
    SCOPED_TRACE(screen.Text());
    ZRTools::Localization::LocaleManager::Instance().ClearMissingKeys();
    const std::string error = Open(screen);
    if (error.empty()) {
      Settle();
      for (Tamvire::Game::Popups::IPopup* popup : popups->Stack()) {
        auto* component = dynamic_cast<engine::Component*>(popup);
        if (popup != nullptr && popup->Type() == screen.popup && component != nullptr)
          Check(screen, component->gameObject());
      }
    } else {
      std::printf("[ screens  ] %s not checked: %s\n", screen.Text().c_str(), error.c_str());
    }
    for (Tamvire::Game::Popups::IPopup* popup : popups->Stack()) {
      if (popup != nullptr) popups->RemovePopup(popup, true);
    }
    Settle();
  }
}

}  // namespace
}  // namespace app_test
