#pragma once

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
}

namespace Tamvire::Game::Views::Renderers {
class PrizeItemRenderer;
}

namespace Tamvire::Game::Views::Pages {

// The tourney prize table (page TournamentsRulesOBSOLETE): two regular
// lines and one line per play-off place, from the server constants
// PrizesTourney and PrizesPo. Built once, when the page first becomes active.
class TournamentRulesPage final : public engine::Component {
 public:
  static constexpr std::string_view TemplateName = "Pages/TournamentsRulesOBSOLETE";
  // The play-off line shown with the winner's text instead of its number.
  static constexpr int kWinnerLine = 4;
  static constexpr std::string_view kWinnerKey = "game.main.regulartournament.winner";

  engine::Handle<engine::GameObject> prizeList;
  engine::Handle<Renderers::PrizeItemRenderer> regularLine1;
  engine::Handle<Renderers::PrizeItemRenderer> regularLine2;

  void OnEnable() override;

  static void Register();

 private:
  void FillTable();

  bool filled_ = false;
};

}  // namespace Tamvire::Game::Views::Pages
