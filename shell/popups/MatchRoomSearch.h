#pragma once

namespace Tamvire::Game::Popups {

// The match rooms' search flag, which the popup manager reads: while a search
// runs no newly added popup is shown. The matches page sets it; setting it
// shows the front popup again.
class MatchRoomSearch {
 public:
  static bool Active() { return active_; }
  static void Active(bool value);

 private:
  static inline bool active_ = false;
};

}  // namespace Tamvire::Game::Popups
