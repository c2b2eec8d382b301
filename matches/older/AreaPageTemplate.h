#pragma once

#include <string>

#include "game/matches/AreaMatchRecord.h"

namespace engine {
class GameObject;
}

namespace Tamvire::Game::Views::Pages {

// The older rink page's templates ("Pages/Area", its panel line and rink
// point) and its --open registration: "Page:Area" replays the stand-in's
// older match on the main scene.
class AreaPageTemplate {
 public:
  AreaPageTemplate() = delete;

  static void Build(engine::GameObject& root);
  static void BuildInfoLine(engine::GameObject& root);
  static void BuildPoint(engine::GameObject& root);
  static void Register();
  // Opens the record on the main scene's rink page, adding the page when the
  // scene has none; empty, or why it could not.
  static std::string OpenInMain(const Models::AreaMatchRecord& record);
};

}  // namespace Tamvire::Game::Views::Pages
