// One frame of the team page (update, layout and a headless draw on a
// 540 x 960 offscreen surface) with the stand-in club's full squad: 22 field
// slots, the captain and four staff on the lines, and a collection grown to
// 300 cards in the collection's recycling list. The lines and the collection
// are timed idle, and the collection also while its list scrolls a few pixels
// each frame, as during a fling. The goal is 2.2 ms per frame; the counter
// "of_goal" gives the mean frame as a ratio of it.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>

#include "app/ScreenOpenStep.h"
#include "app/composition/ClientComposition.h"
#include "data/records/PlayerDto.h"
#include "engine/core/GameObject.h"
#include "engine/render/Painter.h"
#include "engine/render/RenderHost.h"
#include "engine/render/TextCache.h"
#include "engine/ui/UiWorkCounters.h"
#include "engine/ui/UiSystem.h"
#include "shell/navigation/PageNavigatorManager.h"
#include "shell/root/GameRoot.h"
#include "shell/scenes/OpenScreenRegistry.h"
#include "game/team/EPSController.h"
#include "game/team/PlayerTeamModel.h"
#include "team/views/EPSPage.h"
#include "tests/harness/ShellHarness.h"

namespace {

using JQW::Application::Managers::DTOs::PlayerDto;
using JQW::Domain::Models::Enums::Rarity;
using JQW::Domain::Models::Enums::Role;
using Tamvire::Game::NavigationPageTypes;
using Tamvire::Game::ScreenName;
using Tamvire::Game::Controllers::EPSController;
using Tamvire::Game::Models::EPS::PlayerTeamModel;
using Tamvire::Game::Views::Pages::EPSPage;

constexpr double kGoalSeconds = 0.0022;
constexpr int kCollectionCards = 300;

// The client on the team page, or an error text.
struct TeamScreen {
  std::unique_ptr<hockey_test::ShellHarness> client;
  std::unique_ptr<engine::RenderHost> host;
  EPSPage* page = nullptr;
  std::string error;

  explicit TeamScreen(NavigationPageTypes shown) {
    hockey_test::HarnessOptions options;
    options.composition = std::make_shared<app::ClientComposition>();
    client = std::make_unique<hockey_test::ShellHarness>(options);
    engine::UiSystem::Install();
    app::ClientComposition::RegisterTemplates();
    engine::RenderHost::Options surface;
    surface.surface.width = 540;
    surface.surface.height = 960;
    host = engine::RenderHost::Create(surface);
    if (!host || !client->StartSignedIn()) {
      error = "the client did not start";
      return;
    }
    host->AttachToFrameLoop();
    app::ScreenOpenStep step(ScreenName::Page(NavigationPageTypes::EPS));
    client->StepUntil([&step] {
      step.AfterFrame();
      return !step.Pending();
    }, 400);
    page = EPSPage::Instance();
    auto* squad = Tamvire::Game::GameRoot::Instance()->GetController<EPSController>();
    if (step.state() != app::ScreenOpenStep::State::Shown || page == nullptr || squad == nullptr ||
        !client->StepUntil([squad] { return squad->PlayersList != nullptr; }, 400)) {
      error = "the team page did not open";
      return;
    }
    const Rarity rarities[] = {Rarity::Gray, Rarity::Green, Rarity::Blue, Rarity::Yellow, Rarity::Violet, Rarity::Platinum};
    const Role roles[] = {Role::GoalKeeper, Role::RightDefender, Role::LeftDefender, Role::CentralAttacker,
                          Role::RightAttacker, Role::LeftAttacker};
    for (int i = 0; i < kCollectionCards; ++i) {
      auto dto = std::make_shared<PlayerDto>();
      dto->Id = engine::Guid::NewGuid();
      dto->Rarity = rarities[i % 6];
      dto->Role = roles[(i / 6) % 6];
      dto->Rating = 40 + i % 50;
      dto->Number = i % 99;
      squad->CollectionList->push_back(std::make_shared<PlayerTeamModel>(dto));
    }
    if (auto* navigator = Tamvire::Game::Navigation::PageNavigatorManager::Instance()) navigator->GotoPage(shown);
    client->Driver().Step(10);
  }
};

void Goal(benchmark::State& state) {
  state.counters["of_goal"] = benchmark::Counter(static_cast<double>(state.iterations()) * kGoalSeconds,
                                                 benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// The work an unchanged frame should not repeat, per frame: layout rebuilds,
// text layouts and texts rasterised; and the share of frames the painter
// spared, drew only in part, or drew in part after moving scrolled pixels,
// and the shapes per frame it left out as covered by later opaque fills.
class FrameWork {
 public:
  explicit FrameWork(engine::RenderHost& host)
      : host_(host),
        rebuilds_(engine::UiWorkCounters::LayoutRebuilds()),
        layouts_(engine::UiWorkCounters::TextLayouts()),
        renders_(host.Texts().RenderCount()),
        reused_(host.GetPainter().ReusedFrames()),
        partial_(host.GetPainter().PartialFrames()),
        scrolled_(host.GetPainter().ScrolledFrames()),
        hidden_(host.GetPainter().HiddenShapes()) {}
  void Report(benchmark::State& state) const {
    const double frames = static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
    state.counters["rebuilds"] = static_cast<double>(engine::UiWorkCounters::LayoutRebuilds() - rebuilds_) / frames;
    state.counters["text_layouts"] = static_cast<double>(engine::UiWorkCounters::TextLayouts() - layouts_) / frames;
    state.counters["text_renders"] = static_cast<double>(host_.Texts().RenderCount() - renders_) / frames;
    const engine::Painter& painter = host_.GetPainter();
    state.counters["reused"] = static_cast<double>(painter.ReusedFrames() - reused_) / frames;
    state.counters["partial"] = static_cast<double>(painter.PartialFrames() - partial_) / frames;
    state.counters["moved"] = static_cast<double>(painter.ScrolledFrames() - scrolled_) / frames;
    state.counters["hidden"] = static_cast<double>(painter.HiddenShapes() - hidden_) / frames;
  }

 private:
  engine::RenderHost& host_;
  std::uint64_t rebuilds_;
  std::uint64_t layouts_;
  std::uint64_t renders_;
  std::uint64_t reused_;
  std::uint64_t partial_;
  std::uint64_t scrolled_;
  std::uint64_t hidden_;
};

void BM_TeamPageLinesFrame(benchmark::State& state) {
  TeamScreen screen(NavigationPageTypes::EPS);
  if (!screen.error.empty()) {
    state.SkipWithError(screen.error.c_str());
    return;
  }
  const FrameWork work(*screen.host);
  for (auto _ : state) screen.client->Driver().Step(1);
  Goal(state);
  work.Report(state);
}
BENCHMARK(BM_TeamPageLinesFrame)->Unit(benchmark::kMillisecond);

void BM_TeamPageCollectionFrame(benchmark::State& state) {
  TeamScreen screen(NavigationPageTypes::Collection);
  if (!screen.error.empty()) {
    state.SkipWithError(screen.error.c_str());
    return;
  }
  state.counters["rows"] = screen.page->_collectionList->RowCount();
  const FrameWork work(*screen.host);
  for (auto _ : state) screen.client->Driver().Step(1);
  Goal(state);
  work.Report(state);
}
BENCHMARK(BM_TeamPageCollectionFrame)->Unit(benchmark::kMillisecond);

// Every frame the list moves on by a few pixels, wrapping at its end, so rows
// keep leaving the view and their pooled objects are given new cards.
void BM_TeamPageCollectionScrolling(benchmark::State& state) {
  TeamScreen screen(NavigationPageTypes::Collection);
  if (!screen.error.empty()) {
    state.SkipWithError(screen.error.c_str());
    return;
  }
  engine::RecyclingListView& list = *screen.page->_collectionList;
  const float end = list.RowTop(list.RowCount() - 1);
  float y = 0;
  const FrameWork work(*screen.host);
  for (auto _ : state) {
    y = y > end ? 0 : y + 23;
    list.ScrollPosition(y);
    screen.client->Driver().Step(1);
  }
  Goal(state);
  work.Report(state);
}
BENCHMARK(BM_TeamPageCollectionScrolling)->Unit(benchmark::kMillisecond);

}  // namespace
