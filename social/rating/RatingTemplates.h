#pragma once

namespace engine {
class GameObject;
}

namespace Tamvire::Game::Views::Pages {

// The rating page ("Pages/Rating", page Rating) and its two rows
// ("Rating/Row", "Rating/CaptainRow"), which every leaderboard of the game
// instantiates.
class RatingTemplates {
 public:
  RatingTemplates() = delete;

  static void BuildRow(engine::GameObject& root);
  static void BuildCaptainRow(engine::GameObject& root);
  static void BuildPage(engine::GameObject& root);
  // Registers the templates and joins the page to the main scene.
  static void Register();
};

}  // namespace Tamvire::Game::Views::Pages
