#pragma once

namespace Tamvire::Game::Popups {

// The cup rooms' search flag, which the popup manager reads: while a search
// runs no newly added popup is shown. The cup rooms page sets it; setting it
// shows the front popup again.
class CupRoomSearch {
 public:
  static bool Active() { return active_; }
  static void Active(bool value);

 private:
  static inline bool active_ = false;
};

}  // namespace Tamvire::Game::Popups
