// The weekly regular cup page: one frame of the details view on a room of 16
// teams in round 15 (the reveal of one round with its re-sort and the
// redraw of both lists), and the week standings order of 100 teams.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "competitions/cups/renderers/CupRowsTemplate.h"
#include "competitions/regular/RegularCupsPage.h"
#include "competitions/regular/RegularTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/TestDriver.h"
#include "engine/render/RenderHost.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "shell/session/GameData.h"
#include "shell/settings/GameSettings.h"
#include "toolkit/timer/GameTimer.h"

namespace {

using namespace engine;
using Tamvire::Game::Views::Pages::RegularCupsPage;
using Participant = RegularCupsPage::Participant;
using Week = RegularCupsPage::RegularCupWeekDto;
using Cup = RegularCupsPage::RegularCupDto;

constexpr int kTeams = 16;
constexpr int kRounds = 15;
constexpr int kDuration = 180;
constexpr std::int64_t kNow = 1798624800;
const Guid kMe = Guid::Parse("5d6e7f80-91a2-4b3c-8d4e-5f60718293a4");

Participant Team(int number) {
  Participant p;
  p.Number = number;
  p.UserId = number == 3 ? kMe : Guid::Parse("c3000000-0000-4000-8000-0000000000" + std::to_string(10 + number));
  p.TeamName = "Team " + std::to_string(number);
  p.TotalGoals = p.PassedGoals = p.Wins = p.WinsBullites = p.Lost = p.LostBullites = p.Points = 0;
  p.FootballPower = 1000 + number;
  return p;
}

// A round robin of 16 teams: 15 rounds of 8 battles.
std::shared_ptr<Cup> DayCup() {
  auto cup = std::make_shared<Cup>();
  cup->Day = 3;
  cup->RoomNumber = 1;
  cup->MinFootballPower = 0;
  cup->Participants = std::make_shared<std::vector<Participant>>();
  for (int n = 1; n <= kTeams; ++n) cup->Participants->push_back(Team(n));
  std::vector<int> order(kTeams);
  for (int i = 0; i < kTeams; ++i) order[static_cast<std::size_t>(i)] = i + 1;
  for (int r = 1; r <= kRounds; ++r) {
    auto& battles = cup->ResultsBattles[r];
    for (int i = 0; i < kTeams / 2; ++i) {
      Network::Data::ResultModels::Dtos::RegularBattleResult battle;
      battle.NumberPlayer1 = order[static_cast<std::size_t>(i)];
      battle.NumberPlayer2 = order[static_cast<std::size_t>(kTeams - 1 - i)];
      battle.GoalsPlayer1 = (r + i) % 5;
      battle.GoalsPlayer2 = (r * 2 + i) % 4;
      battle.IsBullites = battle.GoalsPlayer1 == battle.GoalsPlayer2;
      battles.push_back(battle);
    }
    // Rotate all but the first.
    const int last = order.back();
    for (int i = kTeams - 1; i > 1; --i) order[static_cast<std::size_t>(i)] = order[static_cast<std::size_t>(i - 1)];
    order[1] = last;
  }
  return cup;
}

struct Page {
  std::unique_ptr<TestDriver> driver;
  std::unique_ptr<RenderHost> host;
  RegularCupsPage* page = nullptr;

  Page() {
    driver = std::make_unique<TestDriver>();
    UiSystem::Install();
    Tamvire::Game::GameData::SetUserID(kMe, false);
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
    page = Resources::Instantiate<RegularCupsPage>(RegularCupsPage::TemplateName, &canvas->gameObject()).Get();
    auto week = std::make_shared<Week>();
    week->State = Network::Data::ResultModels::Dtos::RegularCupState::CupsRunning;
    week->NextStepAt = DateTime::FromUnixTimeSeconds(kNow + 3600);
    // Round 15 is under way.
    week->RoundsStartedAt = DateTime::FromUnixTimeSeconds(kNow - (kRounds - 1) * kDuration - kDuration / 2);
    week->Cups = std::make_shared<std::vector<Cup>>();
    Cup weekEntry = *DayCup();
    weekEntry.Day = -1;
    weekEntry.ResultsBattles.clear();
    week->Cups->push_back(weekEntry);
    week->Cups->push_back(*DayCup());
    page->FillPage(week);
    page->ShowDetails(DayCup());
    driver->Step(3);
  }

  ~Page() {
    host.reset();
    TweenManager::Instance().Clear();
    driver.reset();
  }
};

// One frame in which round 15 is revealed: its 8 battles, the re-sort and the
// redraw, the round change raised to the 15 calendar rows.
void BM_DetailsRevealFrame(benchmark::State& state) {
  Page screen;
  for (auto _ : state) {
    RegularCupsPage::DetailsRoundNum = kRounds - 1;
    screen.page->UpdateDetailsView();
    screen.driver->Step(1);
  }
  state.counters["rows"] = static_cast<double>(screen.page->DetailsTable().size());
  state.counters["drawing"] = screen.host ? 1 : 0;
}
BENCHMARK(BM_DetailsRevealFrame)->Unit(benchmark::kMillisecond);

// The week standings order of 100 teams with ties on every key.
void BM_WeekStandingsOrder(benchmark::State& state) {
  std::vector<Participant> teams;
  for (int i = 0; i < 100; ++i) {
    Participant p = Team(i % kTeams + 1);
    p.Points = (i * 7) % 30;
    p.TotalGoals = (i * 3) % 20;
    p.PassedGoals = (i * 5) % 20;
    p.FootballPower = static_cast<double>(i % 9);
    teams.push_back(p);
  }
  for (auto _ : state) {
    std::vector<Participant> rows = teams;
    RegularCupsPage::SortStandings(rows);
    benchmark::DoNotOptimize(rows.data());
  }
}
BENCHMARK(BM_WeekStandingsOrder)->Unit(benchmark::kMicrosecond);

}  // namespace
