// One frame of the rating page's teams list while it scrolls through 500
// teams: the recycling list refills the rows that come into view (the team
// fill, the logo cache hit for an unchanged logo id, the hue and saturation),
// then the frame's update, layout and headless drawing.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "common/renderers/RatingItemRenderer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/TestDriver.h"
#include "engine/render/RenderHost.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RecyclingListView.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiSystem.h"
#include "shell/session/GameData.h"
#include "shell/settings/GameSettings.h"
#include "social/rating/RatingStyle.h"
#include "social/rating/RatingTemplates.h"

namespace {

using namespace engine;
using Tamvire::Game::Views::Pages::RatingStyle;
using Tamvire::Game::Views::Pages::RatingTemplates;
using Tamvire::Game::Views::Renderers::RatingItemRenderer;

// The row count and the scroll range in the benchmark are both taken from this, and the list
// callback indexes the team vector with no bounds check, so the vector must hold this many
// entries.
constexpr int kTeams = 500;

// The list callback captures this object's address, so the fixture must stay where it was built.
// The declared destructor and the unique_ptr members already rule out both moving and copying it.
struct RatingList {
  std::unique_ptr<TestDriver> driver;
  std::unique_ptr<RenderHost> host;
  RecyclingListView* list = nullptr;
  std::vector<RatingItemRenderer::TeamLookUpDto> teams;

  RatingList() {
    driver = std::make_unique<TestDriver>();
    UiSystem::Install();
    Tamvire::Game::GameData::SetUserID(Guid::Parse("5d6e7f80-91a2-4b3c-8d4e-5f60718293a4"), false);
    GameObject::Create("Settings")->AddComponent<Tamvire::Game::Settings::GameSettings>();
    Resources::RegisterTemplate(std::string(RatingStyle::RowTemplate), RatingTemplates::BuildRow);
    RenderHost::Options options;
    options.surface.width = 540;
    options.surface.height = 960;
    host = RenderHost::Create(options);
    // The host can be null; the fixture is still built and the frames still run, and the "drawing"
    // counter then reports 0 so the timing is not mistaken for one with drawing.
    if (host) host->AttachToFrameLoop();

    for (int i = 0; i < kTeams; ++i) {
      RatingItemRenderer::TeamLookUpDto team;
      // The index is padded with zeros to the twelve digits of a Guid's last group: i = 42 becomes
      // ten zeros and "42". Each team thus gets an id of its own.
      team.Id = Guid::Parse("c3000000-0000-4000-8000-" + std::string(12 - std::to_string(i).size(), '0') +
                            std::to_string(i));
      team.Name = "Team " + std::to_string(i + 1);
      // Twenty logos repeat, and the colour repeats every ten teams, so a given logo id always
      // comes with the same colour: teams 3 and 23 both have logo 3 and colour 0.3.
      team.LogoId = i % 20;
      team.LogoColor = static_cast<float>(i % 10) / 10;
      // Power falls with the index, so the vector is already in rating order, from 500000 down to
      // 50900 for the last team.
      team.TotalFootballPower = 500000.0 - i * 900;
      team.TotalMediaPower = 1000.0 - i;
      teams.push_back(team);
    }

    RectTransform* canvas = RectTransform::Create("Canvas");
    canvas->gameObject().AddComponent<Canvas>();
    canvas->gameObject().AddComponent<CanvasScaler>();
    RectTransform* view = RectTransform::Create("List", &canvas->gameObject());
    view->Stretch();
    view->gameObject().AddComponent<RectMask2D>();
    auto* scroll = view->gameObject().AddComponent<ScrollRect>();
    scroll->horizontal(false);
    RectTransform* content = RectTransform::Create("Content", &view->gameObject());
    content->anchorMin({0, 1});
    content->anchorMax({1, 1});
    content->pivot({0.5f, 1});
    content->sizeDelta({0, 0});
    scroll->content(content);
    scroll->viewport(view);
    list = view->gameObject().AddComponent<RecyclingListView>();
    list->rowHeight(RatingStyle::RowHeight);
    list->spacing(RatingStyle::RowSpacing);
    list->rowTemplate(Template(std::string(RatingStyle::RowTemplate)));
    // The index counts from zero and the place shown from one, so row 0 shows place 1.
    list->ItemCallback([this](GameObject& row, int index) {
      row.GetComponent<RatingItemRenderer>()->SetModel(teams[static_cast<std::size_t>(index)], index + 1, true, false);
    });
    list->RowCount(kTeams);
    list->Refresh();
    driver->Step(2);
  }

  // The order matters here: the tweens are cleared after the host has gone but while the driver
  // still exists. Default member destruction would leave them uncleared.
  ~RatingList() {
    host.reset();
    TweenManager::Instance().Clear();
    driver.reset();
  }
};

// A frame that scrolls the list by a third of a row, through all 500 teams and back.
void BM_ScrolledRatingFrame(benchmark::State& state) {
  RatingList screen;
  const float end = screen.list->RowTop(kTeams - 1);
  float position = 0;
  // A third of the distance between two row tops, so a new row comes into view about every third
  // frame.
  float step = (RatingStyle::RowHeight + RatingStyle::RowSpacing) / 3;
  for (auto _ : state) {
    position += step;
    // At either end the direction flips, and two steps back undo the overshoot and take one step
    // inward. With an end of 100 and a step of 30, 90 goes to 120 and is then set to 60.
    if (position > end || position < 0) {
      step = -step;
      position += 2 * step;
    }
    screen.list->ScrollPosition(position);
    screen.driver->Step(1);
  }
  state.counters["pool"] = screen.list->poolSize();
  state.counters["drawing"] = screen.host ? 1 : 0;
}
BENCHMARK(BM_ScrolledRatingFrame)->Unit(benchmark::kMillisecond);

}  // namespace
