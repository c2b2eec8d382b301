#pragma once

namespace engine {
class GameObject;
}

namespace Tamvire::Game::Views::Pages {

// The city page's template ("Pages/City"): the counters, the token and pack
// blocks, the map of the seven buildings, the building popups and the player
// selector; with the page's opener for scripts/run, which enters through
// CityPage::GoHere so the opening condition runs.
class CityTemplates {
 public:
  CityTemplates() = delete;

  static constexpr const char* PageTemplate = "Pages/City";

  static void BuildPage(engine::GameObject& root);
  static void Register();
};

}  // namespace Tamvire::Game::Views::Pages
