#pragma once

namespace app {

// Registers the account's screens (the settings page in place of its
// placeholder among them) and gives the account popups what they need of the
// features: the team controller's e-mail requests and the beginner task of a
// bound address.
struct ClientAccountServices {
  static void Install();
};

}  // namespace app
