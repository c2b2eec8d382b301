#pragma once

#include <memory>

#include "data/enums/ISlotPlayer.h"
#include "data/records/PackDto.h"
#include "engine/ui/Rect.h"

namespace Tamvire::Game::Popups {

// What the reward reveal shows, handed to it with IPopup::SetData: an opened
// pack in style 1 (blue) or 2 (red, daily) flying from a screen rectangle, or
// one MVP player (style 0, no pack).
struct OpenedStaffPackData {
  int style = 0;
  engine::Rect from;
  std::shared_ptr<Network::Data::ResultModels::Dtos::PackDto> pack;
  std::shared_ptr<Network::Data::Interfaces::ISlotPlayer> mvp;
};

}  // namespace Tamvire::Game::Popups
