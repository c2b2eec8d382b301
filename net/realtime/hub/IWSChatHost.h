#pragma once

#include <string_view>

namespace Network::Hub {

// What the hub client needs of the layers above it: the shell installs one at
// start-up (WSChat::Host), tests a recording one. Main thread only.
class IWSChatHost {
 public:
  virtual ~IWSChatHost() = default;

  // Opens the alert popup on top with its opening sound, titled with the
  // translated key, the yes button hidden and the other button labelled
  // "game.common.closebutton" in upper case; closing it reloads the game.
  virtual void ShowReloadAlert(std::string_view titleKey) = 0;
  // The root's game reload, here always without a random delay.
  virtual void ReloadGame(bool randomDelay) = 0;
  // The administration controller's flags.
  virtual bool IsAdmin() = 0;
  virtual void IsTechWorks(bool value) = 0;
  // Stores the bought single-mode tokens in the signed-in club's user data.
  virtual void CurrentSingleModeTokensPayed(int count) = 0;
};

}  // namespace Network::Hub
