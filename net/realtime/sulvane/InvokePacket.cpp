/*
 * Passes a received invocation on to the client's hub connection, and throws when the client or
 * its connection is null, since nothing could run the call.
 */
#include "net/realtime/sulvane/InvokePacket.h"

#include <stdexcept>

#include "net/realtime/sulvane/SulvaneHubConnection.h"

namespace Network::Sulvane {

void InvokePacket::Receive(const std::shared_ptr<SulvaneSocketNetworkClient>& client,
                           Socket::InputPacketBuffer& data) {
  const auto connection = client ? client->connection() : nullptr;
  if (!connection) throw std::logic_error("an invocation arrived on a socket without a hub connection");
  connection->Invoke(data);
}

}  // namespace Network::Sulvane
