#pragma once

namespace Tamvire::Game::Popups {

// The room-search flag that the popup manager reads: while a search runs no
// newly added popup is shown. Setting it shows the front popup again.
class PvpRoomPage {
 public:
  static bool IsInSearch() { return inSearch_; }
  static void IsInSearch(bool value);

 private:
  static inline bool inSearch_ = false;
};

}  // namespace Tamvire::Game::Popups
