#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Label;
}

namespace Tamvire::Game::UI::Components {
class LogoImage;
}

namespace Tamvire::Game::Views::Renderers {

// A rating row of the older cups: place, club name, wins, prize texts and a
// logo. Nothing fills it; it has no behaviour.
class TournamentRatingItemRenderer final : public engine::Component {
 public:
  engine::Handle<engine::Label> _place;
  engine::Handle<engine::Label> _name;
  engine::Handle<engine::Label> _wins;
  engine::Handle<engine::Label> _prizes;
  engine::Handle<UI::Components::LogoImage> _logo;
};

}  // namespace Tamvire::Game::Views::Renderers
