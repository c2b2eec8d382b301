#pragma once

#include <string_view>

#include "toolkit/widgets/AnimPlayer.h"

namespace Tamvire::Game::Views {

// The home scene's intro animation: plays on the bus event PlayEvent and
// returns to its first state on ResetEvent (the loading screen raises both
// when the main scene is shown).
class HomeAnimPlayer : public UIAnim::AnimPlayer {
 public:
  static constexpr std::string_view PlayEvent = "HomeAnimPLayer.PlayEvent";
  static constexpr std::string_view ResetEvent = "HomeAnimPLayer.ResetEvent";

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void OnPlay() { Play(); }
  void OnReset() { ResetState(); }
};

}  // namespace Tamvire::Game::Views
