#include "tests/peer/CupScript.h"

#include <boost/json.hpp>

#include <algorithm>
#include <utility>

#include "engine/log/Log.h"
#include "tests/peer/FlowJson.h"
#include "tests/peer/PeerServer.h"

namespace peer {

namespace {

namespace json = boost::json;
using flow::FirstArgument;
using flow::Stamp;

constexpr const char* kSignedInUser = "5d6e7f80-91a2-4b3c-8d4e-5f60718293a4";

// The id a bare JSON string body carries, when it is a plain GUID (no path
// can come from it).
std::optional<std::string> BareId(const std::string& body) {
  std::string id = body;
  id.erase(std::remove(id.begin(), id.end(), '"'), id.end());
  if (id.empty() || id.size() > 36) return std::nullopt;
  const bool plain = std::all_of(id.begin(), id.end(), [](char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F') || c == '-';
  });
  return plain ? std::optional<std::string>(id) : std::nullopt;
}

}  // namespace

CupScript::CupScript(HubPeer& hub, std::shared_ptr<const PeerClock> clock, std::filesystem::path fixtureFolder,
                     std::filesystem::path overlayFolder)
    : FlowScript(hub, std::move(clock), std::move(fixtureFolder), std::move(overlayFolder),
                 {"Tournaments",
                  {"Tournaments/FindTournament", "Tournaments/PlaySingleTournament",
                   "Tournaments/PlaySingleTournamentQueued"},
                  "BeginTournamentPreparingMessage",
                  "Cup script",
                  "cup"},
                 [this] {
                   dueAt_ = startAt_;
                   stepEnds_ = 0;
                 }),
      watcher_([this] { Step(); }) {}

std::optional<ScriptedAnswer> CupScript::Answer(const std::string& route, const std::string& body) {
  const std::string path = Route(route);
  if (path == "Tournaments/GetTournamentHistoryDetails") {
    const std::optional<std::string> id = BareId(body);
    const std::optional<std::string> fixture = id ? Fixture(path + "/" + *id) : std::nullopt;
    if (!fixture) return ScriptedAnswer::Json(404, "");
    return ScriptedAnswer::Json(200, PeerClock::Stamp(*fixture, clock_->Now()));
  }
  std::lock_guard lock(mutex_);
  if (phase_ == Phase::None) return std::nullopt;
  if (path == "Tournaments/GetCurrentTournament") return ScriptedAnswer::Json(200, record_);
  if (phase_ != Phase::Preparing) return std::nullopt;
  if (path == "Tournaments/ReadyToBattle") {
    json::value parsed = json::parse(record_);
    if (auto* players = parsed.as_object().if_contains("Participants"); players && players->is_array()) {
      for (json::value& participant : players->as_array()) {
        json::object* entry = participant.if_object();
        const json::value* user = entry ? entry->if_contains("UserId") : nullptr;
        if (user && user->is_string() && user->as_string() == kSignedInUser) (*entry)["IsReady"] = true;
      }
    }
    record_ = json::serialize(parsed);
    return ScriptedAnswer::Json(200, "null");
  }
  return AnswerTemporary(path);
}

void CupScript::Step() {
  std::string target;
  std::string name;
  std::int64_t due = 0;
  std::int64_t begun = 0;
  {
    std::lock_guard lock(mutex_);
    if (phase_ == Phase::None) return;
    due = dueAt_;
    begun = startAt_;
    if (phase_ == Phase::Preparing) {
      target = name = "BeginTournamentMessage";
    } else {
      target = "FinishTournamentRoundMessage";
      name = target + "." + std::to_string(stepEnds_ + 1);
    }
  }
  if (clock_->Now() < due) return;
  std::optional<std::string> arguments = Push(name);
  if (!arguments && target == "FinishTournamentRoundMessage") {
    // No further step: the cup completes.
    target = name = "CompleteTournamentMessage";
    arguments = Push(name);
  }
  if (!arguments) {
    engine::Log::Warning("Cup script: no Tournaments/Pushes/{}.json; the cup ends here", name);
    Stop();
    return;
  }
  const std::string stamped = PeerClock::Stamp(*arguments, begun);
  json::value parsed = json::parse(stamped);
  json::object* record = FirstArgument(parsed);
  if (!record) {
    Stop();
    return;
  }
  // A push without a connected session is tried again on the next step.
  if (!hub_.Push(target, stamped)) return;
  std::lock_guard lock(mutex_);
  if (target == "CompleteTournamentMessage") {
    phase_ = Phase::None;
    return;
  }
  if (target == "FinishTournamentRoundMessage") ++stepEnds_;
  phase_ = Phase::InProgress;
  dueAt_ = Stamp(*record, "EndStepTime");
  record_ = json::serialize(*record);
}

}  // namespace peer
