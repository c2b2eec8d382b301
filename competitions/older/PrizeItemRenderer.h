#pragma once

#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Label;
}

namespace Tamvire::Game::Views::Renderers {

// One line of the tourney prize table: a position and the five prize
// columns (pro, master, star, legend, second legend).
class PrizeItemRenderer final : public engine::Component {
 public:
  static constexpr std::string_view TemplateName = "TournamentRules/PrizeItem";

  engine::Handle<engine::Label> positionLabel;
  engine::Handle<engine::Label> proLabel;
  engine::Handle<engine::Label> masterLabel;
  engine::Handle<engine::Label> starLabel;
  engine::Handle<engine::Label> legendLabel;
  engine::Handle<engine::Label> legend2Label;

  // Writes the position text and the five numbers as decimal text.
  void SetData(const std::string& position, int proPrize, int masterPrize, int starPrize, int legendPrize,
               int legend2Prize);

  // Registers the row's template.
  static void Register();
};

}  // namespace Tamvire::Game::Views::Renderers
