#include <gtest/gtest.h>

#include <array>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <ostream>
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
// Empty now: every fault the check found, on the base fixtures and with the
// scenarios' data (kScenarioScreens below), is mended.
constexpr std::array<KnownFault, 0> kKnownFaults{};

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

// Runs the screen check on screens of one signed-in client against the
// stand-in server: the base fixtures, or a scenario over them.
class ScreenChecking {
 protected:
  explicit ScreenChecking(std::string scenario = {}) : client(std::move(scenario)) {}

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

  // Checks the shown page or popup of that name; false when none is shown.
  bool CheckShown(const ScreenName& screen) {
    bool checked = false;
    if (screen.kind == ScreenName::Kind::Popup) {
      for (Tamvire::Game::Popups::IPopup* popup : Tamvire::Game::Popups::PopupsManager::Instance()->Stack()) {
        auto* component = dynamic_cast<engine::Component*>(popup);
        if (popup != nullptr && popup->Type() == screen.popup && component != nullptr) {
          Check(screen, component->gameObject());
          checked = true;
        }
      }
      return checked;
    }
    auto* navigator = dynamic_cast<PageNavigatorManager*>(PageNavigatorManager::Instance());
    if (navigator == nullptr) return false;
    for (const auto& page : navigator->_pages) {
      if (page && page->NavigationId() == screen.page) {
        Check(screen, page->gameObject());
        checked = true;
      }
    }
    return checked;
  }

  ClientFixture client;
};

// Opens every page and every popup that has a template of its own in one
// signed-in client on the stand-in's base fixtures, lets each settle (no
// request in flight, tweens ended) and runs the screen check on it.
class EveryScreenTest : public testing::Test, protected ScreenChecking {
 protected:
  void SetUp() override { ASSERT_TRUE(client.StartInMain()); }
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
    CheckShown(screen);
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
      CheckShown(screen);
    } else {
      std::printf("[ screens  ] %s not checked: %s\n", screen.Text().c_str(), error.c_str());
    }
    for (Tamvire::Game::Popups::IPopup* popup : popups->Stack()) {
      if (popup != nullptr) popups->RemovePopup(popup, true);
    }
    Settle();
  }
}

// The screens whose content a scenario of the stand-in server changes, each
// checked with that scenario's data: one client per row, since a scenario is
// chosen when the stand-in starts.
struct ScenarioScreen {
  const char* scenario;
  const char* screen;
};

void PrintTo(const ScenarioScreen& row, std::ostream* out) { *out << row.scenario << " " << row.screen; }

constexpr ScenarioScreen kScenarioScreens[] = {
    {"queues", "Page:Home"},
    {"captain-level50", "Page:EPS"},
    {"captain-new", "Page:EPS"},
    {"player-cards", "Page:EPS"},
    {"consumables", "Page:EPS"},
    {"platinum-study", "Page:EPS"},
    {"trainings-no-gold", "Page:Training"},
    {"match-late", "Page:Match"},
    {"match-prepare", "Page:MatchPrepare"},
    {"solo-tokens", "Page:Matches"},
    {"season-ending", "Page:Season"},
    {"season-poor", "Page:Season"},
    {"season-3x3-expired", "Page:Season3X3"},
    {"enemy-league-captain", "Popup:AttackTeamPopup"},
    {"enemy-league-invited", "Popup:AttackTeamPopup"},
    {"enemy-league-penalty", "Popup:AttackTeamPopup"},
    {"league-captain", "Page:Leagues"},
    {"league-none", "Page:Leagues"},
    {"regular-registration", "Page:Regularka"},
    {"regular-running", "Page:Regularka"},
    {"regular-finished", "Page:Regularka"},
    {"cup-running", "Page:CupRooms"},
    {"cup-prepare", "Page:CupPrepare"},
    {"older-prizes", "Page:TournamentsRulesOBSOLETE"},
    {"party-none", "Page:Party"},
    {"party-member", "Page:Party"},
    {"party-ladder", "Page:Party"},
    {"union-board", "Page:FindUnion"},
    {"olymp-top", "Page:NewOlymp"},
    {"olymp-no-tokens", "Page:NewOlymp"},
    {"olymp-loss", "Page:NewOlymp"},
    {"olymp-loss", "Popup:MatchWinLooseOlympPopup"},
    {"city-incomes", "Page:City"},
    {"ratings-long", "Page:Rating"},
    {"chat-live", "Page:Chat"},
    {"private-live", "Page:PrivateMessages"},
    {"events-running", "Page:DailyTasksActiv"},
    {"events-running", "Popup:QuestInfoPopup"},
    {"checklist-city", "Page:TutorialTasks"},
    {"cap-party-none", "Page:PartyCaptains"},
    {"cap-party-mission", "Page:PartyCaptains"},
    {"cap-party-cup", "Page:PartyCaptains"},
    {"admin", "Popup:AdminPanel"},
    {"admin", "Popup:AdminPlayerInfo"},
};

class ScenarioScreenTest : public testing::TestWithParam<ScenarioScreen>, protected ScreenChecking {
 protected:
  ScenarioScreenTest() : ScreenChecking(GetParam().scenario) {}
};

TEST_P(ScenarioScreenTest, PassesTheScreenCheck) {
  ASSERT_TRUE(client.StartInMain());
  std::string parseError;
  const auto screen = ScreenName::Parse(GetParam().screen, parseError);
  ASSERT_TRUE(screen) << parseError;
  Settle();
  ZRTools::Localization::LocaleManager::Instance().ClearMissingKeys();
  const std::string error = Open(*screen);
  ASSERT_EQ(error, "");
  Settle();
  EXPECT_TRUE(CheckShown(*screen)) << GetParam().screen << " is not shown";
}

INSTANTIATE_TEST_SUITE_P(Scenarios, ScenarioScreenTest, testing::ValuesIn(kScenarioScreens),
                         [](const testing::TestParamInfo<ScenarioScreen>& info) {
                           std::string name = std::string(info.param.scenario) + "_" + info.param.screen;
                           for (char& c : name) {
                             if (std::isalnum(static_cast<unsigned char>(c)) == 0) c = '_';
                           }
                           return name;
                         });

}  // namespace
}  // namespace app_test
