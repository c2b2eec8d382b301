#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "tests/peer/FlowScript.h"
#include "tests/peer/HubPeer.h"
#include "tests/peer/PeerClock.h"

namespace peer {

// What one pushed match mode answers to and pushes: the 3x3 match by default.
struct PushedMatchMode {
  std::string route = "Season/AttackTeam";
  std::string folder = "Season";
  std::string begin = "Begin3X3MatchMessage";
  std::string complete = "Complete3X3MatchMessage";
  std::string name = "3x3";
};

// The stand-in's 3x3 match: a successful "Season/AttackTeam" pushes
// "Begin3X3MatchMessage" at once and "Complete3X3MatchMessage" when the
// server clock reaches the match's end (EndBullits for a shootout, else
// EndBattleTime). The arguments come from Season/Pushes/<Target>.json
// (overlay first), stamped at the attack's moment. Thread-safe; a background
// thread watches the clock. The same script plays the league call match
// with LeagueCall(): "League/AttackTeamOnCall" pushes League/Pushes/
// BeginCallMatchMessage.json and CompleteCallMatchMessage.json.
class Season3X3Script {
 public:
  using Mode = PushedMatchMode;
  static Mode LeagueCall() {
    return {"League/AttackTeamOnCall", "League", "BeginCallMatchMessage", "CompleteCallMatchMessage", "league call"};
  }

  Season3X3Script(HubPeer& hub, std::shared_ptr<const PeerClock> clock, std::filesystem::path fixtureFolder,
                  std::filesystem::path overlayFolder, Mode mode = PushedMatchMode());
  Season3X3Script(const Season3X3Script&) = delete;
  Season3X3Script& operator=(const Season3X3Script&) = delete;

  // Told after each answer a route got from anything but a test's script.
  void Answered(const std::string& path, int status);
  bool Running() const;

 private:
  void Step();
  std::optional<std::string> Arguments(const std::string& target) const;

  Mode mode_;
  HubPeer& hub_;
  std::shared_ptr<const PeerClock> clock_;
  std::filesystem::path fixtureFolder_;
  std::filesystem::path overlayFolder_;
  mutable std::mutex mutex_;
  bool running_ = false;
  std::int64_t attackedAt_ = 0;
  std::int64_t endAt_ = 0;
  ClockWatcher watcher_;
};

}  // namespace peer
