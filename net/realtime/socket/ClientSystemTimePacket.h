#pragma once

#include <cstdint>
#include <exception>
#include <memory>

#include "engine/types/DateTime.h"
#include "net/realtime/socket/IClientPacket.h"

namespace Network::Socket {

// Packet 65534 from the server: its current UTC time as a DateTime. The
// client never asks for it, so the time is taken as the server's clock at
// the packet's arrival and the offset is the client's clock minus it.
template <class TClient>
class ClientSystemTimePacket : public IClientPacket<TClient> {
 public:
  static constexpr std::uint16_t PacketId = 65534;

  using IClientPacket<TClient>::IClientPacket;
  using IClientPacket<TClient>::Receive;

  // A payload that cannot be read is reported through the options; the
  // offset keeps its value.
  void Receive(const std::shared_ptr<TClient>& client, InputPacketBuffer& data) override {
    try {
      const engine::DateTime serverTime = data.ReadDateTime();
      if (client) client->ServerDateTimeOffset(engine::DateTime::UtcNow() - serverTime);
    } catch (const std::exception& error) {
      this->Options().RunException(error);
    }
  }
};

}  // namespace Network::Socket
