/*
 * Sends the hub path and session to the server and turns its one-byte answer into a change of the
 * hub connection: accepted makes it Connected, either refusal stops it with an error.
 */
#include "net/realtime/sulvane/SessionPacket.h"

#include <stdexcept>

#include "net/realtime/sulvane/SulvaneHubConnection.h"

namespace Network::Sulvane {

SessionPacket::SessionPacket(Socket::ClientOptions<SulvaneSocketNetworkClient>& options,
                             std::weak_ptr<SulvaneHubConnection> connection)
    : Socket::IClientPacket<SulvaneSocketNetworkClient>(options), connection_(std::move(connection)) {}

void SessionPacket::Send(SulvaneSocketNetworkClient& client, const std::string& path, const std::string& session) {
  Socket::OutputPacketBuffer packet(32);
  packet.PacketId(PacketId);
  packet.WriteString16(path);
  packet.WriteString16(session);
  client.Send(std::move(packet));
}

void SessionPacket::Receive(Socket::InputPacketBuffer& data) {
  const std::uint8_t answer = data.ReadByte();
  // Held weakly; once the hub connection has gone, the answer has nothing to act on and is dropped
  // after its byte is read.
  const auto connection = connection_.lock();
  if (!connection) return;
  switch (answer) {
    case PathNotFound:
      connection->ForceStop(std::make_exception_ptr(std::runtime_error("Current hub path not found")));
      break;
    case SignInRefused:
      connection->ForceStop(std::make_exception_ptr(std::runtime_error(
          "Cannot sign by current data {" + connection->Path() + ", " + connection->Session() + "}")));
      break;
    case Accepted:
      connection->SetState(HubConnectionState::Connected, nullptr);
      break;
    // An answer with another value leaves the connection's state as it was.
    default:
      break;
  }
}

}  // namespace Network::Sulvane
