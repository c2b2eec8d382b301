#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "tests/peer/HubPeer.h"
#include "tests/peer/CupScript.h"
#include "tests/peer/MatchScript.h"
#include "tests/peer/Season3X3Script.h"

namespace peer {

// How the server sends an answer's body.
enum class GzipMode {
  Never,    // always plain
  IfAsked,  // gzip when the request's Accept-Encoding names gzip
  Always,   // gzip even when the client did not ask for it
};

// One scripted answer of a route. The default is an empty 200 reply.
struct ScriptedAnswer {
  int status = 200;
  std::string body;
  std::vector<std::pair<std::string, std::string>> headers;
  // Time the server waits before it writes the answer.
  std::chrono::milliseconds delay{0};
  // Close the connection after reading the request, with no answer at all.
  bool drop = false;
  // Read the request and never answer (until the server stops or the client gives up).
  bool silent = false;
  GzipMode gzip = GzipMode::Never;
  // When set, the answer is held until Release(hold) is called.
  std::optional<std::string> hold;

  static ScriptedAnswer Json(int status, std::string body);
  // A 400 reply whose body maps each key to its list of texts, in the given order;
  // the error codes go under the empty key.
  static ScriptedAnswer BadRequest(const std::vector<std::pair<std::string, std::vector<std::string>>>& map);
  // A 200 reply of the socket hub handshake: {Path, Session, Url}.
  static ScriptedAnswer Handshake(const std::string& path, const std::string& session, const std::string& url);
};

enum class BodyShape { Absent, BareValue, Object };

struct RecordedRequest {
  std::string method;
  std::string path;
  // The query string as it arrived, "?" included; empty without one.
  std::string query;
  // Header names in lower case, in the order they arrived.
  std::vector<std::pair<std::string, std::string>> headers;
  std::string body;
  BodyShape shape = BodyShape::Absent;
  std::chrono::steady_clock::time_point received;

  // The first header of that name (any case), or none.
  std::optional<std::string> Header(std::string_view name) const;
};

struct PeerOptions {
  // TLS: a PEM certificate chain and key; plain HTTP when both are empty.
  std::filesystem::path certificateFile;
  std::filesystem::path keyFile;
  // Answers for paths with no script: <fixtureFolder>/<path>.json as a 200
  // reply; a <path>.status file beside it (or alone) gives another status.
  std::filesystem::path fixtureFolder;
  // Consulted before fixtureFolder, the same way: a scenario's answers.
  std::filesystem::path overlayFolder;
  // 0 picks an ephemeral port.
  std::uint16_t port = 0;
  int threads = 2;
};

// The stand-in game server. It listens on 127.0.0.1 only, answers each path
// from its script (a sequence of answers, the last one repeating), then from
// the overlay folder, then from the fixture folder, else with 404, and
// records every request it reads. Once it has answered a sign-in with a
// token and the configuration, every other REST call (a POST) answers 401 without
// "Authorization: Bearer <that token>".
// All members may be called from any thread while the server runs.
class PeerServer {
 public:
  explicit PeerServer(PeerOptions options = {});
  ~PeerServer();
  PeerServer(const PeerServer&) = delete;
  PeerServer& operator=(const PeerServer&) = delete;

  // Starts listening; returns false (and logs) when the port or the TLS files fail.
  bool Start();
  void Stop();

  std::uint16_t Port() const;
  // "http://127.0.0.1:PORT/" or "https://127.0.0.1:PORT/".
  std::string BaseUrl() const;

  // Replaces the script of a path ("/Account/Login" or "Account/Login").
  void Script(std::string path, std::vector<ScriptedAnswer> answers);
  void Route(std::string path, ScriptedAnswer answer);
  // Lets every held answer with this tag go out.
  void Release(const std::string& hold);

  std::vector<RecordedRequest> Requests() const;
  std::vector<RecordedRequest> Requests(std::string path) const;
  // Blocks until this many requests were read in all, or the wait ends; true when reached.
  bool WaitForRequests(std::size_t count, std::chrono::milliseconds wait) const;
  void ClearRequests();
  // Every request recorded since the start, those cleared included.
  std::size_t RecordedCount() const;

  // The notifications hub at "/notifications" (see HubPeer). Its upgrade
  // requests are recorded there, not among Requests().
  HubPeer& Hub();
  // The server's clock: "Account/current-time" and the fixtures' stamps.
  PeerClock& Clock();
  // The match flow the match routes start (see MatchScript).
  MatchScript& Match();
  // The live cup flow the cup routes start (see CupScript).
  CupScript& Cup();

  class Impl;

 private:
  std::unique_ptr<Impl> impl_;
};

// Reads "/a/b" and "a/b" alike.
std::string NormalizePath(std::string path);

}  // namespace peer
