#pragma once

namespace engine {
class GameObject;
}

namespace Tamvire::Game::Views::Pages {

// The templates of the live cups: the cup rooms page ("Pages/CupRooms"), the
// preparation page ("Pages/CupPrepare"), the live view ("Pages/Tournament"),
// the history row ("Cups/HistoryRow") and the result popup
// TournamentWonNotificationPopup. Register also asks the main scene to build
// the three cup pages, so the rooms page follows the hub from the scene's load.
class CupsPagesTemplate {
 public:
  CupsPagesTemplate() = delete;

  static void BuildRooms(engine::GameObject& root);
  static void BuildPrepare(engine::GameObject& root);
  static void BuildLive(engine::GameObject& root);
  static void BuildResultPopup(engine::GameObject& root);
  static void Register();
};

}  // namespace Tamvire::Game::Views::Pages
