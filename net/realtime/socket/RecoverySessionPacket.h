#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/realtime/socket/IPacketMessage.h"
#include "net/realtime/socket/OutputPacketBuffer.h"
#include "net/realtime/socket/PacketProtocolException.h"
#include "net/realtime/socket/RecoverySessionResultEnum.h"

namespace Network::Socket {

// Packet 65533, session recovery. The request carries the session and its
// keys; the answer a result byte and, when it is Ok, the new session and
// keys. Every result reaches the subscribers of this handler, which the
// options route to their recovery handler.
template <class TClient>
class RecoverySessionPacket : public IPacketMessage<TClient, RecoverySessionResultEnum> {
 public:
  static constexpr std::uint16_t PacketId = 65533;

  using IPacketMessage<TClient, RecoverySessionResultEnum>::IPacketMessage;
  using IClientPacket<TClient>::Receive;

  // Reading errors go back to the transport, which reports them.
  void Receive(const std::shared_ptr<TClient>& client, InputPacketBuffer& data) override {
    const auto result = static_cast<RecoverySessionResultEnum>(data.ReadByte());
    if (result == RecoverySessionResultEnum::Ok) {
      std::string session = data.ReadString16();
      const std::int32_t count = data.ReadInt32();
      if (count < 0) throw PacketProtocolException("a recovery answer declares a negative key count");
      // The count comes from the peer, so the list grows with what is read.
      std::vector<std::string> keys;
      for (std::int32_t i = 0; i < count; ++i) keys.push_back(data.ReadString16());
      if (client) client->SetRecoveryData(std::move(session), std::move(keys));
    }
    this->InvokeEvent(result);
  }

  // The request: the session, the key count and each key. Client data
  // without a session or keys sends nothing and reports NoData at once
  // through the recovery handler of the options given.
  template <class TOptions>
  static void Send(TClient& client, TOptions& options) {
    const auto session = client.Session();
    const auto keys = client.RecoverySessionKeyArray();
    if (!session || !keys) {
      if (const auto handler = options.RecoveryPacket()) handler->InvokeEvent(RecoverySessionResultEnum::NoData);
      return;
    }
    OutputPacketBuffer packet(32);
    packet.PacketId(PacketId);
    packet.WriteString16(*session);
    packet.WriteCollection(*keys, [](OutputPacketBuffer& out, const std::string& key) { out.WriteString16(key); });
    client.Send(std::move(packet));
  }
};

}  // namespace Network::Socket
