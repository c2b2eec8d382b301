// One frame of the city page's map with its seven buildings and their income
// badges shown: the frame's update, layout and headless drawing, idle, while
// a finger pans it and while the wheel zooms it step by step.
#include <benchmark/benchmark.h>

#include <memory>

#include "city/views/CityBuildingView.h"
#include "city/views/CityPage.h"
#include "city/views/CityTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/TestDriver.h"
#include "engine/render/RenderHost.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Input.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "shell/settings/GameSettings.h"
#include "team/renderers/TeamRendererTemplates.h"

namespace {

using namespace engine;
using Tamvire::Game::Views::CityBuildingView;
using Tamvire::Game::Views::Pages::CityPage;
using Tamvire::Game::Views::Pages::CityTemplates;

struct City {
  std::unique_ptr<TestDriver> driver;
  std::unique_ptr<RenderHost> host;
  CityPage* page = nullptr;

  City() {
    driver = std::make_unique<TestDriver>();
    UiSystem::Install();
    GameObject::Create("Settings")->AddComponent<Tamvire::Game::Settings::GameSettings>();
    Tamvire::Game::Views::Renderers::TeamRendererTemplates::Register();
    Resources::RegisterTemplate(CityTemplates::PageTemplate, CityTemplates::BuildPage);
    RenderHost::Options options;
    options.surface.width = 540;
    options.surface.height = 960;
    host = RenderHost::Create(options);
    if (host) host->AttachToFrameLoop();
    RectTransform* canvas = RectTransform::Create("Canvas");
    canvas->gameObject().AddComponent<Canvas>();
    canvas->gameObject().AddComponent<CanvasScaler>();
    auto root = Resources::Instantiate(CityTemplates::PageTemplate, &canvas->gameObject());
    page = root ? root->GetComponent<CityPage>() : nullptr;
    // Without a server the views have no map: their badges are drawn as a
    // loaded map shows them.
    if (page) {
      for (const auto& view : page->_buildings) {
        if (!view || !view->_incomeAccGo) continue;
        view->_incomeAccGo->SetActive(true);
        if (view->_incomeValue) view->_incomeValue->text("40/100");
        if (view->_incomeProgress) view->_incomeProgress->fillAmount(0.4f);
      }
    }
    driver->Step(2);
  }

  // The map content's position, to see that the input moved it.
  float MapX() const {
    auto* map = page ? page->gameObject().Find("Map/Content") : nullptr;
    return map ? RectTransform::Of(map)->anchoredPosition().x : -1;
  }
  float MapScale() const {
    auto* map = page ? page->gameObject().Find("Map/Content") : nullptr;
    return map ? map->localScale().x : -1;
  }

  ~City() {
    host.reset();
    TweenManager::Instance().Clear();
    driver.reset();
  }
};

void BM_IdleCityFrame(benchmark::State& state) {
  City city;
  for (auto _ : state) city.driver->Step(1);
  state.counters["drawing"] = city.host ? 1 : 0;
}
BENCHMARK(BM_IdleCityFrame)->Unit(benchmark::kMillisecond);

// The held button (a finger on a phone) moves a little each frame, back and forth.
void BM_PannedCityFrame(benchmark::State& state) {
  City city;
  Vector2 at{270, 500};
  float step = 4;
  Input::FeedPointerMove(at);
  Input::FeedPointerDown(at);
  city.driver->Step(1);
  for (auto _ : state) {
    at.x += step;
    if (at.x > 400 || at.x < 140) step = -step;
    Input::FeedPointerMove(at);
    city.driver->Step(1);
  }
  state.counters["mapX"] = city.MapX();
  Input::FeedPointerUp(at);
  city.driver->Step(1);
  state.counters["drawing"] = city.host ? 1 : 0;
}
BENCHMARK(BM_PannedCityFrame)->Unit(benchmark::kMillisecond);

// A wheel step over the map each frame, in and out.
void BM_ZoomedCityFrame(benchmark::State& state) {
  City city;
  Input::FeedPointerMove({270, 500});
  int frame = 0;
  for (auto _ : state) {
    Input::FeedWheel({0, (frame++ / 20) % 2 == 0 ? 1.0f : -1.0f});
    city.driver->Step(1);
  }
  state.counters["drawing"] = city.host ? 1 : 0;
  state.counters["mapScale"] = city.MapScale();
}
BENCHMARK(BM_ZoomedCityFrame)->Unit(benchmark::kMillisecond);

}  // namespace
