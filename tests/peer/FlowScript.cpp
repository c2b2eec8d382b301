#include "tests/peer/FlowScript.h"

#include <algorithm>
#include <chrono>
#include <fstream>
#include <sstream>
#include <utility>

#include "engine/log/Log.h"
#include "tests/peer/FlowJson.h"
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

}  // namespace

ClockWatcher::ClockWatcher(std::function<void()> step)
    : thread_([this, step = std::move(step)] {
        while (!stopping_) {
          step();
          std::this_thread::sleep_for(kWatchStep);
        }
      }) {}

ClockWatcher::~ClockWatcher() {
  stopping_ = true;
  if (thread_.joinable()) thread_.join();
}

FlowScript::FlowScript(HubPeer& hub, std::shared_ptr<const PeerClock> clock, std::filesystem::path fixtureFolder,
                       std::filesystem::path overlayFolder, Names names, std::function<void()> prepared)
    : hub_(hub),
      clock_(std::move(clock)),
      fixtureFolder_(std::move(fixtureFolder)),
      overlayFolder_(std::move(overlayFolder)),
      names_(std::move(names)),
      prepared_(std::move(prepared)) {}

std::string FlowScript::Route(const std::string& path) {
  return !path.empty() && path.front() == '/' ? path.substr(1) : path;
}

std::optional<std::string> FlowScript::Fixture(const std::string& route) const {
  for (const auto* folder : {&overlayFolder_, &fixtureFolder_}) {
    if (folder->empty()) continue;
    if (auto text = ReadFile(*folder / (route + ".json"))) return text;
  }
  return std::nullopt;
}

std::optional<std::string> FlowScript::Push(const std::string& name) const {
  return Fixture(names_.area + "/Pushes/" + name);
}

void FlowScript::Answered(const std::string& route, int status) {
  if (status < 200 || status > 299) return;
  const std::string path = Route(route);
  if (std::find(names_.starts.begin(), names_.starts.end(), path) == names_.starts.end()) return;
  const std::optional<std::string> arguments = Push(names_.preparing);
  if (!arguments) {
    engine::Log::Warning("{}: no {}/Pushes/{}.json; no {} is played", names_.script, names_.area, names_.preparing,
                         names_.played);
    return;
  }
  const std::int64_t now = clock_->Now();
  const std::string stamped = PeerClock::Stamp(*arguments, now);
  json::value parsed = json::parse(stamped);
  json::object* record = flow::FirstArgument(parsed);
  if (!record) return;
  {
    std::lock_guard lock(mutex_);
    phase_ = Phase::Preparing;
    preparedAt_ = now;
    startAt_ = flow::Stamp(*record, "StartTime");
    record_ = json::serialize(*record);
    if (prepared_) prepared_();
  }
  hub_.Push(names_.preparing, stamped);
}

std::optional<ScriptedAnswer> FlowScript::AnswerTemporary(const std::string& path) {
  if (path != names_.area + "/SetTempTactic" && path != names_.area + "/TempReplacement") return std::nullopt;
  const std::optional<std::string> fixture = Fixture(path);
  if (!fixture) return std::nullopt;
  record_ = PeerClock::Stamp(*fixture, preparedAt_);
  return ScriptedAnswer::Json(200, record_);
}

void FlowScript::Stop() {
  std::lock_guard lock(mutex_);
  phase_ = Phase::None;
}

bool FlowScript::Running() const {
  std::lock_guard lock(mutex_);
  return phase_ != Phase::None;
}

}  // namespace peer
