#pragma once

#include <string>

#include "data/records/MatchRecords.h"

namespace engine {
class GameObject;
}

namespace Tamvire::Game::Views::Pages {

class ZonesBlock;

// The live match page's templates ("Pages/Match", its event lines, spacers
// and rink points) and its --open registration: "Page:Match" shows the
// stand-in's full-match fixture in cup mode.
class PvpMatchPageTemplate {
 public:
  PvpMatchPageTemplate() = delete;

  static void Build(engine::GameObject& root);
  // Registers the templates and the opening; run at start-up next to the shell's.
  static void Register();
  // Opens a record on the main scene's match page, adding the page to the
  // navigator when the scene has none; empty, or why it could not.
  static std::string OpenInMain(const JQW::Application::Managers::DTOs::Battles::Match& match);
  // One half's three shot zones on the rink: the viewer's left of the centre
  // line, the rival's right of it.
  static ZonesBlock* BuildZones(engine::GameObject& rink, std::string name, bool mine);
};

}  // namespace Tamvire::Game::Views::Pages
