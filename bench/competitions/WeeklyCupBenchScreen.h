#pragma once

// What the weekly cup benches share (the regular cup page's and the captains'
// cup view's): the offscreen phone-sized screen they draw on, and a day cup's
// round robin with round 15 of 15 under way.
#include <cstdint>
#include <memory>
#include <vector>

#include "competitions/cups/renderers/CupRowsTemplate.h"
#include "competitions/regular/RegularTemplates.h"
#include "data/records/competitions/RegularBattleResult.h"
#include "data/records/competitions/RegularCupWeekDto.h"
#include "engine/core/GameObject.h"
#include "engine/core/TestDriver.h"
#include "engine/render/RenderHost.h"
#include "engine/tween/TweenManager.h"
#include "engine/types/DateTime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "shell/session/GameData.h"
#include "shell/settings/GameSettings.h"
#include "toolkit/timer/GameTimer.h"

namespace weekly_cup_bench {

constexpr int kRounds = 15;
constexpr int kDuration = 180;
constexpr std::int64_t kNow = 1798624800;

// The start of the rounds that puts round kRounds half-way through at kNow.
inline engine::DateTime RoundsStartedAt() {
  return engine::DateTime::FromUnixTimeSeconds(kNow - (kRounds - 1) * kDuration - kDuration / 2);
}

// A round robin of `teams` numbered from 1 (an even count): rounds 1..kRounds
// of teams/2 battles each, the first team fixed and the others rotating.
template <class Cup>
void AddRoundRobin(Cup& cup, int teams) {
  std::vector<int> order(static_cast<std::size_t>(teams));
  for (int i = 0; i < teams; ++i) order[static_cast<std::size_t>(i)] = i + 1;
  for (int r = 1; r <= kRounds; ++r) {
    auto& battles = cup.ResultsBattles[r];
    for (int i = 0; i < teams / 2; ++i) {
      Network::Data::ResultModels::Dtos::RegularBattleResult battle;
      battle.NumberPlayer1 = order[static_cast<std::size_t>(i)];
      battle.NumberPlayer2 = order[static_cast<std::size_t>(teams - 1 - i)];
      battle.GoalsPlayer1 = (r + i) % 5;
      battle.GoalsPlayer2 = (r * 2 + i) % 4;
      battle.IsBullites = battle.GoalsPlayer1 == battle.GoalsPlayer2;
      battles.push_back(battle);
    }
    const int last = order.back();
    for (int i = teams - 1; i > 1; --i) order[static_cast<std::size_t>(i)] = order[static_cast<std::size_t>(i - 1)];
    order[1] = last;
  }
}

// The day-3 cup of room 1 with `teams` participants made by `make(number)`
// and their round robin.
template <class Cup, class Make>
std::shared_ptr<Cup> DayCup(int teams, Make make) {
  auto cup = std::make_shared<Cup>();
  cup->Day = 3;
  cup->RoomNumber = 1;
  cup->Participants = std::make_shared<std::vector<decltype(make(1))>>();
  for (int n = 1; n <= teams; ++n) cup->Participants->push_back(make(n));
  AddRoundRobin(*cup, teams);
  return cup;
}

// A running week whose next step is an hour away and whose round kRounds is
// under way, with no cups yet.
template <class Week>
std::shared_ptr<Week> RunningWeek() {
  auto week = std::make_shared<Week>();
  week->State = Network::Data::ResultModels::Dtos::RegularCupState::CupsRunning;
  week->NextStepAt = engine::DateTime::FromUnixTimeSeconds(kNow + 3600);
  week->RoundsStartedAt = RoundsStartedAt();
  week->Cups = std::make_shared<typename decltype(week->Cups)::element_type>();
  return week;
}

// A 540x960 offscreen screen with the cup rows and the regular cup templates
// registered, the round length set and the clock at kNow; `canvas` is the
// root the bench builds its page under.
struct Screen {
  std::unique_ptr<engine::TestDriver> driver;
  std::unique_ptr<engine::RenderHost> host;
  engine::RectTransform* canvas = nullptr;

  Screen() {
    driver = std::make_unique<engine::TestDriver>();
    engine::UiSystem::Install();
    Tamvire::Game::GameData::GSConstData().RegularCupMatchDurationSec(kDuration);
    engine::GameObject::Create("Settings")->AddComponent<Tamvire::Game::Settings::GameSettings>();
    Tamvire::Game::Views::Renderers::CupRowsTemplate::Register();
    Tamvire::Game::Views::RegularTemplates::Register();
    engine::RenderHost::Options options;
    options.surface.width = 540;
    options.surface.height = 960;
    host = engine::RenderHost::Create(options);
    if (host) host->AttachToFrameLoop();
    GameTimer::TimeStamp(kNow);
    canvas = engine::RectTransform::Create("Canvas");
    canvas->gameObject().AddComponent<engine::Canvas>();
    canvas->gameObject().AddComponent<engine::CanvasScaler>();
  }
  Screen(const Screen&) = delete;
  Screen& operator=(const Screen&) = delete;

  ~Screen() {
    host.reset();
    engine::TweenManager::Instance().Clear();
    driver.reset();
  }
};

}  // namespace weekly_cup_bench
