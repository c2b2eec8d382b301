#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/TestDriver.h"
#include "engine/platform/DeviceFacts.h"
#include "shell/controllers/IGameRoot.h"
#include "shell/root/GameComposition.h"
#include "tests/peer/PeerServer.h"

namespace hockey_test {

// Waits for the REST client's results: they reach the engine's main-thread
// queue from request threads, and a headless frame does not wait for them.
class NetworkResults {
 public:
  NetworkResults();
  ~NetworkResults();
  NetworkResults(const NetworkResults&) = delete;
  NetworkResults& operator=(const NetworkResults&) = delete;

  std::size_t Posted() const;
  // Results whose callbacks have run on the main thread.
  std::size_t Dispatched() const;
  // Blocks until more than `seen` results were posted, or the wait ends.
  bool WaitForMoreThan(std::size_t seen, std::chrono::milliseconds wait) const;

 private:
  // The counts and their signal, owned together with the poster and every
  // queued result: a request thread may still be inside the poster (it
  // copies it before calling it) when the harness ends.
  struct State {
    std::mutex mutex;
    std::condition_variable posted;
    std::size_t count = 0;
    std::size_t dispatched = 0;
  };
  std::shared_ptr<State> state_;
};

struct HarnessOptions {
  // The registry and hand-off under test; the application's composition in screen tests.
  std::shared_ptr<Tamvire::Game::IGameComposition> composition;
  // A folder of tests/peer/scenarios whose answers come before the fixtures.
  std::string scenario;
  // Device facts the sign-in sends; a stable default without an identifier.
  std::optional<engine::DeviceFacts> facts;
  // Settings stored before start-up (integers), as a previous run left them.
  std::vector<std::pair<std::string, int>> storedInts;
  std::vector<std::pair<std::string, std::string>> storedStrings;
};

// A headless client against the stand-in server: a fresh data folder, the
// fixtures of tests/peer/fixtures (and a scenario), the shell's scenes and
// the given composition, driven by the engine's test driver. Start() loads
// the first scene; StepUntilScene("Main") runs the start-up through sign-in.
// Screen tests then click through the pointer event system, read texts and
// enabled states, and check the requests the server recorded.
class ShellHarness {
 public:
  static constexpr double kFrame = 1.0 / 45.0;
  // How long a real-time wait (a hub push, a request reaching the server, the
  // replies settling) goes on before it fails. A wait ends as soon as what it
  // waits for holds, so the bound only matters on a machine under heavy load
  // (the sanitizer trees' suites run many clients at once).
  static constexpr std::chrono::seconds kRealTimeBound{30};

  explicit ShellHarness(HarnessOptions options);
  ~ShellHarness();
  ShellHarness(const ShellHarness&) = delete;
  ShellHarness& operator=(const ShellHarness&) = delete;

  // Starts the server and points the request facade at it.
  bool StartServer();
  // StartServer(), then loads the first scene.
  bool Start();
  // Runs frames until `done` holds, at most `maxFrames` of them counted. A
  // frame that begins while a request is under way (on its way to the server,
  // read by it, or its result queued) does not count: the budget is for the
  // client's own steps, and a slow reply is waited for, bounded by
  // kInFlightBound of real time from the call; past that, with the budget
  // spent and requests still pending, the wait fails naming them. A frame
  // after which nothing waits in the main-thread queue first waits a little
  // for a network result (longer while a request is under way), so simulated
  // time does not race far ahead of the network.
  bool StepUntil(const std::function<bool()>& done, int maxFrames = 3000, double delta = kFrame);
  // Runs exactly `frames` frames, for a test that lets that much of the
  // client's time pass; each waits for the network as StepUntil's do.
  void StepFrames(int frames, double delta = kFrame);
  bool StepUntilScene(std::string_view scene, int maxFrames = 3000);
  // Runs frames until `done`, for at most `timeout` of real time (no frame
  // budget): for what the server pushes over the hub, which no awaited reply
  // paces. `eachFrame` runs after every frame.
  bool StepUntilWithin(const std::function<bool()>& done,
                       std::chrono::milliseconds timeout = kRealTimeBound,
                       const std::function<void()>& eachFrame = {});
  // Runs frames until the stand-in server has recorded `count` requests to
  // `path`, for at most `timeout` of real time (no frame budget: on a loaded
  // machine a request can take many quick frames to reach the server).
  // `eachFrame` runs after every frame.
  bool StepUntilRequested(std::string_view path, std::size_t count = 1,
                          std::chrono::milliseconds timeout = kRealTimeBound,
                          const std::function<void()>& eachFrame = {});
  // Start(), then sign-in until "Main" is active.
  bool StartSignedIn();
  // True once every request the stand-in server has recorded has had its
  // result handed to the main thread.
  bool Answered() const;
  // Blocks, in real time and without running frames, until Answered() holds
  // or `wait` has passed; true when every reply is in. For tests that step
  // simulated time themselves and must not run ahead of a slow network.
  bool AwaitAnswers(std::chrono::milliseconds wait = kRealTimeBound) const;

  // Requests the stand-in server has read whose results have not run on the
  // main thread yet (counted over every request since the start).
  std::size_t RequestsInFlight() const;
  // Requests given to the request threads and not ended there: waiting for
  // a thread, sending or waiting on a reply (whether or not the server has
  // read them yet), or between attempts.
  std::size_t RequestsInTransfer() const;
  // A request is under way or a record waits for the main thread.
  bool Busy() const;
  // Actions read off the network and queued for the main thread but not run
  // yet: hub records the connection has read, request results.
  std::size_t RecordsQueued() const;
  // Runs frames until no request is in flight and nothing waits in the
  // main-thread queue, and no new request reaches the server for a moment;
  // fails, naming the requests still pending, when that takes longer than
  // `timeout` of real time. `eachFrame` runs after every frame (a test that
  // moves the server's clock along with the client's). Screen tests wait for
  // the replies they check with this, never with a count of frames.
  ::testing::AssertionResult RunUntilSettled(std::chrono::milliseconds timeout = kRealTimeBound,
                                             const std::function<void()>& eachFrame = {}, double delta = kFrame);
  // The newest requests in flight, "METHOD /path" each.
  std::vector<std::string> PendingPaths() const;
  // What is under way, for a failure message: the requests in flight by
  // path, the ones not read by the server yet, the queued records.
  std::string PendingSummary() const;

  // How long a frame-budgeted wait goes on past its budget while requests
  // are under way.
  static constexpr std::chrono::seconds kInFlightBound{60};

  engine::TestDriver& Driver() { return *driver_; }
  peer::PeerServer& Peer() { return *peer_; }
  const std::filesystem::path& DataFolder() const { return dataFolder_; }
  Tamvire::Game::Controllers::IGameRoot* Root() const;
  std::string ActiveScene() const;
  // Every log line written so far, one text each.
  std::vector<std::string> LogLines();

 private:
  // One frame, then, with nothing queued for the main thread, a short wait
  // for a network result: up to a frame's worth of real time while a request
  // is under way, so the client's time runs no faster than the network.
  void StepPaced(double delta, const std::function<bool()>& done = {});

  HarnessOptions options_;
  std::filesystem::path dataFolder_;
  std::unique_ptr<engine::TestDriver> driver_;
  std::unique_ptr<NetworkResults> results_;
  std::unique_ptr<peer::PeerServer> peer_;
};

// The source tree's tests/peer folder.
std::filesystem::path PeerFolder();

}  // namespace hockey_test
