// The weekly regular cup page: one frame of the details view on a room of 16
// teams in round 15 (the reveal of one round with its re-sort and the
// redraw of both lists), and the week standings order of 100 teams.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "bench/competitions/WeeklyCupBenchScreen.h"
#include "competitions/regular/RegularCupsPage.h"
#include "engine/core/Resources.h"

namespace {

using namespace engine;
using Tamvire::Game::Views::Pages::RegularCupsPage;
using Participant = RegularCupsPage::Participant;
using Week = RegularCupsPage::RegularCupWeekDto;
using Cup = RegularCupsPage::RegularCupDto;

using weekly_cup_bench::kRounds;

constexpr int kTeams = 16;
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
  auto cup = weekly_cup_bench::DayCup<Cup>(kTeams, Team);
  cup->MinFootballPower = 0;
  return cup;
}

struct Page : weekly_cup_bench::Screen {
  RegularCupsPage* page = nullptr;

  Page() {
    Tamvire::Game::GameData::SetUserID(kMe, false);
    page = Resources::Instantiate<RegularCupsPage>(RegularCupsPage::TemplateName, &canvas->gameObject()).Get();
    auto week = weekly_cup_bench::RunningWeek<Week>();
    Cup weekEntry = *DayCup();
    weekEntry.Day = -1;
    weekEntry.ResultsBattles.clear();
    week->Cups->push_back(weekEntry);
    week->Cups->push_back(*DayCup());
    page->FillPage(week);
    page->ShowDetails(DayCup());
    driver->Step(3);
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
