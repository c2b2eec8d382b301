#pragma once

namespace engine {
class GameObject;
}

namespace Tamvire::Game::Views::Pages {

// The bot battle page ("Pages/BotBattlePage", a page of the main scene), its
// leaderboard row ("Matches/BattleLogRow") and the older match notice
// (popup MatchNotificationPopup), whose --open registration reads the
// stand-in's "Data/MatchNotification" club.
class BotBattlePageTemplate {
 public:
  BotBattlePageTemplate() = delete;

  static void Build(engine::GameObject& root);
  static void BuildRow(engine::GameObject& root);
  static void BuildNotice(engine::GameObject& root);
  static void Register();
};

}  // namespace Tamvire::Game::Views::Pages
