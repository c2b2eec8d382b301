#pragma once

#include <string>
#include <string_view>

#include "engine/platform/DeviceFacts.h"

namespace Tamvire::Game::Account {

// The support mail of the settings page: a fixed subject and a body that
// asks for the question and then lists the player's, the application's and
// the device's facts, lines separated by CR LF.
class SupportMail {
 public:
  static constexpr std::string_view Subject = "Kestrova Request";

  SupportMail() = delete;

  static std::string Body(std::string_view userId, std::string_view teamName, const engine::DeviceFacts& facts);
  // Hands the prepared mail to the mail application, addressed to the
  // deployment's support address; answers whether it was handed over.
  static bool Send(std::string_view userId, std::string_view teamName);
};

}  // namespace Tamvire::Game::Account
