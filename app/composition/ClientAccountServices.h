#pragma once

namespace app {

// Gives the account popups what they need of the features: the team
// controller's e-mail requests and the beginner task of a bound address.
struct ClientAccountServices {
  static void Install();
};

}  // namespace app
