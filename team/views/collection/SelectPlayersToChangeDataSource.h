#pragma once

#include <memory>
#include <vector>

#include "data/enums/ISlotPlayer.h"
#include "engine/core/Component.h"

namespace engine {
class GameObject;
}

namespace Tamvire::Game::Controllers {
class EPSController;
}

namespace Tamvire::Game::Views::Pages {

// The select-a-player view's rows: the candidates the team page offers for a
// slot, in display order, drawn by the view's recycling list one visible row
// at a time. Each row shows its candidate as not in the team, with the mark
// of where he came from. Main thread only.
class SelectPlayersToChangeDataSource final : public engine::Component {
 public:
  using SlotPlayer = std::shared_ptr<Network::Data::Interfaces::ISlotPlayer>;

  std::vector<SlotPlayer> ListSelectToChange;
  // The squad controller, for the contracts that mark a row as came.
  Controllers::EPSController* EpsController = nullptr;
  // The current season's number; 0 without a season record.
  int SeasonNum = 0;

  int GetItemCount() const { return static_cast<int>(ListSelectToChange.size()); }
  // Draws candidate `index` into the row; an index outside the list hides it.
  void SetCell(engine::GameObject& cell, int index);
};

}  // namespace Tamvire::Game::Views::Pages
