#pragma once

namespace engine {
class GameObject;
}

namespace Tamvire::Game::Views {

// The templates of the simple season: the page "Pages/Season", its small and
// big ladder cards, the home page's banners "Home/SeasonBanners" and the
// ladder match's result popup (MatchWinLooseOlympPopup); registering also
// adds the page to the main scene and lets the result popup open on its own
// with the stand-in's ladder match answer.
class SeasonTemplates {
 public:
  SeasonTemplates() = delete;

  static void Register();

  static void BuildPage(engine::GameObject& root);
  static void BuildSmallCard(engine::GameObject& root);
  static void BuildBigCard(engine::GameObject& root);
  static void BuildBanners(engine::GameObject& root);
  static void BuildResultPopup(engine::GameObject& root);
};

}  // namespace Tamvire::Game::Views
