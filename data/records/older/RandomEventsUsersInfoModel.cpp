/*
 * Spends a user's available events one at a time: a draw picks a kind through pointers to the
 * counters, lowers that counter and refreshes the total.
 */
#include "data/records/older/RandomEventsUsersInfoModel.h"

#include <array>

#include "engine/util/Random.h"

namespace BrelloqDraskel::Data::InfoModels {

void RandomEventsUsersInfoModel::RecalcAvailable() { Length = StrongReception + Offside + Forwarding; }

std::optional<std::int32_t> RandomEventsUsersInfoModel::GetNewRandomEvent() {
  const std::array<std::int32_t*, 3> counts{&StrongReception, &Offside, &Forwarding};
  // Without this exit neither loop below could stop at a valid counter.
  if (StrongReception < 1 && Offside < 1 && Forwarding < 1) return std::nullopt;
  std::int32_t kind = 0;
  // With counts 2, 1, 1 and Length 4 the kind is random; the next draw sees 3 and takes the first
  // available.
  if (Length >= 4) {
    // At least one kind is available, so the draw ends.
    do {
      kind = engine::Random::Range(0, 3);
    } while (*counts[static_cast<std::size_t>(kind)] < 1);
  } else {
    while (*counts[static_cast<std::size_t>(kind)] < 1) ++kind;
  }
  *counts[static_cast<std::size_t>(kind)] -= 1;
  RecalcAvailable();
  return kind;
}

}  // namespace BrelloqDraskel::Data::InfoModels
