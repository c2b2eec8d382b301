#pragma once

namespace engine {
class GameObject;
}

namespace Tamvire::Game::Popups {

// The leagues' templates: the group information popup under its four popup
// types, and its opener (`--open Popup:LeagueInfoPopup` reads the league of
// "League/GetLeagueInfo").
class LeagueTemplates {
 public:
  LeagueTemplates() = delete;

  static void BuildInfoPopup(engine::GameObject& root);
  static void Register();
  // The league page ("Pages/Leagues") and its invitation rows.
  static void RegisterPage();
};

}  // namespace Tamvire::Game::Popups
