// One frame of the olymp ladder's leaderboard with 100 pooled rows in a
// scrolled column: the frame's update, layout and headless drawing, idle and
// while the list scrolls.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "common/olymp/OlympLeaderboardItemRenderer.h"
#include "common/olymp/OlympStyle.h"
#include "data/records/city/IRatingPlayer.h"
#include "data/records/city/NewOlympDto.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/TestDriver.h"
#include "engine/render/RenderHost.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiSystem.h"
#include "shell/session/GameData.h"
#include "shell/settings/GameSettings.h"

namespace {

using namespace engine;
using Network::Data::ResultModels::Dtos::OlympTeamDto;
using Network::Data::ResultModels::Dtos::RatingPlayerOf;
using Tamvire::Game::Views::OlympStyle;
using Tamvire::Game::Views::Renderers::OlympLeaderboardItemRenderer;

constexpr int kRows = 100;

// The constructor builds the whole screen, so a benchmark that creates a Ladder before its loop
// keeps the setup out of the timing.
struct Ladder {
  std::unique_ptr<TestDriver> driver;
  std::unique_ptr<RenderHost> host;
  ScrollRect* scroll = nullptr;
  // Shared with the rows: each row's entry points into this vector and holds a share of it.
  std::shared_ptr<std::vector<OlympTeamDto>> board = std::make_shared<std::vector<OlympTeamDto>>();

  Ladder() {
    driver = std::make_unique<TestDriver>();
    UiSystem::Install();
    const Guid me = Guid::Parse("5d6e7f80-91a2-4b3c-8d4e-5f60718293a4");
    Tamvire::Game::GameData::SetUserID(me, false);
    GameObject::Create("Settings")->AddComponent<Tamvire::Game::Settings::GameSettings>();
    OlympLeaderboardItemRenderer::Register();
    RenderHost::Options options;
    options.surface.width = 540;
    options.surface.height = 960;
    host = RenderHost::Create(options);
    // Without a host the bench still runs update and layout but draws nothing; the "drawing"
    // counter is then 0, which marks its times as not comparable with drawn ones.
    if (host) host->AttachToFrameLoop();

    for (int i = 0; i < kRows; ++i) {
      OlympTeamDto team;
      // Index 7 gets the signed-in user's id, so exactly one row is the player's own. The others
      // get their index padded to the 12 digits of the last Guid group: 42 becomes ten zeros and
      // "42", which keeps the ids distinct and the same on every run.
      team.TeamId = i == 7 ? me
                           : Guid::Parse("c3000000-0000-4000-8000-" + std::string(12 - std::to_string(i).size(), '0') +
                                         std::to_string(i));
      team.TeamName = "Team " + std::to_string(i + 1);
      team.LogoId = i % 20;
      team.LogoColor = static_cast<float>(i % 10) / 10;
      // Falls from 200 to 101, so the board is already in ladder order.
      team.LastBotPassed = 200 - i;
      board->push_back(team);
    }

    RectTransform* canvas = RectTransform::Create("Canvas");
    canvas->gameObject().AddComponent<Canvas>();
    canvas->gameObject().AddComponent<CanvasScaler>();
    RectTransform* view = RectTransform::Create("Leaderboard", &canvas->gameObject());
    view->Stretch();
    view->gameObject().AddComponent<RectMask2D>();
    scroll = view->gameObject().AddComponent<ScrollRect>();
    scroll->horizontal(false);
    RectTransform* content = RectTransform::Create("Container", &view->gameObject());
    // Anchored across the top edge with the pivot at the top: the width follows the view, and
    // added height grows downwards from the first row.
    content->anchorMin({0, 1});
    content->anchorMax({1, 1});
    content->pivot({0.5f, 1});
    content->sizeDelta({0, 0});
    auto* column = content->gameObject().AddComponent<VerticalLayoutGroup>();
    column->spacing(10);
    column->childControlWidth(false);
    // The column has to control the height for each row's preferredHeight to take effect, and
    // without forced expansion no row is stretched beyond it.
    column->childControlHeight(true);
    column->childForceExpandHeight(false);
    // Makes the container as tall as its rows, which gives the list something to scroll. The
    // spacing alone adds 99 gaps of 10, or 990 units.
    content->gameObject().AddComponent<ContentSizeFitter>()->verticalFit(ContentSizeFitter::FitMode::PreferredSize);
    scroll->content(content);
    scroll->viewport(view);
    // The page's fill: one pooled row per leaderboard entry.
    for (int i = 0; i < kRows; ++i) {
      auto row = Resources::Instantiate<OlympLeaderboardItemRenderer>(OlympStyle::RowTemplate, &content->gameObject());
      row->gameObject().AddComponent<LayoutElement>()->preferredHeight(OlympStyle::RowHeight);
      // The aliasing constructor points at one element while sharing ownership of the whole
      // vector, so no team is copied. The board must not grow from here on, since a reallocation
      // would leave these pointers dangling.
      auto entry = std::shared_ptr<OlympTeamDto>(board, &(*board)[static_cast<std::size_t>(i)]);
      row->SetData(std::make_shared<RatingPlayerOf<OlympTeamDto>>(entry), i + 1, entry->TeamId == me, -1);
    }
    // Two frames run before any timing, so the first layout of the new rows is not measured.
    driver->Step(2);
  }

  // The host goes before the driver whose frames it draws. The tween manager is a singleton that
  // outlives this screen, so it is cleared in between to keep tweens from reaching the next
  // benchmark's screen.
  ~Ladder() {
    host.reset();
    TweenManager::Instance().Clear();
    driver.reset();
  }
};

// A frame with nothing changed.
void BM_IdleLadderFrame(benchmark::State& state) {
  Ladder screen;
  for (auto _ : state) screen.driver->Step(1);
  state.counters["drawing"] = screen.host ? 1 : 0;
}
BENCHMARK(BM_IdleLadderFrame)->Unit(benchmark::kMillisecond);

// A frame that moves the list a little, top to bottom and back.
void BM_ScrolledLadderFrame(benchmark::State& state) {
  Ladder screen;
  float position = 0;
  float step = 0.01f;
  for (auto _ : state) {
    position += step;
    // Turns round at either end and steps back inside the range: an overshoot to about 1.01
    // becomes about 0.99. One way through the list takes roughly 100 frames.
    if (position > 1 || position < 0) {
      step = -step;
      position += 2 * step;
    }
    screen.scroll->verticalNormalizedPosition(position);
    screen.driver->Step(1);
  }
  state.counters["drawing"] = screen.host ? 1 : 0;
}
BENCHMARK(BM_ScrolledLadderFrame)->Unit(benchmark::kMillisecond);

}  // namespace
