#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <filesystem>
#include <memory>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "tests/peer/PeerClock.h"

namespace peer {

// One record the hub received, separator removed.
struct HubRecord {
  int session = 0;
  std::string text;
  // The record's "type", or -1 without one (the handshake).
  int type = -1;
};

// An upgrade request at the hub's path, taken or refused. The hub's requests
// are kept apart from the server's REST requests.
struct HubUpgrade {
  std::string query;
  // Header names in lower case, in the order they arrived.
  std::vector<std::pair<std::string, std::string>> headers;
  // 0 when the upgrade was taken, else the status it was refused with.
  int refusedWith = 0;

  std::optional<std::string> Header(std::string_view name) const;
};

struct HubSessionInfo {
  int id = 0;
  bool handshakeDone = false;
  bool ended = false;
  // The client finished a WebSocket close handshake, as opposed to dropping.
  bool clientClosed = false;
};

// What a session does right after answering the handshake.
enum class HubAfterHandshake { Stay, CloseAllowingReconnect, Drop };

// The server side of the notifications hub at "/notifications": it takes the
// WebSocket upgrade when it carries "Authorization: Bearer <token>" (401
// otherwise), answers the handshake (refusing any protocol but "json"), sends
// a ping every 15 s by default and one in answer to each of the client's,
// answers an invocation that carries an invocationId with a completion,
// records every record the client sends and
// lets a test push invocations, send server pings, close cleanly or with an
// error, drop the connection or fall silent. Pushes and controls act on the
// newest session. A scenario's hub/pushes.json is pushed to every session once
// its handshake is done: a list of target names (arguments from
// hub/<Target>.json, the overlay's before the fixtures') or of
// {"target", "arguments"} objects. Thread-safe.
class HubPeer {
 public:
  HubPeer(std::filesystem::path fixtureFolder, std::filesystem::path overlayFolder);
  ~HubPeer();

  // The bearer the upgrade must carry; by default the Token of the sign-in
  // fixtures (Account/*SignIn.json, overlay first).
  void Token(std::string token);
  std::optional<std::string> ExpectedToken() const;
  // Answers the next handshakes with {"error": ...} instead of {}.
  void RefuseHandshake(std::optional<std::string> error);
  // Refuses the next upgrades with this HTTP status; 0 accepts again, and a
  // negative value ends the connection without an answer.
  void RefuseUpgrade(int status);
  int UpgradeRefusal() const;

  // Pushes an invocation; false without a session that finished its handshake.
  bool Push(const std::string& target, const std::string& argumentsJson);
  // Fixture pushes stamp their times with this clock (see PeerClock).
  void Clock(std::shared_ptr<const PeerClock> clock);
  // Pushes with the arguments of hub/<Target>.json; false when there is none.
  bool PushFixture(const std::string& target);
  // Sends raw bytes as WebSocket messages, cut into pieces of `chunk` bytes
  // (0: one message).
  bool SendRaw(const std::string& bytes, std::size_t chunk = 0);
  // A {"type":6} every interval while the session lives (15 s unless set);
  // 0 stops.
  void ServerPings(std::chrono::milliseconds interval);
  // For the next sessions: close (allowing a reconnection) or drop each one
  // right after its handshake reply.
  void AfterHandshake(HubAfterHandshake mode);
  // A close record (with error and allowReconnect when given), then a
  // WebSocket close.
  bool Close(std::optional<std::string> error = std::nullopt, bool allowReconnect = false);
  // A WebSocket close without a close record.
  bool CloseWebSocket();
  // Ends the TCP connection without any close.
  bool Drop();
  // Stops sending anything to the newest session, pings included, and stops
  // answering handshakes of later sessions when `all` is set.
  void Silence(bool all = false);

  std::vector<HubUpgrade> Upgrades() const;
  void RecordUpgrade(HubUpgrade upgrade);
  std::vector<HubRecord> Records() const;
  std::vector<HubRecord> Invocations() const;
  std::size_t Pings() const;
  std::vector<HubSessionInfo> Sessions() const;
  // Waits until pred(records, sessions) holds, or the wait ends.
  bool WaitFor(const std::function<bool(const std::vector<HubRecord>&, const std::vector<HubSessionInfo>&)>& pred,
               std::chrono::milliseconds wait) const;
  bool WaitForHandshakes(std::size_t count, std::chrono::milliseconds wait) const;

  class Impl;
  // The part the server's connections share.
  std::shared_ptr<Impl> Shared() const { return impl_; }

 private:
  std::shared_ptr<Impl> impl_;
};

}  // namespace peer
