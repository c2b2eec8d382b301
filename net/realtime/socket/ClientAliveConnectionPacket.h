#pragma once

#include <cstdint>
#include <memory>

#include "net/realtime/socket/IClientPacket.h"

namespace Network::Socket {

// Packet 65535, no payload: the client's ping and the server's answer under
// the same id. An answer ends the outstanding ping; the client never answers
// a ping of the server's.
template <class TClient>
class ClientAliveConnectionPacket : public IClientPacket<TClient> {
 public:
  static constexpr std::uint16_t PacketId = 65535;

  using IClientPacket<TClient>::IClientPacket;
  using IClientPacket<TClient>::Receive;

  void Receive(const std::shared_ptr<TClient>& client, InputPacketBuffer& /*data*/) override {
    if (client) client->PongProcess();
  }
};

}  // namespace Network::Socket
