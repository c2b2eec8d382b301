#pragma once

#include <stdexcept>
#include <string>

namespace Network::Socket {

// A packet that breaks the wire format: a read past the packet's declared
// length, a header length out of range, a malformed value. A read error goes
// to the packet's handler-error path (reported, packet dropped, connection
// kept); a bad header ends the connection.
class PacketProtocolException : public std::runtime_error {
 public:
  explicit PacketProtocolException(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace Network::Socket
