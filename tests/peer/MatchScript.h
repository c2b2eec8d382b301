#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "tests/peer/FlowScript.h"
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
class MatchScript : public FlowScript {
 public:
  MatchScript(HubPeer& hub, std::shared_ptr<const PeerClock> clock, std::filesystem::path fixtureFolder,
              std::filesystem::path overlayFolder);

  // The script's answer for a path while a match runs, if it has one.
  std::optional<ScriptedAnswer> Answer(const std::string& path);

 private:
  void Step();

  std::int64_t endAt_ = 0;
  // The last match after its end (State Finished), answered by
  // "Matches/GetCurrentMatch" until the next match is prepared.
  std::string finished_;
  ClockWatcher watcher_;
};

}  // namespace peer
