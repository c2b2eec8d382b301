#include "tests/harness/ShellHarness.h"

#include <algorithm>
#include <unistd.h>

#include "engine/core/MainThreadQueue.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Device.h"
#include "engine/platform/PlatformPaths.h"
#include "engine/platform/PlatformServices.h"
#include "engine/platform/Reachability.h"
#include "engine/platform/SettingsStore.h"
#include "engine/ui/UiSystem.h"
#include "net/realtime/hub/WSChat.h"
#include "net/rest/facade/KVServerRequests.h"
#include "shell/network/GSManager.h"
#include "shell/root/GameRoot.h"
#include "shell/scenes/ShellScenes.h"
#include "shell/session/GameData.h"
#include "shell/signin/GSAuthorizationBehavior.h"
#include "toolkit/events/EventsManager.h"
#include "toolkit/locale/LocaleManager.h"
#include "toolkit/timer/GameTimer.h"
#include "toolkit/widgets/ShellFacts.h"

#ifndef HOCKEY_PEER_FOLDER
#error "HOCKEY_PEER_FOLDER must name the source tree's tests/peer folder"
#endif

namespace hockey_test {

namespace {

// How long an idle frame waits for a result: longer while the server has read
// a request whose result has not come back, briefly otherwise (the request
// may not have reached the server yet).
constexpr std::chrono::milliseconds kAwaitedWait{20};
constexpr std::chrono::milliseconds kIdleWait{1};
// How long no new request may reach the server before the client counts as settled.
constexpr std::chrono::milliseconds kSettleWait{30};

engine::DeviceFacts TestFacts() {
  engine::DeviceFacts facts;
  facts.version = "1.2.3";
  facts.operatingSystem = "Linux 6.1 test";
  facts.deviceName = "bench";
  facts.deviceModel = "Test Model";
  facts.deviceUniqueIdentifier = "n/a";
  return facts;
}

// The process-wide state of the client back to a first start.
void ResetClientState() {
  using namespace Tamvire::Game;
  GameRoot::SetGameStarted(false);
  GameRoot::AccountSelector = 1;
  GSManager::VerboseLog = false;
  GSAuthorizationBehavior::RestoreLoginType(SocialAccountTypeEnum::RestoreNone);
  GSAuthorizationBehavior::AuthToken.clear();
  GSAuthorizationBehavior::PrefsServerPrefix.clear();
  GameData::ResetForTests();
  GameTimer::ResetForTests();
  ZRTools::EventsSystem::EventsManager::Instance().Clear();
  WSChat::Host(nullptr);
  WSChat::ResetForTests();
  Tamvire::Game::UI::ShellFacts::Reset();
  ZRTools::Localization::LocaleManager::Instance(nullptr);
  ZRTools::Localization::LocaleManager::ResetLocaleConfiguration();
  engine::PlatformServices::Reset();
}

}  // namespace

std::filesystem::path PeerFolder() { return HOCKEY_PEER_FOLDER; }

NetworkResults::NetworkResults() : state_(std::make_shared<State>()) {
  ::Network::BaseWebRequests::SetMainThreadPoster([state = state_](std::function<void()> action) {
    // Counted once the callback has run, so a result waiting in the queue is still in flight.
    engine::MainThreadQueue::Post([state, action = std::move(action)] {
      action();
      std::lock_guard lock(state->mutex);
      ++state->dispatched;
    });
    // Signalled under the lock: a waiter that sees the count may end the test.
    std::lock_guard lock(state->mutex);
    ++state->count;
    state->posted.notify_all();
  });
}

NetworkResults::~NetworkResults() { ::Network::BaseWebRequests::SetMainThreadPoster(nullptr); }

std::size_t NetworkResults::Posted() const {
  std::lock_guard lock(state_->mutex);
  return state_->count;
}

std::size_t NetworkResults::Dispatched() const {
  std::lock_guard lock(state_->mutex);
  return state_->dispatched;
}

bool NetworkResults::WaitForMoreThan(std::size_t seen, std::chrono::milliseconds wait) const {
  std::unique_lock lock(state_->mutex);
  return state_->posted.wait_for(lock, wait, [&] { return state_->count > seen; });
}

ShellHarness::ShellHarness(HarnessOptions options) : options_(std::move(options)) {
  static int serial = 0;
  dataFolder_ = std::filesystem::temp_directory_path() /
                ("hockey-harness-" + std::to_string(::getpid()) + "-" + std::to_string(++serial));
  std::filesystem::remove_all(dataFolder_);
  std::filesystem::create_directories(dataFolder_);
  engine::PlatformPaths::Root(dataFolder_);
  engine::SettingsStore::ResetInstance();
  for (const auto& [key, value] : options_.storedInts) engine::SettingsStore::Instance().SetInt(key, value);
  for (const auto& [key, value] : options_.storedStrings)
    engine::SettingsStore::Instance().SetString(key, value);
  engine::SettingsStore::Instance().Save();

  driver_ = std::make_unique<engine::TestDriver>();
  // Input, tweens and layout run as in the client.
  engine::UiSystem::Install();
  ResetClientState();
  engine::Device::Facts(options_.facts.value_or(TestFacts()));
  engine::Reachability::SetSource([] { return engine::NetworkReachability::ReachableViaLocalAreaNetwork; });
  engine::Reachability::Invalidate();
  // One attempt per request: the manager's own retries are what tests count.
  Assets::Scripts::Network::KVServerRequests::RetryWaitsForTests({});
  // No gzip until a sign-in's configuration turns it on.
  Assets::Scripts::Network::KVServerRequests::Instance().ClientPool().UseGZip(false);
  results_ = std::make_unique<NetworkResults>();

  peer::PeerOptions peerOptions;
  peerOptions.fixtureFolder = PeerFolder() / "fixtures";
  if (!options_.scenario.empty()) peerOptions.overlayFolder = PeerFolder() / "scenarios" / options_.scenario;
  peer_ = std::make_unique<peer::PeerServer>(peerOptions);
  Tamvire::Game::GameComposition::Install(options_.composition);
  Tamvire::Game::ShellScenes::Register();
}

ShellHarness::~ShellHarness() {
  // Requests still under way end on their request threads first: one that
  // outlived the test would decode its reply while the process exits.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (results_->Posted() < peer_->Requests().size() && std::chrono::steady_clock::now() < deadline) {
    results_->WaitForMoreThan(results_->Posted(), kAwaitedWait);
  }
  peer_->Stop();
  driver_.reset();
  results_.reset();
  engine::MainThreadQueue::Clear();
  Tamvire::Game::GameComposition::Install(nullptr);
  ResetClientState();
  engine::Reachability::SetSource(nullptr);
  engine::Device::ResetFacts();
  engine::SettingsStore::ResetInstance();
  engine::PlatformPaths::Root(std::nullopt);
  std::error_code ignored;
  std::filesystem::remove_all(dataFolder_, ignored);
}

bool ShellHarness::StartServer() {
  return peer_->Start() && Assets::Scripts::Network::KVServerRequests::ConfigureHost(peer_->BaseUrl());
}

bool ShellHarness::Start() {
  return StartServer() && engine::SceneManager::LoadScene(Tamvire::Game::ShellScenes::StartSceneIndex);
}

void ShellHarness::StepPaced(double delta, const std::function<bool()>& done) {
  const std::size_t seen = results_->Posted();
  // Read before the frame: a request the frame starts is seen by the next one.
  const bool underWay = RequestsInTransfer() != 0;
  driver_->Step(1, delta);
  if ((done && done()) || engine::MainThreadQueue::PendingCount() != 0) return;
  // Counted over every request since the start, so a test that cleared the
  // recorded list still waits for the replies under way.
  const bool awaited = underWay || RequestsInTransfer() != 0 || peer_->RecordedCount() > results_->Posted();
  results_->WaitForMoreThan(seen, awaited ? kAwaitedWait : kIdleWait);
}

bool ShellHarness::StepUntil(const std::function<bool()>& done, int maxFrames, double delta) {
  const auto deadline = std::chrono::steady_clock::now() + kInFlightBound;
  int counted = 0;
  while (!done()) {
    const bool busy = Busy();
    if (counted >= maxFrames) {
      if (!busy) return false;
      if (std::chrono::steady_clock::now() >= deadline) {
        ADD_FAILURE() << "a wait of " << maxFrames << " frames ran " << kInFlightBound.count()
                      << " s of real time past them with " << PendingSummary();
        return false;
      }
    }
    StepPaced(delta, done);
    if (!busy) ++counted;
  }
  return true;
}

void ShellHarness::StepFrames(int frames, double delta) {
  for (int frame = 0; frame < frames; ++frame) StepPaced(delta);
}

bool ShellHarness::StepUntilWithin(const std::function<bool()>& done, std::chrono::milliseconds timeout,
                                   const std::function<void()>& eachFrame) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  while (!done()) {
    if (std::chrono::steady_clock::now() >= deadline) return false;
    StepPaced(kFrame, eachFrame ? std::function<bool()>([&] {
      eachFrame();
      return done();
    }) : done);
  }
  return true;
}

bool ShellHarness::StepUntilRequested(std::string_view path, std::size_t count, std::chrono::milliseconds timeout,
                                      const std::function<void()>& eachFrame) {
  const std::string wanted(path);
  return StepUntilWithin([&] { return peer_->Requests(wanted).size() >= count; }, timeout, eachFrame);
}

bool ShellHarness::StepUntilScene(std::string_view scene, int maxFrames) {
  return StepUntil([&] { return ActiveScene() == scene; }, maxFrames);
}

bool ShellHarness::StartSignedIn() {
  return Start() && StepUntilScene(Tamvire::Game::GameRoot::MainSceneName);
}

bool ShellHarness::Answered() const { return results_->Posted() >= peer_->RecordedCount(); }

bool ShellHarness::AwaitAnswers(std::chrono::milliseconds wait) const {
  const auto deadline = std::chrono::steady_clock::now() + wait;
  while (!Answered()) {
    const auto now = std::chrono::steady_clock::now();
    if (now >= deadline) return false;
    results_->WaitForMoreThan(results_->Posted(),
                              std::min(kAwaitedWait, std::chrono::duration_cast<std::chrono::milliseconds>(deadline - now)));
  }
  return true;
}

std::size_t ShellHarness::RequestsInFlight() const {
  const std::size_t recorded = peer_->RecordedCount();
  const std::size_t dispatched = results_->Dispatched();
  return recorded > dispatched ? recorded - dispatched : 0;
}

std::size_t ShellHarness::RequestsInTransfer() const {
  // Counted from the hand-over to a request thread, not from the client it
  // takes there: on a loaded machine a request can wait for its thread
  // longer than any pause the waits allow for.
  return Assets::Scripts::Network::KVServerRequests::Instance().RequestsUnderWay();
}

bool ShellHarness::Busy() const { return RequestsInTransfer() != 0 || RequestsInFlight() != 0 || RecordsQueued() != 0; }

std::size_t ShellHarness::RecordsQueued() const { return engine::MainThreadQueue::PendingCount(); }

std::vector<std::string> ShellHarness::PendingPaths() const {
  // Results carry no path: the newest requests stand for the ones still out,
  // which is exact while replies come back in the order they were asked.
  const std::vector<peer::RecordedRequest> recorded = peer_->Requests();
  const std::size_t pending = std::min(RequestsInFlight(), recorded.size());
  std::vector<std::string> paths;
  for (std::size_t i = recorded.size() - pending; i < recorded.size(); ++i) {
    paths.push_back(recorded[i].method + " " + recorded[i].path);
  }
  return paths;
}

std::string ShellHarness::PendingSummary() const {
  std::string pending;
  for (const std::string& path : PendingPaths()) pending += (pending.empty() ? "" : ", ") + path;
  return std::to_string(RequestsInFlight()) + " request(s) in flight [" + pending + "], " +
         std::to_string(RequestsInTransfer()) + " request(s) on a request thread, " + std::to_string(RecordsQueued()) +
         " record(s) queued for the main thread";
}

::testing::AssertionResult ShellHarness::RunUntilSettled(std::chrono::milliseconds timeout,
                                                         const std::function<void()>& eachFrame, double delta) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  while (std::chrono::steady_clock::now() < deadline) {
    if (!Busy()) {
      // A request a click has just started may not have reached the server
      // yet: settled only when none arrives for a moment.
      const std::size_t listed = peer_->Requests().size();
      if (!peer_->WaitForRequests(listed + 1, kSettleWait) && !Busy()) return ::testing::AssertionSuccess();
    }
    const std::size_t seen = results_->Posted();
    driver_->Step(1, delta);
    if (eachFrame) eachFrame();
    if (engine::MainThreadQueue::PendingCount() == 0 && (RequestsInFlight() != 0 || RequestsInTransfer() != 0)) {
      results_->WaitForMoreThan(seen, kAwaitedWait);
    }
  }
  return ::testing::AssertionFailure() << "still pending after " << timeout.count() << " ms: " << PendingSummary();
}

Tamvire::Game::Controllers::IGameRoot* ShellHarness::Root() const {
  return Tamvire::Game::GameRoot::Instance();
}

std::string ShellHarness::ActiveScene() const { return engine::SceneManager::GetActiveScene().name(); }

std::vector<std::string> ShellHarness::LogLines() {
  std::vector<std::string> lines;
  for (const engine::LogMessage& message : driver_->Logs()) lines.push_back(message.text);
  return lines;
}

}  // namespace hockey_test
