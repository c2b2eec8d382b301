/*
 * Plays a match against the peer's clock: Answer serves the client's match routes from the current
 * record, while Step, called by the watcher, pushes the next message once its time has come. Step
 * moves the phase from Preparing to InProgress and then to None, and each move replaces the JSON
 * that Answer serves. Both take mutex_ for this shared state, but Step lets go of it while it
 * pushes.
 */
#include "tests/peer/MatchScript.h"

#include <boost/json.hpp>

#include <utility>

#include "engine/log/Log.h"
#include "tests/peer/FlowJson.h"
#include "tests/peer/PeerServer.h"

namespace peer {

namespace json = boost::json;
using flow::FirstArgument;
using flow::Stamp;

// The callback reaches the base before finished_ is built, so it must not run during construction.
// watcher_ is the last member, so it is built after the state Step uses and destroyed before it.
MatchScript::MatchScript(HubPeer& hub, std::shared_ptr<const PeerClock> clock, std::filesystem::path fixtureFolder,
                         std::filesystem::path overlayFolder)
    : FlowScript(hub, std::move(clock), std::move(fixtureFolder), std::move(overlayFolder),
                 {"Matches",
                  {"Matches/FindMatch", "Matches/PlaySingleMatch", "Matches/PlaySingleMatchQueued"},
                  "BeginMatchPreparingMessage",
                  "Match script",
                  "match"},
                 [this] { finished_.clear(); }),
      watcher_([this] { Step(); }) {}

// An empty result means the script has no answer for the route.
std::optional<ScriptedAnswer> MatchScript::Answer(const std::string& route) {
  const std::string path = Route(route);
  std::lock_guard lock(mutex_);
  if (phase_ == Phase::None) {
    if (path == "Matches/GetCurrentMatch" && !finished_.empty()) return ScriptedAnswer::Json(200, finished_);
    return std::nullopt;
  }
  if (path == "Matches/GetCurrentMatch") return ScriptedAnswer::Json(200, record_);
  if (phase_ != Phase::Preparing) return std::nullopt;
  if (path == "Matches/ReadyToBattle") {
    json::value parsed = json::parse(record_);
    // Marks the first player as the viewer; without one the record stays as it is and the answer
    // is still 200.
    if (auto* players = parsed.as_object().if_contains("Players"); players && players->is_array()) {
      if (!players->as_array().empty() && players->as_array()[0].is_object()) {
        players->as_array()[0].as_object()["IsReady"] = true;
      }
    }
    record_ = json::serialize(parsed);
    return ScriptedAnswer::Json(200, "null");
  }
  return AnswerTemporary(path);
}

void MatchScript::Step() {
  std::string target;
  std::int64_t due = 0;
  {
    std::lock_guard lock(mutex_);
    if (phase_ == Phase::Preparing) {
      target = "BeginMatchMessage";
      due = startAt_;
    } else if (phase_ == Phase::InProgress) {
      target = "CompleteMatchMessage";
      due = endAt_;
    } else {
      return;
    }
  }
  if (clock_->Now() < due) return;
  const std::optional<std::string> arguments = Push(target);
  if (!arguments) {
    engine::Log::Warning("Match script: no Matches/Pushes/{}.json; the match ends here", target);
    Stop();
    return;
  }
  // Stamped with the due time, not the current one: if the start is due at 1000 and the clock
  // jumps to 5000, the match still begins at 1000 and its end is reckoned from there.
  const std::string stamped = PeerClock::Stamp(*arguments, due);
  // A push without a connected session is tried again on the next step.
  if (target == "BeginMatchMessage") {
    json::value parsed = json::parse(stamped);
    json::object* record = FirstArgument(parsed);
    if (!record) {
      Stop();
      return;
    }
    // A missing or non-boolean IsBullites counts as no shootout; the checks come first because at
    // and as_bool would throw.
    const bool shootout = record->if_contains("IsBullites") && record->at("IsBullites").is_bool() &&
                          record->at("IsBullites").as_bool();
    if (!hub_.Push(target, stamped)) return;
    std::lock_guard lock(mutex_);
    phase_ = Phase::InProgress;
    endAt_ = shootout ? Stamp(*record, "EndBullits") : Stamp(*record, "EndBattleTime");
    record_ = json::serialize(*record);
  } else {
    if (!hub_.Push(target, stamped)) return;
    std::lock_guard lock(mutex_);
    phase_ = Phase::None;
    // The finished match stays the current one until the next begins, as
    // the server keeps it for a client that missed the push.
    json::value finished = json::parse(record_);
    if (json::object* record = finished.if_object()) (*record)["State"] = 2;
    finished_ = json::serialize(finished);
  }
}

}  // namespace peer
