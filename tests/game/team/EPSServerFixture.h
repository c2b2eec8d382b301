#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "data/enums/NetworkEnums.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/text/TextCase.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextMeasurer.h"
#include "engine/ui/UiSystem.h"
#include "game/matches/SeasonController.h"
#include "shell/navigation/PageNavigatorManager.h"
#include "shell/popups/BasePopup.h"
#include "shell/popups/PopupTemplates.h"
#include "shell/popups/PopupsManager.h"
#include "shell/session/GameData.h"
#include "game/team/EPSController.h"
#include "game/team/TeamController.h"
#include "tests/harness/ShellHarness.h"
#include "tests/game/team/EPSTestSupport.h"
#include "tests/game/team/TeamControllerTestSupport.h"
#include "toolkit/events/EventsManager.h"
#include "toolkit/locale/LocaleManager.h"

// The squad controller against the stand-in server, shared by the squad
// controller's server tests.
namespace team_test {

using peer::BodyShape;
using peer::ScriptedAnswer;
using Tamvire::Game::NavigationPageTypes;
using Tamvire::Game::PopupType;
using Tamvire::Game::Controllers::EPSController;
using Tamvire::Game::Controllers::SeasonController;
using Tamvire::Game::Controllers::TeamController;
using Tamvire::Game::Popups::BasePopup;
using Tamvire::Game::Popups::IPopup;
using Bus = ZRTools::EventsSystem::EventsManager;
using Role = JQW::Domain::Models::Enums::Role;
using Model = std::shared_ptr<EPSController::PlayerTeamModel>;
using Strings = std::vector<std::string>;

// One alert as the popup manager holds it: its title text, whether it went in
// front of the popup already open, and its confirm button's visibility.
struct Alert {
  std::string title;
  bool onTop = false;
  bool confirmShown = false;
  bool operator==(const Alert&) const = default;
};
inline void PrintTo(const Alert& alert, std::ostream* out) {
  *out << "{\"" << alert.title << "\"" << (alert.onTop ? ", on top" : "") << (alert.confirmShown ? ", confirm" : "")
       << "}";
}

inline std::string Text(std::string_view key) { return ZRTools::Localization::LocaleManager::Instance().GetText(key); }

// The squad controller against the stand-in server, with the team and season
// controllers it finds through the root, a page navigator without pages and a
// popup manager on a screen the pointer can click.
class EPSServerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(client.StartServer());
    engine::Screen::SetSize(1080, 1920);
    engine::TextMeasurer::SetDefault(std::make_shared<engine::FixedTextMeasurer>());
    engine::UiSystem::Install();
    Tamvire::Game::Popups::RegisterPopupPlaceholders();
    navigator = engine::GameObject::Create("Navigator")->AddComponent<Tamvire::Game::Navigation::PageNavigatorManager>();
    engine::RectTransform* canvas = engine::RectTransform::Create("Canvas");
    canvas->gameObject().AddComponent<engine::Canvas>();
    engine::RectTransform* holder = engine::RectTransform::Create("Popups", &canvas->gameObject());
    holder->Stretch();
    popups = holder->gameObject().AddComponent<Tamvire::Game::Popups::PopupsManager>();
    engine::Canvas::ForceUpdateCanvases();
    Bus::Instance().Add<int>("serverRequestSended", [this](const int&) { ++announced; });
    team.UpdateFromGSResponce(SignIn(100, 1000));
    eps.Initialize(&root);
    Tamvire::Game::GameData::GSConstData().PresetBotsNeed(5);
  }
  void TearDown() override {
    engine::Time::timeScale(1);
    Bus::Instance().Clear();
    engine::TweenManager::Instance().Clear();
    engine::TextMeasurer::SetDefault(nullptr);
    engine::UiSystem::Uninstall();
  }

  // A fresh club, a clean reload flag, no requests and no popups.
  void Fresh() {
    for (IPopup* popup : popups->Stack()) popups->RemovePopup(popup, true);
    eps.ParseTeamInfo(ClubFixture());
    team.NeedUpdateTeamInfo(false);
    client.Peer().ClearRequests();
    announced = 0;
  }
  // Waits until every reply has reached the main thread, then runs a few frames
  // for what those replies start.
  void Settle() {
    client.StepUntil([this] { return client.Answered(); }, 400);
    client.StepFrames(30);
  }
  // The season controller's simple season, asked of the server once; tests
  // fill its lists in place.
  std::shared_ptr<Network::Data::ResultModels::Dtos::SeasonTeamDto> LoadSeasonTeam() {
    if (!season.ModelSimple()) {
      client.Peer().Route("Season/GetSeason", ScriptedAnswer::Json(200, R"({"Season": {"Coins": 10}})"));
      bool loaded = false;
      season.GetSeasonData(false, false, false, true, [&loaded] { loaded = true; });
      EXPECT_TRUE(client.StepUntil([&loaded] { return loaded; }));
    }
    return season.ModelSimple();
  }
  Model Squad(int n) const { return EPSController::FindPlayer(eps.PlayersList, Player(n)); }
  Model Reserve(int n) const { return EPSController::FindPlayer(eps.CollectionList, Player(n)); }
  int Steps(int step) {
    const std::string line = "TutorialTasksPage.AddProgress " + std::to_string(step);
    const Strings lines = client.LogLines();
    return static_cast<int>(std::count(lines.begin(), lines.end(), line));
  }
  // Runs an operation after opening a blocker popup and returns the alerts it
  // opened. Its request may reach the server only some frames later, and
  // Settle() sees nothing to wait for until it has.
  std::vector<Alert> AlertsOf(const std::function<void()>& operation) {
    IPopup* blocker = popups->AddPopup(PopupType::HelpPopup, true, false, false);
    const std::size_t recorded = client.Peer().RecordedCount();
    operation();
    EXPECT_TRUE(client.StepUntil([&] { return client.Peer().RecordedCount() > recorded; }));
    Settle();
    std::vector<Alert> alerts;
    const auto stack = popups->Stack();
    for (std::size_t i = 0; i < stack.size(); ++i) {
      if (stack[i] == blocker) continue;
      auto& controls = stack[i]->As<BasePopup>()->_basePopupControls;
      alerts.push_back({controls.title->text(), i == 0, controls.yesButton->gameObject().activeSelf()});
    }
    return alerts;
  }
  void Click(const engine::GameObject& object) {
    const engine::Vector2 at = engine::RectTransform::Of(&object)->WorldRect().center();
    engine::Input::FeedPointerDown(at);
    engine::Input::FeedPointerUp(at);
    client.Driver().Step();
  }

  hockey_test::ShellHarness client{hockey_test::HarnessOptions{}};
  Tamvire::Game::Navigation::PageNavigatorManager* navigator = nullptr;
  Tamvire::Game::Popups::PopupsManager* popups = nullptr;
  TeamController team;
  SeasonController season;
  EPSController eps;
  ControllersRoot root{{&team, &season, &eps}};
  int announced = 0;
};

}  // namespace team_test
