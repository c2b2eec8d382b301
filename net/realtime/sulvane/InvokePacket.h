#pragma once

#include <cstdint>
#include <memory>

#include "net/realtime/socket/IClientPacket.h"
#include "net/realtime/sulvane/SulvaneSocketNetworkClient.h"

namespace Network::Sulvane {

// Packet 2, both ways: the method name (String16), the argument count
// (signed 32-bit) and each argument as Json16. A received one goes to the
// hub connection of the client data.
class InvokePacket final : public Socket::IClientPacket<SulvaneSocketNetworkClient> {
 public:
  static constexpr std::uint16_t PacketId = 2;

  using Socket::IClientPacket<SulvaneSocketNetworkClient>::IClientPacket;

  void Receive(const std::shared_ptr<SulvaneSocketNetworkClient>& client, Socket::InputPacketBuffer& data) override;
};

}  // namespace Network::Sulvane
