#pragma once

#include <cstdint>

#include "net/realtime/socket/INetworkClient.h"

namespace Network::Socket {

// Packet 65532 to the server: the client version as signed 64-bit.
class VersionPacket {
 public:
  static constexpr std::uint16_t PacketId = 65532;

  // Through the client data's transport; nothing is sent without one.
  static void Send(INetworkClient& client, std::int64_t version);
};

}  // namespace Network::Socket
