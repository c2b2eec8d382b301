#pragma once

#include <memory>

#include "net/realtime/socket/InputPacketBuffer.h"

namespace Network::Socket {

// The base of every packet handler. The transport calls Receive on its
// receive thread with the connection's client data and the packet, positioned
// at the first payload byte; the reader is valid only until Receive returns.
template <class TClient>
class IPacket {
 public:
  virtual ~IPacket() = default;

  virtual void Receive(const std::shared_ptr<TClient>& client, InputPacketBuffer& data) = 0;
};

}  // namespace Network::Socket
