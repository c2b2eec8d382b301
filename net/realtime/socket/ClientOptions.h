#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <type_traits>

#include "net/realtime/socket/BaseSocketNetworkClient.h"
#include "net/realtime/socket/ClientAliveConnectionPacket.h"
#include "net/realtime/socket/ClientSystemTimePacket.h"
#include "net/realtime/socket/CoreOptions.h"
#include "net/realtime/socket/IClientPacket.h"
#include "net/realtime/socket/ILockedPacket.h"
#include "net/realtime/socket/RecoverySessionPacket.h"
#include "net/realtime/socket/RecoverySessionResultEnum.h"

namespace Network::Socket {

// The options of a client connection: the server address, the current client
// data and the recovery settings. Construction registers the system packets
// every client connection handles. Hold it in a std::shared_ptr; the
// transport keeps it for as long as it lives.
template <class TClient>
class ClientOptions : public CoreOptions<TClient> {
 public:
  using ReconnectDelegate = std::function<void(std::int32_t currentTry, bool result)>;

  ClientOptions() {
    static_assert(std::is_base_of_v<BaseSocketNetworkClient, TClient>,
                  "the client data of a client connection is a BaseSocketNetworkClient");
    recovery_ = std::make_shared<RecoverySessionPacket<TClient>>(*this);
    recovery_->SubscribeReceive([this](const RecoverySessionResultEnum& result) { RunRecoverySession(result); });
    AddPacket(ClientSystemTimePacket<TClient>::PacketId, std::make_shared<ClientSystemTimePacket<TClient>>(*this));
    AddPacket(ClientAliveConnectionPacket<TClient>::PacketId,
              std::make_shared<ClientAliveConnectionPacket<TClient>>(*this));
    AddPacket(RecoverySessionPacket<TClient>::PacketId, recovery_);
  }

  // The server's IP address literal (no host names) and TCP port.
  std::string IpAddress() const {
    std::lock_guard lock(mutex_);
    return ipAddress_;
  }
  void IpAddress(std::string value) {
    std::lock_guard lock(mutex_);
    ipAddress_ = std::move(value);
  }
  std::int32_t Port() const {
    std::lock_guard lock(mutex_);
    return port_;
  }
  void Port(std::int32_t value) {
    std::lock_guard lock(mutex_);
    port_ = value;
  }

  // The client data of the current connection, replaced at every connection.
  std::shared_ptr<TClient> ClientData() const {
    std::lock_guard lock(mutex_);
    return clientData_;
  }
  std::shared_ptr<IClient> NetworkClient() const {
    const auto client = ClientData();
    return client ? client->Network() : nullptr;
  }
  void InitializeClient(std::shared_ptr<TClient> setClient) {
    std::lock_guard lock(mutex_);
    clientData_ = std::move(setClient);
  }

  // Kept for the caller; the stack does not consult them.
  bool EnableAutoRecovery = false;
  std::int32_t MaxRecoveryTryTime = 5;
  std::int32_t RecoveryWaitTime = 1900;
  // Raised by users of the stack, never by the stack itself.
  SubscriberList<void(std::int32_t, bool)> OnReconnectEvent;

  // Receives every session recovery result; set before connecting.
  void OnRecoverySessionEvent(std::function<void(RecoverySessionResultEnum)> handler) {
    std::lock_guard lock(mutex_);
    onRecoverySession_ = std::move(handler);
  }
  void RunRecoverySession(RecoverySessionResultEnum result) {
    std::function<void(RecoverySessionResultEnum)> handler;
    {
      std::lock_guard lock(mutex_);
      handler = onRecoverySession_;
    }
    if (handler) handler(result);
  }
  std::shared_ptr<RecoverySessionPacket<TClient>> RecoveryPacket() const { return recovery_; }

  bool AddPacket(std::uint16_t packetId, std::shared_ptr<IClientPacket<TClient>> packet) {
    return CoreOptions<TClient>::AddPacket(packetId, std::move(packet));
  }

  using CoreOptions<TClient>::RunException;
  using CoreOptions<TClient>::RunClientConnect;
  using CoreOptions<TClient>::RunClientDisconnect;

  // The core operations with the current client data as the client.
  virtual void RunException(const std::exception& ex) { CoreOptions<TClient>::RunException(ex, ClientData()); }
  virtual void RunClientConnect() { CoreOptions<TClient>::RunClientConnect(ClientData()); }
  // Unlocks every handler that holds something until the connection ends,
  // then runs the disconnect event.
  void RunClientDisconnect() {
    for (const auto& [id, packet] : this->Packets()) {
      if (auto* locked = dynamic_cast<ILockedPacket*>(packet.get())) locked->UnlockPacket();
    }
    OnRunClientDisconnect();
  }
  virtual void OnRunClientDisconnect() { CoreOptions<TClient>::RunClientDisconnect(ClientData()); }

 private:
  mutable std::mutex mutex_;
  std::string ipAddress_;
  std::int32_t port_ = 0;
  std::shared_ptr<TClient> clientData_;
  std::function<void(RecoverySessionResultEnum)> onRecoverySession_;
  std::shared_ptr<RecoverySessionPacket<TClient>> recovery_;
};

}  // namespace Network::Socket
