// The captains' weekly cup view: one frame of its weekly table at the
// largest room (60 parties: the fill, the standings order, the layout and an
// offscreen draw), and one frame of the day's details in which a round is
// revealed on a cup of 16 parties (its battles, the re-sort and the redraw).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "competitions/cups/renderers/CupRowsTemplate.h"
#include "competitions/regular/RegularTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/core/TestDriver.h"
#include "engine/render/RenderHost.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "party/captain/CaptainsPartyRegularkaView.h"
#include "party/captain/CaptainsPartyRegularkaViewTemplate.h"
#include "shell/session/GameData.h"
#include "shell/settings/GameSettings.h"
#include "toolkit/timer/GameTimer.h"

namespace {

using namespace engine;
using Tamvire::Game::Views::Pages::CaptainsPartyRegularkaView;
using Tamvire::Game::Views::Pages::CaptainsPartyRegularkaViewTemplate;
using View = CaptainsPartyRegularkaView;
using Participant = View::Participant;
using Week = View::CaptainPartyCupWeekDto;
using Cup = View::CaptainPartyCupDto;

constexpr int kWeeklyParties = 60;
constexpr int kDayParties = 16;
constexpr int kRounds = 15;
constexpr int kDuration = 180;
constexpr std::int64_t kNow = 1798624800;

Participant Party(int number) {
  Participant p;
  p.Number = number;
  p.PartyId = Guid::Parse("c2000000-0000-4000-8000-0000000" + std::to_string(10000 + number));
  p.PartyName = "Party " + std::to_string(number);
  p.MemberUsers = std::make_shared<std::vector<Participant::Member>>(6);
  p.TotalGoals = (number * 7) % 23;
  p.PassedGoals = (number * 5) % 19;
  p.Wins = p.WinsBullites = p.Lost = p.LostBullites = 0;
  p.Points = (number * 3) % 17;
  return p;
}

std::shared_ptr<Cup> DayCup() {
  auto cup = std::make_shared<Cup>();
  cup->Day = 3;
  cup->RoomNumber = 1;
  cup->AvgCapLevelMin = 1;
  cup->Participants = std::make_shared<std::vector<Participant>>();
  for (int n = 1; n <= kDayParties; ++n) cup->Participants->push_back(Party(n));
  std::vector<int> order(kDayParties);
  for (int i = 0; i < kDayParties; ++i) order[static_cast<std::size_t>(i)] = i + 1;
  for (int r = 1; r <= kRounds; ++r) {
    auto& battles = cup->ResultsBattles[r];
    for (int i = 0; i < kDayParties / 2; ++i) {
      Network::Data::ResultModels::Dtos::RegularBattleResult battle;
      battle.NumberPlayer1 = order[static_cast<std::size_t>(i)];
      battle.NumberPlayer2 = order[static_cast<std::size_t>(kDayParties - 1 - i)];
      battle.GoalsPlayer1 = (r + i) % 5;
      battle.GoalsPlayer2 = (r * 2 + i) % 4;
      battle.IsBullites = battle.GoalsPlayer1 == battle.GoalsPlayer2;
      battles.push_back(battle);
    }
    const int last = order.back();
    for (int i = kDayParties - 1; i > 1; --i) order[static_cast<std::size_t>(i)] = order[static_cast<std::size_t>(i - 1)];
    order[1] = last;
  }
  return cup;
}

struct Screen {
  std::unique_ptr<TestDriver> driver;
  std::unique_ptr<RenderHost> host;
  View* view = nullptr;
  std::shared_ptr<Week> week;

  Screen() {
    driver = std::make_unique<TestDriver>();
    UiSystem::Install();
    Tamvire::Game::GameData::GSConstData().RegularCupMatchDurationSec(kDuration);
    GameObject::Create("Settings")->AddComponent<Tamvire::Game::Settings::GameSettings>();
    Tamvire::Game::Views::Renderers::CupRowsTemplate::Register();
    Tamvire::Game::Views::RegularTemplates::Register();
    RenderHost::Options options;
    options.surface.width = 540;
    options.surface.height = 960;
    host = RenderHost::Create(options);
    if (host) host->AttachToFrameLoop();
    GameTimer::TimeStamp(kNow);

    RectTransform* canvas = RectTransform::Create("Canvas");
    canvas->gameObject().AddComponent<Canvas>();
    canvas->gameObject().AddComponent<CanvasScaler>();
    RectTransform* root = RectTransform::Create("Cup", &canvas->gameObject());
    root->sizeDelta({1040, 1200});
    view = CaptainsPartyRegularkaViewTemplate::Build(root->gameObject());
    view->Init();
    week = std::make_shared<Week>();
    week->State = Network::Data::ResultModels::Dtos::RegularCupState::CupsRunning;
    week->CurrentDay = 3;
    week->NextStepAt = DateTime::FromUnixTimeSeconds(kNow + 3600);
    // Round 15 is under way.
    week->RoundsStartedAt = DateTime::FromUnixTimeSeconds(kNow - (kRounds - 1) * kDuration - kDuration / 2);
    week->Cups = std::make_shared<std::vector<Cup>>();
    Cup weekly;
    weekly.Day = -1;
    weekly.RoomNumber = 1;
    weekly.AvgCapLevelMin = 1;
    weekly.Participants = std::make_shared<std::vector<Participant>>();
    for (int n = 1; n <= kWeeklyParties; ++n) weekly.Participants->push_back(Party(n));
    week->Cups->push_back(weekly);
    week->Cups->push_back(*DayCup());
    view->FillPage(week);
    driver->Step(3);
  }

  ~Screen() {
    host.reset();
    TweenManager::Instance().Clear();
    driver.reset();
  }
};

// The weekly table of 60 parties filled again, laid out and drawn.
void BM_WeeklyTableFrame(benchmark::State& state) {
  Screen screen;
  for (auto _ : state) {
    screen.view->OnRoomSelect(0);
    screen.driver->Step(1);
  }
  state.counters["rows"] = static_cast<double>(screen.view->GlobalTable().size());
  state.counters["drawing"] = screen.host ? 1 : 0;
}
BENCHMARK(BM_WeeklyTableFrame)->Unit(benchmark::kMillisecond);

// One frame in which round 15 of the day's details is revealed.
void BM_DetailsRevealFrame(benchmark::State& state) {
  Screen screen;
  screen.view->ShowDetails(DayCup());
  screen.driver->Step(3);
  for (auto _ : state) {
    View::DetailsRoundNum = kRounds - 1;
    screen.view->UpdateDetailsView();
    screen.driver->Step(1);
  }
  state.counters["rows"] = static_cast<double>(screen.view->DetailsTable().size());
  state.counters["drawing"] = screen.host ? 1 : 0;
}
BENCHMARK(BM_DetailsRevealFrame)->Unit(benchmark::kMillisecond);

}  // namespace
