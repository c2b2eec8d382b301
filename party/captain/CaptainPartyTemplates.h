#pragma once

#include <string_view>

namespace engine {
class GameObject;
}

namespace Tamvire::Game::Views::Popups {

// The captain party's popup templates and their --open openers.
class CaptainPartyTemplates {
 public:
  CaptainPartyTemplates() = delete;

  // The roles-of-the-day panel's template name.
  static constexpr std::string_view RolesOfDayTemplate = "Party/CaptainRolesOfDay";

  // Registers "Popups/CaptainPartyRewardsInfoPopup" and the opener that loads
  // the party ("CaptainParty/GetParty") into the controller first.
  static void Register();
  // The popup: the goals line, two role lines and the six rewards.
  static void BuildRewardsInfoPopup(engine::GameObject& root);
  // The roles-of-the-day panel of the missions tab: the role lines alone, on
  // the same class.
  static void BuildRolesOfDay(engine::GameObject& root);
};

}  // namespace Tamvire::Game::Views::Popups
