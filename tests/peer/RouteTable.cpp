/*
 * Picks the answer for a path and keeps the log of requests. NextAnswer goes from the most
 * specific source to the least: script, file named by the body's identifier, numbered overlay
 * file, plain overlay file, fixture, and last a 404. What it finds passes through Stamped as it is
 * served, so placeholders follow the clock of that moment. One mutex guards scripts, counters,
 * released holds and the log, and Record wakes whoever waits in WaitForRequests.
 */
#include "tests/peer/RouteTable.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>

namespace peer {
namespace {

std::string Lower(std::string_view text) {
  std::string out(text);
  // The lambda takes an unsigned char because tolower is undefined for negative values, which a
  // plain char can hold for bytes above 127.
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
  return out;
}

void AppendJsonString(std::string& out, std::string_view text) {
  out += '"';
  for (const char c : text) {
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default: out += c;
    }
  }
  out += '"';
}

}  // namespace

ScriptedAnswer ScriptedAnswer::Json(int status, std::string body) {
  ScriptedAnswer answer;
  answer.status = status;
  answer.body = std::move(body);
  answer.headers.emplace_back("Content-Type", "application/json; charset=utf-8");
  return answer;
}

// Built by hand to keep the given order: an empty key with "E1" and "E2" gives {"":["E1","E2"]},
// and an empty map gives {}.
ScriptedAnswer ScriptedAnswer::BadRequest(
    const std::vector<std::pair<std::string, std::vector<std::string>>>& map) {
  std::string body = "{";
  for (std::size_t i = 0; i < map.size(); ++i) {
    if (i > 0) body += ',';
    AppendJsonString(body, map[i].first);
    body += ":[";
    for (std::size_t j = 0; j < map[i].second.size(); ++j) {
      if (j > 0) body += ',';
      AppendJsonString(body, map[i].second[j]);
    }
    body += ']';
  }
  body += '}';
  return Json(400, std::move(body));
}

ScriptedAnswer ScriptedAnswer::Handshake(const std::string& path, const std::string& session, const std::string& url) {
  std::string body = "{\"Path\":";
  AppendJsonString(body, path);
  body += ",\"Session\":";
  AppendJsonString(body, session);
  body += ",\"Url\":";
  AppendJsonString(body, url);
  body += '}';
  return Json(200, std::move(body));
}

std::optional<std::string> RecordedRequest::Header(std::string_view name) const {
  const std::string wanted = Lower(name);
  for (const auto& [key, value] : headers) {
    if (key == wanted) return value;
  }
  return std::nullopt;
}

std::string NormalizePath(std::string path) {
  const auto query = path.find('?');
  // The query goes first, so a target of only "?x=1" becomes empty here and then "/".
  if (query != std::string::npos) path.resize(query);
  if (path.empty() || path.front() != '/') path.insert(path.begin(), '/');
  return path;
}

BodyShape ShapeOf(const std::string& body) {
  const auto first = body.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return BodyShape::Absent;
  // Only the first character that is not blank counts and nothing is parsed, so an array is a
  // BareValue as well.
  return body[first] == '{' ? BodyShape::Object : BodyShape::BareValue;
}

RouteTable::RouteTable(std::filesystem::path fixtureFolder, std::filesystem::path overlayFolder,
                       std::shared_ptr<const PeerClock> clock)
    : clock_(std::move(clock)), fixtureFolder_(std::move(fixtureFolder)), overlayFolder_(std::move(overlayFolder)) {}

ScriptedAnswer RouteTable::Stamped(ScriptedAnswer answer) const {
  // A table built without a clock serves bodies with their placeholders untouched.
  if (clock_) answer.body = clock_->Stamp(answer.body);
  return answer;
}

void RouteTable::Script(std::string path, std::vector<ScriptedAnswer> answers) {
  std::lock_guard lock(mutex_);
  // The 0 starts the new script at its first answer, however far the old one had run. An empty
  // list counts as no script, so the path falls back to the folders.
  scripts_[NormalizePath(std::move(path))] = {std::move(answers), 0};
}

bool RouteTable::HasScript(const std::string& path) const {
  std::lock_guard lock(mutex_);
  const auto found = scripts_.find(path);
  return found != scripts_.end() && !found->second.answers.empty();
}

namespace {

// The identifier of a body that is one JSON string of letters, digits and
// '-', else empty; anything else never names a file.
std::string BodyIdentifier(const std::string& body) {
  // Two quotes around nothing are shorter than 3 and name no file.
  if (body.size() < 3 || body.front() != '"' || body.back() != '"') return {};
  std::string id = body.substr(1, body.size() - 2);
  for (char c : id) {
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-') return {};
  }
  // Files must be named in lower case: the body "AB-12", quotes included, sent to /Club/get looks
  // for Club/get/ab-12.json.
  return Lower(id);
}

}  // namespace

ScriptedAnswer RouteTable::NextAnswer(const std::string& path, const std::string& body) {
  {
    // The lock covers only the script lookup and is released before any file is read.
    std::lock_guard lock(mutex_);
    const auto found = scripts_.find(path);
    if (found != scripts_.end() && !found->second.answers.empty()) {
      ScriptState& script = found->second;
      // next stops at the number of answers and the index at the last one: with two answers,
      // successive requests get index 0, 1, 1 and so on.
      const std::size_t index = std::min(script.next, script.answers.size() - 1);
      if (script.next < script.answers.size()) ++script.next;
      return Stamped(script.answers[index]);
    }
  }
  if (const std::string id = BodyIdentifier(body); !id.empty()) {
    if (auto overlay = FolderAnswer(overlayFolder_, path + "/" + id)) return Stamped(*overlay);
    if (auto fixture = FolderAnswer(fixtureFolder_, path + "/" + id)) return Stamped(*fixture);
  }
  std::size_t nth = 0;
  {
    std::lock_guard lock(mutex_);
    // Counts from 1, and only requests that neither a script nor an identifier file has answered.
    // The first one for /Area/Name tries Area/Name.1.json in the overlay, the second
    // Area/Name.2.json.
    nth = ++asked_[path];
  }
  if (auto overlay = FolderAnswer(overlayFolder_, path + "." + std::to_string(nth))) return Stamped(*overlay);
  if (auto overlay = FolderAnswer(overlayFolder_, path)) return Stamped(*overlay);
  if (auto fixture = FolderAnswer(fixtureFolder_, path)) return Stamped(*fixture);
  return ScriptedAnswer::Json(404, "");
}

std::optional<ScriptedAnswer> RouteTable::FolderAnswer(const std::filesystem::path& folder,
                                                       const std::string& path) {
  if (folder.empty()) return std::nullopt;
  // Only plain names below the folder: no "..", ".", empty or hidden segments.
  std::filesystem::path relative;
  std::stringstream segments(path);
  std::string segment;
  while (std::getline(segments, segment, '/')) {
    // The leading slash yields an empty first segment. Skipping it keeps the path relative; an
    // absolute one would replace the folder when joined to it below.
    if (segment.empty()) continue;
    if (segment.front() == '.' || segment.find('\\') != std::string::npos) return std::nullopt;
    relative /= segment;
  }
  if (relative.empty()) return std::nullopt;
  const std::filesystem::path base = folder / relative;
  // The ending is appended as text, since replacing the extension would turn "Name.1" into
  // "Name.json" and lose the number.
  std::ifstream body(base.string() + ".json", std::ios::binary);
  std::ifstream status(base.string() + ".status");
  if (!body && !status) return std::nullopt;
  int code = 200;
  // A status file that does not begin with a number, an empty one included, gives 500 instead of
  // passing for a 200.
  if (status && !(status >> code)) code = 500;
  std::ostringstream text;
  if (body) text << body.rdbuf();
  return ScriptedAnswer::Json(code, text.str());
}

void RouteTable::Release(const std::string& hold) {
  std::lock_guard lock(mutex_);
  // Tags are kept once released, so a later answer held under the same tag goes out without
  // waiting.
  released_.insert(hold);
}

bool RouteTable::IsReleased(const std::string& hold) const {
  std::lock_guard lock(mutex_);
  return released_.count(hold) > 0;
}

void RouteTable::Record(RecordedRequest request) {
  {
    std::lock_guard lock(mutex_);
    requests_.push_back(std::move(request));
    ++recordedCount_;
  }
  // Notified after the lock is released, so a woken waiter can take the mutex at once.
  recorded_.notify_all();
}

std::vector<RecordedRequest> RouteTable::Requests() const {
  std::lock_guard lock(mutex_);
  // Hands out a copy, so the caller can go through it while connections add further requests.
  return requests_;
}

std::vector<RecordedRequest> RouteTable::Requests(const std::string& path) const {
  std::lock_guard lock(mutex_);
  std::vector<RecordedRequest> out;
  for (const auto& request : requests_) {
    if (request.path == path) out.push_back(request);
  }
  return out;
}

bool RouteTable::WaitForRequests(std::size_t count, std::chrono::milliseconds wait) const {
  std::unique_lock lock(mutex_);
  // The condition is tested under the lock before the first wait, so requests that arrived before
  // the call count and none slips in between test and wait.
  return recorded_.wait_for(lock, wait, [&] { return requests_.size() >= count; });
}

void RouteTable::ClearRequests() {
  std::lock_guard lock(mutex_);
  requests_.clear();
}

std::size_t RouteTable::RecordedCount() const {
  std::lock_guard lock(mutex_);
  return recordedCount_;
}

}  // namespace peer
