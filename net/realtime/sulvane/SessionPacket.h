#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "net/realtime/socket/ClientOptions.h"
#include "net/realtime/socket/IClientPacket.h"
#include "net/realtime/sulvane/SulvaneSocketNetworkClient.h"

namespace Network::Sulvane {

// Packet 1. To the server: the hub path and the session. From the server one
// byte: 0 the hub path was not found, 1 the sign-in data was refused, 255
// accepted.
class SessionPacket final : public Socket::IClientPacket<SulvaneSocketNetworkClient> {
 public:
  static constexpr std::uint16_t PacketId = 1;
  static constexpr std::uint8_t PathNotFound = 0;
  static constexpr std::uint8_t SignInRefused = 1;
  static constexpr std::uint8_t Accepted = 255;

  SessionPacket(Socket::ClientOptions<SulvaneSocketNetworkClient>& options,
                std::weak_ptr<SulvaneHubConnection> connection);

  static void Send(SulvaneSocketNetworkClient& client, const std::string& path, const std::string& session);

  using Socket::IClientPacket<SulvaneSocketNetworkClient>::Receive;
  // 0 and 1 force-stop the hub connection with an error, 255 makes it
  // Connected; any other answer changes nothing.
  void Receive(Socket::InputPacketBuffer& data) override;

 private:
  std::weak_ptr<SulvaneHubConnection> connection_;
};

}  // namespace Network::Sulvane
