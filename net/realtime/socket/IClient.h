#pragma once

#include "net/realtime/socket/OutputPacketBuffer.h"

namespace Network::Socket {

// The transport as the client data sees it. Any thread.
class IClient {
 public:
  virtual ~IClient() = default;

  // Compiles the packet (which releases it) and sends it.
  virtual void Send(OutputPacketBuffer&& packet) = 0;
  virtual void Disconnect() = 0;
  // True while connected.
  virtual bool GetState() const = 0;
};

}  // namespace Network::Socket
