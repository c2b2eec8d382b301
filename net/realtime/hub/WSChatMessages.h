#pragma once

#include <cstddef>

namespace Network::Hub {

class HubConnection;

}  // namespace Network::Hub

class WSChat;

namespace Network::Hub {

// The notifications hub's server-to-client messages: for each, in table
// order, its target, its exact argument list, its "[EVENT]" log line (where
// it has one) and the WSChat event that carries it, or its in-place handler.
// A handler writes its line at warning level, then raises its event with the
// arguments unchanged; nothing is filtered, merged or de-duplicated. Handlers
// do nothing once their WSChat is gone. Main thread only.
class WSChatMessages {
 public:
  static constexpr std::size_t Count = 74;

  // Registers every message on the connection, each once.
  static void Register(HubConnection& hub, WSChat& chat);
};

}  // namespace Network::Hub
