#pragma once

#include <string_view>

namespace Network::Sulvane {

enum class HubConnectionState { Disconnected = 0, Connected = 1, Connecting = 2, Reconnecting = 3 };

// The state's name as the send error reports it ("Connecting").
constexpr std::string_view ToString(HubConnectionState state) {
  switch (state) {
    case HubConnectionState::Disconnected: return "Disconnected";
    case HubConnectionState::Connected: return "Connected";
    case HubConnectionState::Connecting: return "Connecting";
    case HubConnectionState::Reconnecting: return "Reconnecting";
  }
  return "Unknown";
}

}  // namespace Network::Sulvane
