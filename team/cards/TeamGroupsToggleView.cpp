/*
 * Turns a group index into switching one toggle on, logging a warning and changing nothing when
 * the index or handle is unusable.
 */
#include "team/cards/TeamGroupsToggleView.h"

#include "engine/log/Log.h"

namespace Tamvire::Game::Views::Renderers {

void TeamGroupsToggleView::SetGroup(int idx) {
  if (idx < 0 || idx >= static_cast<int>(_groups.size()) || !_groups[static_cast<std::size_t>(idx)]) {
    engine::Log::Warning("TeamGroupsToggleView: no group {}", idx);
    return;
  }
  _groups[static_cast<std::size_t>(idx)]->isOn(true);
}

}  // namespace Tamvire::Game::Views::Renderers
