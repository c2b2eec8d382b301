#pragma once

#include <atomic>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/types/DateTime.h"
#include "net/realtime/socket/ClientObjectBag.h"
#include "net/realtime/socket/IClient.h"

namespace Network::Socket {

// The client data of one live connection. The transport creates a new one at
// every connection (always through std::make_shared) and makes it the
// options' current client data; the previous one is dropped once its session
// data has been carried over. Every member may be used from any thread.
class INetworkClient : public std::enable_shared_from_this<INetworkClient> {
 public:
  static constexpr std::int32_t DefaultAliveCheckTimeOut = 3000;

  INetworkClient() = default;
  virtual ~INetworkClient() = default;
  INetworkClient(const INetworkClient&) = delete;
  INetworkClient& operator=(const INetworkClient&) = delete;

  // When the last packet header arrived (UTC); absent until the first one.
  std::optional<engine::DateTime> LastReceiveMessage() const;
  void LastReceiveMessage(std::optional<engine::DateTime> value);
  // Written by the alive check; a subclass may react to it.
  bool AliveState() const { return aliveState_.load(); }
  virtual void AliveState(bool value) { aliveState_.store(value); }
  // Milliseconds: the alive check's pass period and its wait for an answer.
  std::int32_t AliveCheckTimeOut() const { return aliveCheckTimeOut_.load(); }
  void AliveCheckTimeOut(std::int32_t value) { aliveCheckTimeOut_.store(value); }
  std::int64_t Version() const { return version_.load(); }
  void Version(std::int64_t value) { version_.store(value); }

  // The server session and its recovery keys; absent until the server hands them out.
  std::optional<std::string> Session() const;
  std::optional<std::vector<std::string>> RecoverySessionKeyArray() const;
  virtual void SetRecoveryData(std::optional<std::string> session, std::optional<std::vector<std::string>> recoveryKeys);

  std::shared_ptr<ClientObjectBag> ObjectBag() const;
  void ObjectBag(std::shared_ptr<ClientObjectBag> value);
  // The transport of this connection; empty once the transport is gone.
  std::shared_ptr<IClient> Network() const;
  void Network(std::weak_ptr<IClient> value);

  // Keeps a copy of the `lenght` bytes at `offset` for a later send when this
  // client data has a waiting-packet queue; does nothing otherwise.
  void AddWaitPacket(std::span<const std::uint8_t> packet_data, std::int32_t offset, std::int32_t lenght);
  // Clears the object bag and disconnects the transport.
  virtual void Dispose();

 protected:
  // Gives this client data a waiting-packet queue; nothing in the stack does.
  void ProvideWaitPacketBuffer();
  bool HasWaitPacketBuffer() const;
  // The queued packets in order; the queue is left empty.
  std::vector<std::vector<std::uint8_t>> TakeWaitPackets();

 private:
  mutable std::mutex mutex_;
  std::optional<engine::DateTime> lastReceiveMessage_;
  std::optional<std::string> session_;
  std::optional<std::vector<std::string>> recoveryKeys_;
  std::shared_ptr<ClientObjectBag> objectBag_;
  std::weak_ptr<IClient> network_;
  std::optional<std::deque<std::vector<std::uint8_t>>> waitPacketBuffer_;
  std::atomic<bool> aliveState_{true};
  std::atomic<std::int32_t> aliveCheckTimeOut_{DefaultAliveCheckTimeOut};
  std::atomic<std::int64_t> version_{0};
};

}  // namespace Network::Socket
