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

// The stand-in's live cup flow, beside the match flow (MatchScript). A
// successful "Tournaments/FindTournament", "Tournaments/PlaySingleTournament"
// or "Tournaments/PlaySingleTournamentQueued" prepares a cup: the hub pushes
// "BeginTournamentPreparingMessage" at once, "BeginTournamentMessage" when the
// server clock reaches the prepared cup's StartTime, then
// "FinishTournamentRoundMessage" at the end of each step (the pushed record's
// EndStepTime) and "CompleteTournamentMessage" after the last. The arguments
// come from Tournaments/Pushes/ (overlay first): the begin and completion under
// their target's name, the step ends as FinishTournamentRoundMessage.1.json,
// .2.json, ... in order; every record after the preparation is stamped at the
// moment play began, so the steps keep their spacing. While a cup runs,
// "Tournaments/GetCurrentTournament" answers it, "Tournaments/ReadyToBattle"
// marks the signed-in club ready, and "Tournaments/SetTempTactic" and
// "Tournaments/TempReplacement" answer their fixtures stamped at the
// preparation's moment, which then become the prepared cup.
// "Tournaments/GetTournamentHistoryDetails" answers
// Tournaments/GetTournamentHistoryDetails/<id>.json for the id in its body.
// A route the test scripted itself keeps its script. Thread-safe; a
// background thread watches the clock.
class CupScript : public FlowScript {
 public:
  CupScript(HubPeer& hub, std::shared_ptr<const PeerClock> clock, std::filesystem::path fixtureFolder,
            std::filesystem::path overlayFolder);

  // The script's answer for a path (and the request's body), if it has one.
  std::optional<ScriptedAnswer> Answer(const std::string& path, const std::string& body);

 private:
  void Step();

  // The next push's moment, and how many step ends were pushed.
  std::int64_t dueAt_ = 0;
  int stepEnds_ = 0;
  ClockWatcher watcher_;
};

}  // namespace peer
