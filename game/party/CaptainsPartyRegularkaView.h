#pragma once

#include "engine/types/DateTime.h"

namespace Tamvire::Game::Controllers {

// The round values of the captains' weekly cup view, shared by the whole
// class because the calendar rows of that cup read them: the last round the
// day's table has been brought to, the round due by the clock and when it
// ends. The view (Views::Pages::CaptainsPartyRegularkaView, which derives
// from this) advances them as it reveals rounds.
struct CaptainsPartyRegularkaView {
  static inline int DetailsRoundNum = 0;
  static inline int DetailsRoundNumDesired = 0;
  static inline engine::DateTime DetailsRoundEnd{};
};

}  // namespace Tamvire::Game::Controllers
