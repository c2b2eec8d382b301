// The captains' weekly cup view: one frame of its weekly table at the
// largest room (60 parties: the fill, the standings order, the layout and an
// offscreen draw), and one frame of the day's details in which a round is
// revealed on a cup of 16 parties (its battles, the re-sort and the redraw).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "bench/competitions/WeeklyCupBenchScreen.h"
#include "party/captain/CaptainsPartyRegularkaView.h"
#include "party/captain/CaptainsPartyRegularkaViewTemplate.h"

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
using weekly_cup_bench::kRounds;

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
  auto cup = weekly_cup_bench::DayCup<Cup>(kDayParties, Party);
  cup->AvgCapLevelMin = 1;
  return cup;
}

struct Screen : weekly_cup_bench::Screen {
  View* view = nullptr;
  std::shared_ptr<Week> week;

  Screen() {
    RectTransform* root = RectTransform::Create("Cup", &canvas->gameObject());
    root->sizeDelta({1040, 1200});
    view = CaptainsPartyRegularkaViewTemplate::Build(root->gameObject());
    view->Init();
    week = weekly_cup_bench::RunningWeek<Week>();
    week->CurrentDay = 3;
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
