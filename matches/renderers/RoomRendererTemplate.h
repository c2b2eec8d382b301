#pragma once

namespace engine {
class GameObject;
}

namespace Tamvire::Game::Views::Renderers {

// The room card's template ("Matches/RoomCard"): icon, name, power band,
// rewards, the online look (energy price) and the solo look (token price),
// the selection frame and the dark overlay.
class RoomRendererTemplate {
 public:
  RoomRendererTemplate() = delete;

  static void Build(engine::GameObject& root);
  // Registers the card and, next to it, the solo queue popup its lobbies open.
  static void Register();
};

}  // namespace Tamvire::Game::Views::Renderers
