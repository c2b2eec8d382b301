/*
 * Formats an end point, taking a colon in the address to mean IPv6.
 */
#include "net/realtime/socket/IPEndPoint.h"

namespace Network::Socket {

std::string IPEndPoint::ToString() const {
  const bool v6 = Address.find(':') != std::string::npos;
  return (v6 ? "[" + Address + "]" : Address) + ":" + std::to_string(Port);
}

}  // namespace Network::Socket
