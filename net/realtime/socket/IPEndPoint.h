#pragma once

#include <cstdint>
#include <string>

namespace Network::Socket {

// An IP address (as text) and a port, the remote end of a connection.
struct IPEndPoint {
  std::string Address;
  std::uint16_t Port = 0;

  // "127.0.0.1:4625"; IPv6 addresses in brackets: "[::1]:4625".
  std::string ToString() const;

  bool operator==(const IPEndPoint&) const = default;
};

}  // namespace Network::Socket
