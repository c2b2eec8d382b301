#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "net/realtime/socket/TCPNetworkClient.h"
#include "tests/peer/SocketPeer.h"

namespace socket_test {

constexpr auto kWait = std::chrono::seconds(20);

class TestClient : public Network::Socket::BaseSocketNetworkClient {};

// Pings after 40 ms of quiet, so alive checks run within a test.
class QuickClient : public Network::Socket::BaseSocketNetworkClient {
 public:
  QuickClient() { AliveCheckTimeOut(40); }
};

// Lines in the order they were added, from any thread.
class EventLog {
 public:
  // Notifies under the lock: a waiter that wakes may destroy the log at once.
  void Add(std::string line) {
    std::lock_guard lock(mutex_);
    lines_.push_back(std::move(line));
    changed_.notify_all();
  }
  std::vector<std::string> Lines() const {
    std::lock_guard lock(mutex_);
    return lines_;
  }
  std::size_t Count(const std::string& line) const {
    std::lock_guard lock(mutex_);
    return static_cast<std::size_t>(std::count(lines_.begin(), lines_.end(), line));
  }
  bool WaitFor(const std::string& line, std::size_t times = 1) const {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, kWait, [&] {
      return static_cast<std::size_t>(std::count(lines_.begin(), lines_.end(), line)) >= times;
    });
  }
  bool WaitForSize(std::size_t size) const {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, kWait, [&] { return lines_.size() >= size; });
  }

 private:
  mutable std::mutex mutex_;
  mutable std::condition_variable changed_;
  std::vector<std::string> lines_;
};

// Polls a condition that another thread makes true; false when it never does.
inline bool Eventually(const std::function<bool()>& condition) {
  const auto deadline = std::chrono::steady_clock::now() + kWait;
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return true;
}

// Logs each packet it receives as "packet <id> [<payload bytes>]".
template <class TClient>
class LoggingPacket : public Network::Socket::IClientPacket<TClient> {
 public:
  LoggingPacket(Network::Socket::ClientOptions<TClient>& options, EventLog& log)
      : Network::Socket::IClientPacket<TClient>(options), log_(log) {}
  using Network::Socket::IClientPacket<TClient>::Receive;

  void Receive(Network::Socket::InputPacketBuffer& data) override {
    std::string line = "packet " + std::to_string(data.PacketId()) + " [";
    const auto rest = data.Remaining();
    for (std::size_t i = 0; i < rest.size(); ++i) line += (i ? " " : "") + std::to_string(rest[i]);
    log_.Add(line + "]");
  }

 private:
  EventLog& log_;
};

// A peer, client options wired to an event log, and a transport over them.
template <class TClient>
struct Connection {
  using Transport = Network::Socket::TCPNetworkClient<TClient>;

  peer::SocketPeer peer;
  std::shared_ptr<Network::Socket::ClientOptions<TClient>> options =
      std::make_shared<Network::Socket::ClientOptions<TClient>>();
  std::shared_ptr<Transport> transport;
  EventLog log;

  explicit Connection(const std::string& address = "127.0.0.1") {
    if (!peer.Start(address)) return;
    options->IpAddress(address);
    options->Port(peer.Port());
    options->OnExceptionEvent.Subscribe(
        [this](const std::exception& ex, const std::shared_ptr<TClient>&) { log.Add(std::string("error: ") + ex.what()); });
    options->OnClientConnectEvent.Subscribe([this](const std::shared_ptr<TClient>&) { log.Add("connect"); });
    options->OnClientDisconnectEvent.Subscribe([this](const std::shared_ptr<TClient>&) { log.Add("disconnect"); });
    options->OnRecoverySessionEvent(
        [this](Network::Socket::RecoverySessionResultEnum r) { log.Add("recovery " + std::to_string(int(r))); });
    transport = std::make_shared<Transport>(options);
  }
  ~Connection() {
    if (transport) transport->Disconnect();
    peer.Stop();
  }

  void Handle(std::uint16_t id) { options->AddPacket(id, std::make_shared<LoggingPacket<TClient>>(*options, log)); }
};

}  // namespace socket_test
