#pragma once

#include <memory>

#include "data/enums/ISlotPlayer.h"
#include "data/records/PackDto.h"
#include "engine/ui/Rect.h"

namespace Tamvire::Game::Popups {

// What the reward reveal shows, handed to it with IPopup::SetData: an opened
// pack in style 1 (blue), 2 (red, daily, rewards), 3 (season) or 4 (city)
// flying from a screen rectangle, or one MVP player (style 0, no pack). The
// fill picks the pack's form: the reveal, the talent cards or the ten-pack.
struct OpenedStaffPackData {
  enum class Fill { Pack, Talents, X10 };

  int style = 0;
  engine::Rect from;
  std::shared_ptr<Network::Data::ResultModels::Dtos::PackDto> pack;
  std::shared_ptr<Network::Data::Interfaces::ISlotPlayer> mvp;
  Fill fill = Fill::Pack;
  // Reveal at once, without the pack's animation (callers without the popup's class).
  bool disableEffect = false;
};

}  // namespace Tamvire::Game::Popups
