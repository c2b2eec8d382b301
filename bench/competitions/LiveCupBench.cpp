// One frame of the live cup view (update, layout and a headless draw on the
// executable's default 540 x 960 surface) on a 16-team cup with three steps
// of timelines, while the server clock sweeps the three steps a quarter of a
// second per frame. At the end of a sweep the cup is handed over again
// (outside the timing). The goal is 2.2 ms per frame; the counter "of_goal"
// gives the mean frame as a ratio of it.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>

#include "app/ScreenOpenStep.h"
#include "app/composition/ClientComposition.h"
#include "competitions/cups/live/NewCupsPage.h"
#include "engine/render/RenderHost.h"
#include "engine/ui/UiSystem.h"
#include "shell/navigation/PageNavigatorManager.h"
#include "tests/harness/ShellHarness.h"
#include "toolkit/timer/GameTimer.h"

namespace {

using Tamvire::Game::NavigationPageTypes;
using Tamvire::Game::Views::Pages::NewCupsPage;
using JQW::Application::Managers::DTOs::Tournaments::BattleResult;
using JQW::Application::Managers::DTOs::Tournaments::BattlesInfo;
using JQW::Application::Managers::DTOs::Tournaments::TournamentParticipant;

constexpr double kGoalSeconds = 0.0022;
constexpr double kStep = 0.25;
constexpr int kTeams = 16;
constexpr int kSteps = 3;
constexpr int kStepSeconds = 200;
constexpr int kSweepFrames = kSteps * kStepSeconds * 4;
constexpr const char* kMe = "5d6e7f80-91a2-4b3c-8d4e-5f60718293a4";

// Team i meets team i ^ (step + 1) in each step; every match has six goals.
std::shared_ptr<NewCupsPage::Tournament> Cup(std::int64_t start) {
  auto cup = std::make_shared<NewCupsPage::Tournament>();
  cup->State = BrelloqDraskel::Data::Enums::TournamentStateEnum::InProgress;
  cup->Steps = kSteps;
  cup->TotalSteps = kSteps;
  std::vector<engine::Guid> ids;
  for (int i = 0; i < kTeams; ++i) ids.push_back(i == 0 ? engine::Guid::Parse(kMe) : engine::Guid::NewGuid());
  for (int i = 0; i < kTeams; ++i) {
    TournamentParticipant team;
    team.UserId = ids[i];
    team.TeamName = "Team " + std::to_string(i + 1);
    team.Points = kTeams - i;
    team.Opponents = std::make_shared<std::vector<engine::Guid>>();
    for (int step = 0; step < kSteps; ++step) team.Opponents->push_back(ids[i ^ (step + 1)]);
    cup->Participants->push_back(team);
  }
  for (int step = 0; step < kSteps; ++step) {
    const std::int64_t base = start + static_cast<std::int64_t>(step) * kStepSeconds;
    cup->FullResultsBattles->EndPeriods[step] = {base + 60, base + 120, base + 180};
    auto& pairings = cup->ResultsBattles[step];
    auto& timelines = cup->FullResultsBattles->OtherInfo->BattlesInfo[step];
    for (int i = 0; i < kTeams; ++i) {
      const int rival = i ^ (step + 1);
      if (rival < i) continue;
      BattleResult pairing;
      pairing.NumberPlayer1 = ids[i];
      pairing.NumberPlayer2 = ids[rival];
      pairing.GoalsPlayer1 = 4;
      pairing.GoalsPlayer2 = 2;
      pairings.push_back(pairing);
      BattlesInfo timeline;
      timeline.Player1 = ids[i];
      timeline.Player2 = ids[rival];
      for (int goal = 0; goal < 6; ++goal) {
        auto score = std::make_shared<JQW::Application::Managers::DTOs::Battles::VisualGoals>();
        score->Attacker = goal < 4 ? goal + 1 : 4;
        score->Attacked = goal < 4 ? 0 : goal - 3;
        score->ShowTime = base + 20 + goal * 25;
        timeline.VisualGoals->push_back(score);
      }
      timelines.push_back(timeline);
    }
  }
  return cup;
}

void BM_LiveCupViewFrame(benchmark::State& state) {
  hockey_test::HarnessOptions options;
  options.composition = std::make_shared<app::ClientComposition>();
  hockey_test::ShellHarness client(options);
  engine::UiSystem::Install();
  app::ClientComposition::RegisterTemplates();
  engine::RenderHost::Options surface;
  surface.surface.width = 540;
  surface.surface.height = 960;
  std::unique_ptr<engine::RenderHost> host = engine::RenderHost::Create(surface);
  if (!host || !client.StartSignedIn() ||
      !client.StepUntil([] { return app::ScreenOpenStep::MainReady(); }, 600)) {
    state.SkipWithError("the client did not start");
    return;
  }
  host->AttachToFrameLoop();
  NewCupsPage* live = NewCupsPage::Instance();
  if (!live) {
    state.SkipWithError("no live cup view");
    return;
  }
  Tamvire::Game::Navigation::PageNavigatorManager::Instance()->GotoPage(NavigationPageTypes::Tournament);
  const std::int64_t start = GameTimer::TimeStamp();
  live->SetData(Cup(start));
  client.Driver().Step(2);
  int frame = 0;
  for (auto _ : state) {
    if (frame == kSweepFrames) {
      state.PauseTiming();
      GameTimer::TimeStamp(start);
      live->SetData(Cup(start));
      frame = 0;
      state.ResumeTiming();
    }
    GameTimer::TimeStamp(start + static_cast<std::int64_t>(kStep * frame));
    client.Driver().Step(1);
    ++frame;
  }
  state.counters["of_goal"] = benchmark::Counter(static_cast<double>(state.iterations()) * kGoalSeconds,
                                                 benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

BENCHMARK(BM_LiveCupViewFrame)->Unit(benchmark::kMillisecond)->Iterations(2 * kSweepFrames);

}  // namespace
