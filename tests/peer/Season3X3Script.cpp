/*
 * Plays one match as two hub pushes: Answered sends the begin message and notes when the match
 * ends, and Step, called by watcher_, sends the complete message once the clock gets there. The
 * two share running_, attackedAt_ and endAt_ under mutex_.
 */
#include "tests/peer/Season3X3Script.h"

#include <boost/json.hpp>

#include <fstream>
#include <sstream>
#include <utility>

#include "engine/log/Log.h"
#include "tests/peer/FlowJson.h"

namespace peer {

namespace {

namespace json = boost::json;

using flow::Stamp;

}  // namespace

// The watcher's callback uses the other members, so watcher_ is the last one declared: built after
// them and destroyed before them.
Season3X3Script::Season3X3Script(HubPeer& hub, std::shared_ptr<const PeerClock> clock,
                                 std::filesystem::path fixtureFolder, std::filesystem::path overlayFolder, Mode mode)
    : mode_(std::move(mode)),
      hub_(hub),
      clock_(std::move(clock)),
      fixtureFolder_(std::move(fixtureFolder)),
      overlayFolder_(std::move(overlayFolder)),
      watcher_([this] { Step(); }) {}

std::optional<std::string> Season3X3Script::Arguments(const std::string& target) const {
  for (const auto* folder : {&overlayFolder_, &fixtureFolder_}) {
    // Without this check an empty folder would give a relative path, looked up in the working
    // directory.
    if (folder->empty()) continue;
    std::ifstream in(*folder / mode_.folder / "Pushes" / (target + ".json"), std::ios::binary);
    if (!in) continue;
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
  return std::nullopt;
}

void Season3X3Script::Answered(const std::string& path, int status) {
  if (status < 200 || status > 299) return;
  const std::string route = !path.empty() && path.front() == '/' ? path.substr(1) : path;
  if (route != mode_.route) return;
  const std::optional<std::string> arguments = Arguments(mode_.begin);
  if (!arguments) {
    engine::Log::Warning("{} script: no {}/Pushes/{}.json; no match is played", mode_.name, mode_.folder, mode_.begin);
    return;
  }
  const std::int64_t now = clock_->Now();
  // The same stamped text is parsed here and pushed below, so endAt_ agrees with the end time the
  // client is told.
  const std::string stamped = PeerClock::Stamp(*arguments, now);
  json::value parsed = json::parse(stamped);
  if (!parsed.is_array() || parsed.as_array().empty() || !parsed.as_array()[0].is_object()) return;
  const json::object& record = parsed.as_array()[0].as_object();
  const bool shootout = record.if_contains("IsBullites") && record.at("IsBullites").is_bool() &&
                        record.at("IsBullites").as_bool();
  {
    // An attack during a running match overwrites its times. The lock is released before the push.
    std::lock_guard lock(mutex_);
    running_ = true;
    attackedAt_ = now;
    endAt_ = shootout ? Stamp(record, "EndBullits") : Stamp(record, "EndBattleTime");
  }
  hub_.Push(mode_.begin, stamped);
}

bool Season3X3Script::Running() const {
  std::lock_guard lock(mutex_);
  return running_;
}

void Season3X3Script::Step() {
  std::int64_t due = 0;
  std::int64_t attackedAt = 0;
  {
    std::lock_guard lock(mutex_);
    if (!running_) return;
    due = endAt_;
    attackedAt = attackedAt_;
  }
  if (clock_->Now() < due) return;
  const std::optional<std::string> arguments = Arguments(mode_.complete);
  // A failed push returns with running_ still set, so a later Step tries again. Stamping with
  // attackedAt keeps both messages relative to the same moment.
  if (arguments && !hub_.Push(mode_.complete, PeerClock::Stamp(*arguments, attackedAt))) return;
  if (!arguments) {
    engine::Log::Warning("{} script: no {}/Pushes/{}.json; the match ends here", mode_.name, mode_.folder,
                         mode_.complete);
  }
  std::lock_guard lock(mutex_);
  running_ = false;
}

}  // namespace peer
