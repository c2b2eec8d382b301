#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "app/ScreenOpenStep.h"
#include "app/composition/ClientComposition.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/Input.h"
#include "engine/util/Random.h"
#include "matches/pages/MatchPreparePage.h"
#include "matches/pages/PvpRoomPage.h"
#include "matches/renderers/RoomRenderer.h"
#include "net/rest/facade/KVServerRequests.h"
#include "home/page/MainHomeNavBar.h"
#include "shell/navigation/PageNavigatorManager.h"
#include "shell/popups/PopupsManager.h"
#include "shell/scenes/OpenScreenRegistry.h"
#include "shell/scenes/ScreenName.h"
#include "tests/harness/ShellHarness.h"
#include "toolkit/timer/GameTimer.h"

namespace matches_test {

using Tamvire::Game::NavigationPageTypes;
using Tamvire::Game::Views::Pages::MatchPreparePage;
using Tamvire::Game::Views::Pages::PvpRoomPage;

// The facade's rooms cache lives for the process; each test starts without it.
struct FacadeAccess : Assets::Scripts::Network::KVServerRequests {
  using Assets::Scripts::Network::KVServerRequests::ClearRoomsCache;
};

// The signed-in client with the match rooms, its server clock moved along
// with the test driver's: every frame sets the stand-in's clock to the
// client's server time, so the match script's pushes come when the client
// expects them.
class RoomsClientTest : public ::testing::Test {
 protected:
  explicit RoomsClientTest(std::string scenario = {}) : client(Options(std::move(scenario))) {
    engine::UiSystem::Install();
    app::ClientComposition::RegisterTemplates();
    engine::Random::Seed(42);
  }

  static hockey_test::HarnessOptions Options(std::string scenario) {
    hockey_test::HarnessOptions options;
    options.composition = std::make_shared<app::ClientComposition>();
    options.scenario = std::move(scenario);
    return options;
  }

  void SetUp() override {
    FacadeAccess::ClearRoomsCache();
    ASSERT_TRUE(client.StartSignedIn());
    ASSERT_TRUE(client.StepUntil([] { return app::ScreenOpenStep::MainReady(); }, 600));
    page = PvpRoomPage::Instance();
    ASSERT_NE(page, nullptr);
    SyncClock();
  }

  void SyncClock() { client.Peer().Clock().Set(GameTimer::TimeStamp()); }

  // Frames with the clocks together until done, at most `frames` of `delta` seconds.
  bool Run(const std::function<bool()>& done, int frames = 3000, double delta = hockey_test::ShellHarness::kFrame) {
    return client.StepUntil([&] {
      SyncClock();
      return done();
    }, frames, delta);
  }
  // How long a wait below may take in real time before the test fails. The
  // search's own wait before its request (up to 10.5 s of the client's time)
  // is stepped through frame by frame, which on a loaded machine or under a
  // sanitizer takes longer than that in real time; the bound only ends a
  // wait that would never succeed.
  static constexpr std::chrono::seconds kRealTimeBound{60};
  // Frames with the clocks together until the server has `count` requests to `path`.
  bool RunUntilSent(std::string_view path, std::size_t count = 1) {
    return client.StepUntilRequested(path, count, kRealTimeBound, [this] { SyncClock(); });
  }
  // Until the stand-in server has `count` requests to `path` and every
  // request it recorded has had its answer handed to the main thread (the
  // next frame applies them), bounded by real time. While the request is on
  // its way a frame runs only after a frame's length of real time without
  // it, so the client's time runs no faster than real time however long the
  // load holds the request; the answers are waited for without frames.
  bool AwaitAnswered(std::string_view path, std::size_t count = 1) {
    const std::string wanted(path);
    const auto deadline = std::chrono::steady_clock::now() + kRealTimeBound;
    const auto pace = std::chrono::milliseconds(static_cast<int>(hockey_test::ShellHarness::kFrame * 1000));
    while (client.Peer().Requests(wanted).size() < count) {
      if (std::chrono::steady_clock::now() >= deadline) return false;
      if (!client.Peer().WaitForRequests(client.Peer().Requests().size() + 1, pace)) {
        RunSeconds(hockey_test::ShellHarness::kFrame);
      }
    }
    return client.AwaitAnswers(kRealTimeBound);
  }
  // Lets the answers under way in (blocking, without frames), applies them
  // in one frame and then waits as AwaitAnswered does for the `count`th
  // request to `path` that they start and its answer.
  bool AnswerThenAwait(std::string_view path, std::size_t count) {
    if (!client.AwaitAnswers(kRealTimeBound)) return false;
    RunSeconds(hockey_test::ShellHarness::kFrame);
    return AwaitAnswered(path, count);
  }
  // Blocks, without running frames, until a pushed hub record waits for the
  // main thread; the next frame applies it.
  bool AwaitPushed() {
    const auto deadline = std::chrono::steady_clock::now() + kRealTimeBound;
    while (client.RecordsQueued() == 0) {
      if (std::chrono::steady_clock::now() >= deadline) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }
  // Frames with the clocks together until done, bounded by real time: for
  // what the hub pushes.
  bool RunWithin(const std::function<bool()>& done) {
    return client.StepUntilWithin([&] { return done(); }, kRealTimeBound, [this] { SyncClock(); });
  }
  void RunSeconds(double seconds, double delta = hockey_test::ShellHarness::kFrame) {
    const int frames = static_cast<int>(seconds / delta + 0.5);
    for (int i = 0; i < frames; ++i) {
      client.Driver().Step(1, delta);
      SyncClock();
    }
  }

  // Frames, with the clocks together, until no request is in flight and no
  // hub record waits for the main thread.
  void Settle() {
    ASSERT_TRUE(client.RunUntilSettled(hockey_test::ShellHarness::kRealTimeBound, [this] { SyncClock(); }));
  }

  void OpenMatches() {
    Tamvire::Game::Navigation::PageNavigatorManager::Instance()->GotoPage(NavigationPageTypes::Matches);
    WaitForRooms();
  }

  // The way a player gets there: the home page's navigation bar, its matches button.
  void OpenMatchesFromHomeBar() {
    ASSERT_EQ(Shown(), NavigationPageTypes::Home);
    auto* bar = engine::GameObject::FindObjectOfType<Tamvire::Game::Views::MainHomeNavBar>(false);
    ASSERT_NE(bar, nullptr) << "the home navigation bar";
    engine::GameObject* button = bar->gameObject().Find("MatchesButton");
    ASSERT_NE(button, nullptr);
    ASSERT_FALSE(bar->matchesBlocker->IsLocked());
    Click(*button);
    ASSERT_TRUE(Run([&] { return Shown() == NavigationPageTypes::Matches; }, 120)) << "the matches page";
    WaitForRooms();
  }

  // The room list, and then the page's other answers (its match history asks
  // with the preloader up, which takes a press on a card until it is in).
  void WaitForRooms() {
    ASSERT_TRUE(Run([&] { return page->RoomCards().size() == 10; }, 600)) << "the room list";
    WaitForPreloaderGone();
    RunSeconds(0.5);
  }
  void WaitForPreloaderGone() {
    Settle();
    ASSERT_TRUE(Run([] { return !Tamvire::Game::Popups::PopupsManager::Instance()->PreloaderShowing(); }, 600));
  }

  // Opens the rooms, taps the solo tab and then the card of `roomNumber`;
  // true once the solo match's preparation shows.
  bool PlaySoloRoom(int roomNumber) {
    OpenMatches();
    Click(page->_rooms.soloTab->gameObject());
    RunSeconds(0.5);
    for (Tamvire::Game::Views::Renderers::RoomRenderer* room : page->RoomCards()) {
      if (room->Data().RoomNumber != roomNumber) continue;
      Click(room->gameObject());
      return Run([&] { return Shown() == NavigationPageTypes::MatchPrepare; }, 600);
    }
    return false;
  }

  // Opens `type` the way the client's --open does and waits for its answer;
  // settled once it shows.
  void OpenPage(NavigationPageTypes type) {
    bool answered = false;
    std::string error = "not answered";
    client.Peer().ClearRequests();
    Tamvire::Game::OpenScreenRegistry::Open(Tamvire::Game::ScreenName::Page(type), [&](const std::string& e) {
      answered = true;
      error = e;
    });
    ASSERT_TRUE(RunWithin([&] { return answered; }));
    ASSERT_EQ(error, "");
    ASSERT_EQ(Shown(), type);
    Settle();
  }

  static engine::Rect ScreenRect(const engine::GameObject& object) {
    return engine::RectTransformUtility::GetScreenRect(*engine::RectTransform::Of(&object));
  }

  NavigationPageTypes Shown() const {
    return Tamvire::Game::Navigation::PageNavigatorManager::Instance()->SelectedPage();
  }

  void Click(const engine::GameObject& object) {
    const engine::Vector2 centre = ScreenRect(object).center();
    engine::Input::FeedPointerDown(centre);
    engine::Input::FeedPointerUp(centre);
    client.Driver().Step(2);
    SyncClock();
  }

  std::string Text(engine::Label* label) const { return label ? label->text() : std::string("<none>"); }

  Tamvire::Game::Popups::IPopup* Front() const {
    auto* popups = Tamvire::Game::Popups::PopupsManager::Instance();
    return popups ? popups->GetCurrentPopup() : nullptr;
  }

  hockey_test::ShellHarness client;
  PvpRoomPage* page = nullptr;
};

}  // namespace matches_test
