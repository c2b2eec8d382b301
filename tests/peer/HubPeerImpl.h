#pragma once

// Private to the stand-in server: the hub's shared state and what its
// sessions need of it. No Beast and no Boost.JSON here: the JSON handling is
// compiled once in HubPeer.cpp, the WebSocket sessions in HubSessionPlain.cpp
// and HubSessionTls.cpp.

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "tests/peer/HubPeer.h"

namespace peer {

inline constexpr char kHubSeparator = '\x1e';

// What a test asks a session to do, in order.
struct HubAction {
  enum class Kind { Write, Close, CloseWebSocket, Drop } kind = Kind::Write;
  std::string bytes;
  std::size_t chunk = 0;
};

// One upgraded connection, seen from the controls.
class LiveSession {
 public:
  virtual ~LiveSession() = default;
  // Any thread: the action runs on the session's executor.
  virtual void Enqueue(HubAction action) = 0;
  virtual void Silence() = 0;
};

// The answer to a record after the handshake, separator included: a ping
// gets a ping and an invocation that awaits its result gets a completion;
// nothing for any other record.
std::optional<std::string> HubReply(const std::string& record);
// Why the handshake record is refused (a protocol other than "json"), or
// nothing when it is taken.
std::optional<std::string> HubHandshakeRefusal(const std::string& record);
// The handshake reply that refuses with this error, separator included.
std::string HubRefusalRecord(const std::string& error);

class HubPeer::Impl {
 public:
  Impl(std::filesystem::path fixtures, std::filesystem::path overlay)
      : fixtures_(std::move(fixtures)), overlay_(std::move(overlay)) {}

  std::optional<std::string> FixtureFile(const std::string& name) const;
  std::optional<std::string> Arguments(const std::string& target) const;
  void Clock(std::shared_ptr<const PeerClock> clock) { clock_ = std::move(clock); }
  std::optional<std::string> SignInToken() const;
  // The scenario's pushes after a handshake, as whole records.
  std::string ScenarioPushes() const;
  std::shared_ptr<LiveSession> Newest(bool handshaken) const;
  int Register(std::weak_ptr<LiveSession> session);
  void Update(int id, const std::function<void(HubSessionInfo&)>& change);
  void Record(int id, std::string text);

  std::filesystem::path fixtures_;
  // Stamps the fixtures' times when pushed; set before the server starts.
  std::shared_ptr<const PeerClock> clock_;
  std::filesystem::path overlay_;
  mutable std::mutex mutex;
  mutable std::condition_variable changed;
  std::optional<std::string> token;
  std::optional<std::string> refuseHandshake;
  int refuseUpgrade = 0;
  bool silenceAll = false;
  HubAfterHandshake afterHandshake = HubAfterHandshake::Stay;
  std::chrono::milliseconds pingInterval{15000};
  std::vector<HubUpgrade> upgrades;
  std::vector<HubRecord> records;
  std::vector<HubSessionInfo> infos;
  std::map<int, std::weak_ptr<LiveSession>> live_;
};

}  // namespace peer
