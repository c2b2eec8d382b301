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
class CupScript {
 public:
  CupScript(HubPeer& hub, std::shared_ptr<const PeerClock> clock, std::filesystem::path fixtureFolder,
            std::filesystem::path overlayFolder);
  ~CupScript();
  CupScript(const CupScript&) = delete;
  CupScript& operator=(const CupScript&) = delete;

  // The script's answer for a path (and the request's body), if it has one.
  std::optional<ScriptedAnswer> Answer(const std::string& path, const std::string& body);
  // Told after each answer a route got from anything but a test's script.
  void Answered(const std::string& path, int status);
  // Forgets the running cup (nothing more is pushed for it).
  void Stop();
  // Whether a cup is in preparation or running.
  bool Running() const;

 private:
  enum class Phase { None, Preparing, InProgress };
  void Watch();
  void Step();
  std::optional<std::string> Push(const std::string& name) const;
  std::optional<std::string> Fixture(const std::string& route) const;

  HubPeer& hub_;
  std::shared_ptr<const PeerClock> clock_;
  std::filesystem::path fixtureFolder_;
  std::filesystem::path overlayFolder_;
  mutable std::mutex mutex_;
  Phase phase_ = Phase::None;
  std::int64_t preparedAt_ = 0;
  std::int64_t startAt_ = 0;
  // The next push's moment, and how many step ends were pushed.
  std::int64_t dueAt_ = 0;
  int stepEnds_ = 0;
  // The cup record of the current phase, as served.
  std::string record_;
  std::atomic<bool> stopping_{false};
  std::thread watcher_;
};

}  // namespace peer
