#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/types/DateTime.h"
#include "net/realtime/socket/BaseTcpClient.h"
#include "net/realtime/socket/ClientOptions.h"
#include "net/realtime/socket/RecoverySessionPacket.h"
#include "net/realtime/socket/VersionPacket.h"

namespace Network::Socket {

// The transport bound to client options: it reports through them and sets
// up a fresh client data object at every connection.
template <class T>
class TCPClient : public BaseTcpClient<T, TCPClient<T>> {
 public:
  explicit TCPClient(std::shared_ptr<ClientOptions<T>> options)
      : BaseTcpClient<T, TCPClient<T>>(options), connectionOptions_(std::move(options)) {}

  const std::shared_ptr<ClientOptions<T>>& ConnectionOptions() const { return connectionOptions_; }

  // Sent in the version packet of every connection and given to each new
  // client data object; 0 unless a user of the stack sets it.
  std::int64_t Version() const { return version_.load(); }
  void Version(std::int64_t value) { version_.store(value); }

  TCPClient<T>& GetParent() override { return *this; }
  std::shared_ptr<T> GetUserData() const override { return connectionOptions_->ClientData(); }

 protected:
  void AddWaitPacket(std::span<const std::uint8_t> buffer, std::int32_t offset, std::int32_t length) override {
    if (const auto client = GetUserData()) client->AddWaitPacket(buffer, offset, length);
  }
  void RunDisconnect() override { connectionOptions_->RunClientDisconnect(); }
  void RunException(const std::exception& ex) override { connectionOptions_->RunException(ex); }
  void OnReceive(std::uint16_t pid, std::int32_t len) override {
    if (const auto client = GetUserData()) client->LastReceiveMessage(engine::DateTime::UtcNow());
    BaseTcpClient<T, TCPClient<T>>::OnReceive(pid, len);
  }

  // The per-connection set-up once the attempt has connected: a new client
  // data object carrying the previous one's session, keys and waiting
  // packets; the connection itself; the receive loop; the version packet,
  // then the session recovery request; then the connect event.
  void Reconnect(const std::shared_ptr<TcpClientCore::Attempt>& attempt) {
    const auto previous = connectionOptions_->ClientData();
    std::optional<std::string> session;
    std::optional<std::vector<std::string>> keys;
    std::vector<std::vector<std::uint8_t>> waiting;
    if (previous) {
      session = previous->Session();
      keys = previous->RecoverySessionKeyArray();
      waiting = previous->GetWaitPackets();
      // The dropped client data must not keep pinging over the new connection.
      previous->PingPongEnabled(false);
    }
    auto fresh = std::make_shared<T>();
    fresh->Version(Version());
    connectionOptions_->InitializeClient(fresh);
    fresh->SetRecoveryData(std::move(session), std::move(keys));
    fresh->Network(std::weak_ptr<IClient>(std::static_pointer_cast<IClient>(this->shared_from_this())));
    for (const auto& packet : waiting) fresh->AddWaitPacket(packet, 0, static_cast<std::int32_t>(packet.size()));

    this->BeginConnection(attempt, connectionOptions_->ReceiveBufferSize(), connectionOptions_->MaxPacketLength(),
                          Clone(connectionOptions_->inputCipher()), Clone(connectionOptions_->outputCipher()));
    this->RunReceive();
    VersionPacket::Send(*fresh, Version());
    RecoverySessionPacket<T>::Send(*fresh, *connectionOptions_);
    connectionOptions_->RunClientConnect();
  }

 private:
  static std::unique_ptr<IPacketCipher> Clone(const std::shared_ptr<IPacketCipher>& prototype) {
    return prototype ? prototype->Clone() : nullptr;
  }

  std::shared_ptr<ClientOptions<T>> connectionOptions_;
  std::atomic<std::int64_t> version_{0};
};

}  // namespace Network::Socket
