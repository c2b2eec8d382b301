#pragma once

#include <string>
#include <string_view>

namespace engine {
class GameObject;
class Toggle;
class ToggleGroup;
}  // namespace engine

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
  // One tab of a ratings tab bar: a toggle of `group` across the share
  // `width` of the bar's width around the share `centre`, a small gap from
  // its neighbours, its text from `key`.
  static engine::Toggle* AddTab(engine::GameObject& bar, std::string name, std::string_view key, float centre,
                                float width, engine::ToggleGroup* group);
  // Registers the templates and joins the page to the main scene.
  static void Register();
};

}  // namespace Tamvire::Game::Views::Pages
