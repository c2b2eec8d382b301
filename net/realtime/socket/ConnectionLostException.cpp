/*
 * Builds the message of a lost connection from the failed direction and the remote end.
 */
#include "net/realtime/socket/ConnectionLostException.h"

#include <string>

namespace Network::Socket {

namespace {

std::string Message(const std::optional<IPEndPoint>& ipep, bool receive) {
  // Without an end point the parentheses stay empty, as in "Connection lost ()".
  return std::string("Cannot ") + (receive ? "receive" : "send") + " packet data. Connection lost (" +
         (ipep ? ipep->ToString() : std::string()) + ")";
}

}  // namespace

ConnectionLostException::ConnectionLostException(const std::optional<IPEndPoint>& ipep, bool receive)
    : std::runtime_error(Message(ipep, receive)), receive_(receive) {}

}  // namespace Network::Socket
