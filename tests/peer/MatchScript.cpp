#include "tests/peer/MatchScript.h"

#include <boost/json.hpp>

#include <chrono>
#include <fstream>
#include <sstream>

#include "engine/log/Log.h"
#include "tests/peer/PeerServer.h"

namespace peer {

namespace {

namespace json = boost::json;

constexpr auto kWatchStep = std::chrono::milliseconds(10);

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

// The first entry of a hub arguments array.
json::object* FirstArgument(json::value& arguments) {
  if (!arguments.is_array() || arguments.as_array().empty()) return nullptr;
  return arguments.as_array()[0].if_object();
}

// "Area/Name" of a request path.
std::string Route(const std::string& path) { return !path.empty() && path.front() == '/' ? path.substr(1) : path; }

}  // namespace

MatchScript::MatchScript(HubPeer& hub, std::shared_ptr<const PeerClock> clock, std::filesystem::path fixtureFolder,
                         std::filesystem::path overlayFolder)
    : hub_(hub),
      clock_(std::move(clock)),
      fixtureFolder_(std::move(fixtureFolder)),
      overlayFolder_(std::move(overlayFolder)),
      watcher_([this] { Watch(); }) {}

MatchScript::~MatchScript() {
  stopping_ = true;
  if (watcher_.joinable()) watcher_.join();
}

std::optional<std::string> MatchScript::HubArguments(const std::string& target) const {
  for (const auto* folder : {&overlayFolder_, &fixtureFolder_}) {
    if (folder->empty()) continue;
    if (auto text = ReadFile(*folder / "Matches" / "Pushes" / (target + ".json"))) return text;
  }
  return std::nullopt;
}

std::optional<std::string> MatchScript::Fixture(const std::string& route) const {
  for (const auto* folder : {&overlayFolder_, &fixtureFolder_}) {
    if (folder->empty()) continue;
    if (auto text = ReadFile(*folder / (route + ".json"))) return text;
  }
  return std::nullopt;
}

void MatchScript::Answered(const std::string& route, int status) {
  if (status < 200 || status > 299) return;
  const std::string path = Route(route);
  if (path != "Matches/FindMatch" && path != "Matches/PlaySingleMatch" && path != "Matches/PlaySingleMatchQueued") {
    return;
  }
  const std::optional<std::string> arguments = HubArguments("BeginMatchPreparingMessage");
  if (!arguments) {
    engine::Log::Warning("Match script: no Matches/Pushes/BeginMatchPreparingMessage.json; no match is played");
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
    finished_.clear();
    preparedAt_ = now;
    startAt_ = Stamp(*record, "StartTime");
    record_ = json::serialize(*record);
  }
  hub_.Push("BeginMatchPreparingMessage", stamped);
}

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
    if (auto* players = parsed.as_object().if_contains("Players"); players && players->is_array()) {
      if (!players->as_array().empty() && players->as_array()[0].is_object()) {
        players->as_array()[0].as_object()["IsReady"] = true;
      }
    }
    record_ = json::serialize(parsed);
    return ScriptedAnswer::Json(200, "null");
  }
  if (path == "Matches/SetTempTactic" || path == "Matches/TempReplacement") {
    const std::optional<std::string> fixture = Fixture(path);
    if (!fixture) return std::nullopt;
    record_ = PeerClock::Stamp(*fixture, preparedAt_);
    return ScriptedAnswer::Json(200, record_);
  }
  return std::nullopt;
}

void MatchScript::Stop() {
  std::lock_guard lock(mutex_);
  phase_ = Phase::None;
}

bool MatchScript::Running() const {
  std::lock_guard lock(mutex_);
  return phase_ != Phase::None;
}

void MatchScript::Watch() {
  while (!stopping_) {
    Step();
    std::this_thread::sleep_for(kWatchStep);
  }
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
  const std::optional<std::string> arguments = HubArguments(target);
  if (!arguments) {
    engine::Log::Warning("Match script: no Matches/Pushes/{}.json; the match ends here", target);
    Stop();
    return;
  }
  const std::string stamped = PeerClock::Stamp(*arguments, due);
  // A push without a connected session is tried again on the next step.
  if (target == "BeginMatchMessage") {
    json::value parsed = json::parse(stamped);
    json::object* record = FirstArgument(parsed);
    if (!record) {
      Stop();
      return;
    }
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
