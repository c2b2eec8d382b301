#include "tests/peer/CupScript.h"

#include <boost/json.hpp>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <sstream>

#include "engine/log/Log.h"
#include "tests/peer/PeerServer.h"

namespace peer {

namespace {

namespace json = boost::json;

constexpr auto kWatchStep = std::chrono::milliseconds(10);
constexpr const char* kSignedInUser = "5d6e7f80-91a2-4b3c-8d4e-5f60718293a4";

std::optional<std::string> ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

std::int64_t Stamp(const json::object& record, const char* key) {
  const json::value* value = record.if_contains(key);
  return value && value->is_int64() ? value->as_int64() : 0;
}

json::object* FirstArgument(json::value& arguments) {
  if (!arguments.is_array() || arguments.as_array().empty()) return nullptr;
  return arguments.as_array()[0].if_object();
}

std::string Route(const std::string& path) { return !path.empty() && path.front() == '/' ? path.substr(1) : path; }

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
    : hub_(hub),
      clock_(std::move(clock)),
      fixtureFolder_(std::move(fixtureFolder)),
      overlayFolder_(std::move(overlayFolder)),
      watcher_([this] { Watch(); }) {}

CupScript::~CupScript() {
  stopping_ = true;
  if (watcher_.joinable()) watcher_.join();
}

std::optional<std::string> CupScript::Push(const std::string& name) const {
  return Fixture("Tournaments/Pushes/" + name);
}

std::optional<std::string> CupScript::Fixture(const std::string& route) const {
  for (const auto* folder : {&overlayFolder_, &fixtureFolder_}) {
    if (folder->empty()) continue;
    if (auto text = ReadFile(*folder / (route + ".json"))) return text;
  }
  return std::nullopt;
}

void CupScript::Answered(const std::string& route, int status) {
  if (status < 200 || status > 299) return;
  const std::string path = Route(route);
  if (path != "Tournaments/FindTournament" && path != "Tournaments/PlaySingleTournament" &&
      path != "Tournaments/PlaySingleTournamentQueued") {
    return;
  }
  const std::optional<std::string> arguments = Push("BeginTournamentPreparingMessage");
  if (!arguments) {
    engine::Log::Warning("Cup script: no Tournaments/Pushes/BeginTournamentPreparingMessage.json; no cup is played");
    return;
  }
  const std::int64_t now = clock_->Now();
  const std::string stamped = PeerClock::Stamp(*arguments, now);
  json::value parsed = json::parse(stamped);
  json::object* record = FirstArgument(parsed);
  if (!record) return;
  {
    std::lock_guard lock(mutex_);
    phase_ = Phase::Preparing;
    preparedAt_ = now;
    startAt_ = Stamp(*record, "StartTime");
    dueAt_ = startAt_;
    stepEnds_ = 0;
    record_ = json::serialize(*record);
  }
  hub_.Push("BeginTournamentPreparingMessage", stamped);
}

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
  if (path == "Tournaments/SetTempTactic" || path == "Tournaments/TempReplacement") {
    const std::optional<std::string> fixture = Fixture(path);
    if (!fixture) return std::nullopt;
    record_ = PeerClock::Stamp(*fixture, preparedAt_);
    return ScriptedAnswer::Json(200, record_);
  }
  return std::nullopt;
}

void CupScript::Stop() {
  std::lock_guard lock(mutex_);
  phase_ = Phase::None;
}

bool CupScript::Running() const {
  std::lock_guard lock(mutex_);
  return phase_ != Phase::None;
}

void CupScript::Watch() {
  while (!stopping_) {
    Step();
    std::this_thread::sleep_for(kWatchStep);
  }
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
