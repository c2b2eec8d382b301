#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "tests/peer/HubPeer.h"
#include "tests/peer/PeerClock.h"

namespace peer {

struct ScriptedAnswer;

// The stand-in's match flow. A successful "Matches/FindMatch",
// "Matches/PlaySingleMatch" or "Matches/PlaySingleMatchQueued" starts a match:
// the hub pushes "BeginMatchPreparingMessage" at once, "BeginMatchMessage" when
// the server clock reaches the prepared match's StartTime, and
// "CompleteMatchMessage" at its end (EndBullits for a shootout, else
// EndBattleTime). The arguments come from Matches/Pushes/<Target>.json
// (overlay first),
// their stamps read at the moment each is due, so a clock that jumps ahead
// still gets a consistent match. While a match runs, "Matches/GetCurrentMatch"
// answers it, "Matches/ReadyToBattle" marks the viewer ready, and
// "Matches/SetTempTactic" and "Matches/TempReplacement" answer their fixtures
// stamped at the preparation's moment, which then become the prepared match.
// After the end "Matches/GetCurrentMatch" answers the match as finished
// (State 2) until the next match is prepared.
// A route the test scripted itself keeps its script. Thread-safe; a
// background thread watches the clock.
class MatchScript {
 public:
  MatchScript(HubPeer& hub, std::shared_ptr<const PeerClock> clock, std::filesystem::path fixtureFolder,
              std::filesystem::path overlayFolder);
  ~MatchScript();
  MatchScript(const MatchScript&) = delete;
  MatchScript& operator=(const MatchScript&) = delete;

  // The script's answer for a path while a match runs, if it has one.
  std::optional<ScriptedAnswer> Answer(const std::string& path);
  // Told after each answer a route got from anything but a test's script.
  void Answered(const std::string& path, int status);
  // Forgets the running match (nothing more is pushed for it).
  void Stop();
  // Whether a match is in preparation or running.
  bool Running() const;

 private:
  enum class Phase { None, Preparing, InProgress };
  void Watch();
  void Step();
  std::optional<std::string> HubArguments(const std::string& target) const;
  std::optional<std::string> Fixture(const std::string& route) const;

  HubPeer& hub_;
  std::shared_ptr<const PeerClock> clock_;
  std::filesystem::path fixtureFolder_;
  std::filesystem::path overlayFolder_;
  mutable std::mutex mutex_;
  Phase phase_ = Phase::None;
  std::int64_t preparedAt_ = 0;
  std::int64_t startAt_ = 0;
  std::int64_t endAt_ = 0;
  // The match record of the current phase, as served.
  std::string record_;
  // The last match after its end (State Finished), answered by
  // "Matches/GetCurrentMatch" until the next match is prepared.
  std::string finished_;
  std::atomic<bool> stopping_{false};
  std::thread watcher_;
};

}  // namespace peer
