#pragma once

#include <string_view>

namespace Tamvire::Game {

// The names of the global bus events that the shell raises and handles.
struct GlobalEventTypes {
  // Raised by the network manager when reachability is lost and when it returns; no payload.
  static constexpr std::string_view InternetConnectionLost = "noInternetConnection";
  static constexpr std::string_view InternetConnectionExist = "internetConnectionEstablished";
  // Payload bool; nothing raises it.
  static constexpr std::string_view SocialAccountConnectedResult = "socialAccountConnectedResult";
  // Payload int, the request key: before a blocking request and after its success.
  static constexpr std::string_view ServerRequestSended = "serverRequestSended";
  static constexpr std::string_view ServerResponceRecieved = "serverResponceRecieved";
  // Payload the error map (string to list of strings).
  static constexpr std::string_view ServerResponceError = "serverResponceError";
  // No payload: resume after a short pause, and the pause.
  static constexpr std::string_view GameUnpaused = "gameUnpaused";
  static constexpr std::string_view GamePaused = "gamePaused";
  // No payload: the sign-in's service states.
  static constexpr std::string_view TechWorksActivated = "TechWorksActivated";
  static constexpr std::string_view YouBanned = "YouBanned";
  static constexpr std::string_view ObsoleteVersion = "ObsoleteVersion";
};

}  // namespace Tamvire::Game
