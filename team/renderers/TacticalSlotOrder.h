#pragma once

#include <algorithm>
#include <vector>

#include "data/records/TacticDto.h"

namespace Tamvire::Game::Views::Renderers {

// Orders a tactic's slots by Id, in place: the field and the scheme drawing
// pair slots with cards and markers by this order. Slots without an Id go
// last, in the order they came.
inline void SortSlotsById(std::vector<JQW::Application::Managers::DTOs::SlotDto>& slots) {
  using JQW::Application::Managers::DTOs::SlotDto;
  std::stable_sort(slots.begin(), slots.end(), [](const SlotDto& a, const SlotDto& b) {
    if (!a.Id || !b.Id) return a.Id.has_value() && !b.Id.has_value();
    return *a.Id < *b.Id;
  });
}

}  // namespace Tamvire::Game::Views::Renderers
