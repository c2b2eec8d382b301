#pragma once

namespace engine {
class GameObject;
}

namespace Tamvire::Game::Views::Pages {

// The templates of the match rooms: the matches page ("Pages/Matches"), the
// preparation page ("Pages/MatchPrepare"), the room card, the preparation
// card, the history row, the other club's squad row and the result popup;
// Register also asks the main scene to build the match pages.
class PvpRoomPageTemplate {
 public:
  PvpRoomPageTemplate() = delete;

  static void BuildRooms(engine::GameObject& root);
  static void BuildPrepare(engine::GameObject& root);
  static void BuildRoomCard(engine::GameObject& root);
  static void BuildPrepareCard(engine::GameObject& root);
  static void BuildResultPopup(engine::GameObject& root);
  // The older, always empty history page ("Pages/MatchesHistory") and its tabs.
  static void BuildHistory(engine::GameObject& root);
  static void BuildHistoryTab(engine::GameObject& root);
  static void Register();
};

}  // namespace Tamvire::Game::Views::Pages
