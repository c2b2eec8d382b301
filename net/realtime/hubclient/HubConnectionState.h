#pragma once

#include <string_view>

namespace Network::Hub {

// The states of a hub connection, numbered as callers compare them.
// Negotiating and Redirected never occur: the client skips negotiation.
enum class HubConnectionState {
  Initial = 0,
  Authenticating = 1,
  Negotiating = 2,
  Redirected = 3,
  Reconnecting = 4,
  Connected = 5,
  CloseInitiated = 6,
  Closed = 7,
};

constexpr std::string_view ToString(HubConnectionState state) {
  switch (state) {
    case HubConnectionState::Initial: return "Initial";
    case HubConnectionState::Authenticating: return "Authenticating";
    case HubConnectionState::Negotiating: return "Negotiating";
    case HubConnectionState::Redirected: return "Redirected";
    case HubConnectionState::Reconnecting: return "Reconnecting";
    case HubConnectionState::Connected: return "Connected";
    case HubConnectionState::CloseInitiated: return "CloseInitiated";
    case HubConnectionState::Closed: return "Closed";
  }
  return "Unknown";
}

}  // namespace Network::Hub
