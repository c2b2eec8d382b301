#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "tests/peer/HubPeer.h"
#include "tests/peer/PeerClock.h"

namespace peer {

struct ScriptedAnswer;

// Calls `step` every few milliseconds on a thread of its own until it is
// destroyed. A flow declares it last, so the thread stops before the state
// it reads goes.
class ClockWatcher {
 public:
  explicit ClockWatcher(std::function<void()> step);
  ~ClockWatcher();
  ClockWatcher(const ClockWatcher&) = delete;
  ClockWatcher& operator=(const ClockWatcher&) = delete;

 private:
  std::atomic<bool> stopping_{false};
  std::thread thread_;
};

// What the stand-in's live flows (a match, a cup) share: the fixtures they
// read (overlay first), the preparation that a successful start route begins
// with its push, the phase and record they serve, and the temporary tactic
// and replacement answered while the preparation lasts. Each flow keeps its
// own steps after the preparation and its own answers. Thread-safe.
class FlowScript {
 public:
  // The words of one flow.
  struct Names {
    // The routes' area, and the folder of its pushes: <area>/Pushes/.
    std::string area;
    // The routes whose success prepares a flow.
    std::vector<std::string> starts;
    // The hub target pushed at the preparation.
    std::string preparing;
    // How the log names the script and what it plays.
    std::string script;
    std::string played;
  };

  FlowScript(const FlowScript&) = delete;
  FlowScript& operator=(const FlowScript&) = delete;

  // Told after each answer a route got from anything but a test's script.
  void Answered(const std::string& path, int status);
  // Forgets the running flow (nothing more is pushed for it).
  void Stop();
  // Whether a flow is in preparation or running.
  bool Running() const;

 protected:
  enum class Phase { None, Preparing, InProgress };

  // `prepared` runs under the lock when a preparation begins, for the
  // flow's own state.
  FlowScript(HubPeer& hub, std::shared_ptr<const PeerClock> clock, std::filesystem::path fixtureFolder,
             std::filesystem::path overlayFolder, Names names, std::function<void()> prepared);
  ~FlowScript() = default;

  // "Area/Name" of a request path.
  static std::string Route(const std::string& path);
  std::optional<std::string> Fixture(const std::string& route) const;
  // The arguments of a push: <area>/Pushes/<name>.json.
  std::optional<std::string> Push(const std::string& name) const;
  // With the lock held, in preparation: the answer of the temporary tactic
  // or replacement, whose fixture stamped at the preparation's moment
  // becomes the record; none for other routes or without a fixture.
  std::optional<ScriptedAnswer> AnswerTemporary(const std::string& path);

  HubPeer& hub_;
  std::shared_ptr<const PeerClock> clock_;
  mutable std::mutex mutex_;
  Phase phase_ = Phase::None;
  std::int64_t preparedAt_ = 0;
  std::int64_t startAt_ = 0;
  // The record of the current phase, as served.
  std::string record_;

 private:
  std::filesystem::path fixtureFolder_;
  std::filesystem::path overlayFolder_;
  Names names_;
  std::function<void()> prepared_;
};

}  // namespace peer
