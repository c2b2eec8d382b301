/*
 * Fills one recycled row of the player list from the candidate at its index, and hides the row
 * when there is none.
 */
#include "team/views/collection/SelectPlayersToChangeDataSource.h"

#include "engine/core/GameObject.h"
#include "team/renderers/PlayerInCollectionRenderer.h"
#include "team/views/collection/CollectionRules.h"

namespace Tamvire::Game::Views::Pages {

void SelectPlayersToChangeDataSource::SetCell(engine::GameObject& cell, int index) {
  auto* row = cell.GetComponent<Renderers::PlayerInCollectionRenderer>();
  if (row == nullptr) return;
  // The range is tested before the element is read, and an empty pointer hides the row too, so the
  // code below can dereference the candidate.
  if (index < 0 || index >= GetItemCount() || !ListSelectToChange[static_cast<std::size_t>(index)]) {
    cell.SetActive(false);
    return;
  }
  const SlotPlayer& member = ListSelectToChange[static_cast<std::size_t>(index)];
  row->SetData(member);
  row->SetInTeam(false);
  const CollectionRules::CameMark mark = CollectionRules::SelectRowMark(EpsController, *member, SeasonNum);
  row->SetCameStatus(mark.came, mark.season);
}

}  // namespace Tamvire::Game::Views::Pages
