/*
 * Writes the version into a packet and hands it to the client's transport, or quietly does nothing
 * without one.
 */
#include "net/realtime/socket/VersionPacket.h"

namespace Network::Socket {

void VersionPacket::Send(INetworkClient& client, std::int64_t version) {
  const auto network = client.Network();
  if (!network) return;
  OutputPacketBuffer packet(32);
  packet.PacketId(PacketId);
  packet.WriteInt64(version);
  network->Send(std::move(packet));
}

}  // namespace Network::Socket
