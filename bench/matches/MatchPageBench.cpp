// One frame of the live match page (update, layout and a headless draw on the
// executable's default 540 x 960 surface) while the server clock sweeps the
// stand-in's full match: each frame moves the clock a quarter of a second (the clock is set in whole
// seconds, so it steps every fourth frame), so
// a sweep of 200 s takes 800 frames and includes every frame that adds lines
// and rink points. At the end of a sweep the record is opened again (outside
// the timing). The goal is 2.2 ms per frame; the counter "of_goal" gives the
// mean frame as a ratio of it.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>

#include "app/ScreenOpenStep.h"
#include "app/composition/ClientComposition.h"
#include "engine/core/GameObject.h"
#include "engine/render/RenderHost.h"
#include "engine/ui/UiSystem.h"
#include "matches/pages/PvpMatchPage.h"
#include "shell/scenes/OpenScreenRegistry.h"
#include "tests/harness/ShellHarness.h"
#include "toolkit/timer/GameTimer.h"

namespace {

using Tamvire::Game::NavigationPageTypes;
using Tamvire::Game::ScreenName;
using Tamvire::Game::Views::Pages::PvpMatchPage;

constexpr double kGoalSeconds = 0.0022;
constexpr double kStep = 0.25;
constexpr int kSweepFrames = 800;

void BM_LiveMatchPageFrame(benchmark::State& state) {
  hockey_test::HarnessOptions options;
  options.composition = std::make_shared<app::ClientComposition>();
  hockey_test::ShellHarness client(options);
  engine::UiSystem::Install();
  app::ClientComposition::RegisterTemplates();
  engine::RenderHost::Options surface;
  surface.surface.width = 540;
  surface.surface.height = 960;
  std::unique_ptr<engine::RenderHost> host = engine::RenderHost::Create(surface);
  if (!host || !client.StartSignedIn()) {
    state.SkipWithError("the client did not start");
    return;
  }
  host->AttachToFrameLoop();
  app::ScreenOpenStep step(ScreenName::Page(NavigationPageTypes::Match));
  client.StepUntil([&step] {
    step.AfterFrame();
    return !step.Pending();
  }, 400);
  auto* page = engine::GameObject::FindObjectOfType<PvpMatchPage>(true);
  if (step.state() != app::ScreenOpenStep::State::Shown || !page || !page->CurrentMatch()) {
    state.SkipWithError("the match page did not open");
    return;
  }
  const auto record = std::make_shared<PvpMatchPage::Match>(*page->CurrentMatch());
  const std::int64_t start = GameTimer::TimeStamp();
  int frame = 0;
  for (auto _ : state) {
    if (frame == kSweepFrames) {
      state.PauseTiming();
      GameTimer::TimeStamp(start);
      page->SetMatchData(std::make_shared<PvpMatchPage::Match>(*record), true, true, {});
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

BENCHMARK(BM_LiveMatchPageFrame)->Unit(benchmark::kMillisecond)->Iterations(4 * kSweepFrames);

}  // namespace
