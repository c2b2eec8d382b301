#pragma once

#include <optional>
#include <stdexcept>

#include "net/realtime/socket/IPEndPoint.h"

namespace Network::Socket {

// Raised by the transport when the peer is gone: a receive that brought no
// byte (the peer closed the stream) or a send that moved none.
class ConnectionLostException : public std::runtime_error {
 public:
  ConnectionLostException(const std::optional<IPEndPoint>& ipep, bool receive);

  bool Receive() const { return receive_; }

 private:
  bool receive_;
};

}  // namespace Network::Socket
