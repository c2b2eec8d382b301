#pragma once

#include "engine/types/DateTime.h"

namespace Tamvire::Game::Views::Pages {

// The weekly regular cup page.
class RegularCupsPage {
 public:
  // The round values of the details view, shared by the page class because
  // the calendar rows read them: the last round revealed, the round due by
  // the clock and when that round ends.
  static inline int DetailsRoundNum = 0;
  static inline int DetailsRoundNumDesired = 0;
  static inline engine::DateTime DetailsRoundEnd{};
};

}  // namespace Tamvire::Game::Views::Pages
