#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "shell/navigation/NavigationPageTypes.h"
#include "toolkit/widgets/INavigationClick.h"

namespace Tamvire::Game::Controllers {
class MatchBattleController;
enum class MatchBattleStates;
}  // namespace Tamvire::Game::Controllers

namespace Tamvire::Game::Views::Components {

// The matches button of the older matches: while enabled, a click goes to
// the running match (Matches) in a match state and to the rival search
// (SearchRival) otherwise. A ButtonBlocker on its object switches it.
class NavigateToMatchesAndRivals final : public engine::Component, public INavigationClick {
 public:
  engine::Handle<engine::Button> _button;

  // Matches for Attacked, Attack, Battle and Bullites; SearchRival for Selection and Empty.
  static NavigationPageTypes Target(Controllers::MatchBattleStates state);
  void Go();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  Controllers::MatchBattleController* _controller = nullptr;
};

}  // namespace Tamvire::Game::Views::Components
