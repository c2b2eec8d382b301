/*
 * Sends a button's click to one of two pages, chosen from the match controller's state at the
 * moment of the click.
 */
#include "matches/older/NavigateToMatchesAndRivals.h"

#include "engine/events/Delegate.h"
#include "game/matches/MatchBattleController.h"
#include "shell/navigation/PageNavigatorManager.h"
#include "shell/root/GameRoot.h"

namespace Tamvire::Game::Views::Components {

using Controllers::MatchBattleStates;

// The switch has no default, so a compiler can warn when a new state is left out; until it is
// listed, such a state leads to SearchRival.
NavigationPageTypes NavigateToMatchesAndRivals::Target(MatchBattleStates state) {
  switch (state) {
    case MatchBattleStates::Attacked:
    case MatchBattleStates::Attack:
    case MatchBattleStates::Battle:
    case MatchBattleStates::Bullites:
      return NavigationPageTypes::Matches;
    case MatchBattleStates::Selection:
    case MatchBattleStates::Empty:
      break;
  }
  return NavigationPageTypes::SearchRival;
}

void NavigateToMatchesAndRivals::Awake() {
  Controllers::IGameRoot* root = GameRoot::Instance();
  // Looked up once and kept. If it is null, Go assumes Selection and so opens SearchRival.
  _controller = root != nullptr ? root->GetController<Controllers::MatchBattleController>() : nullptr;
}

void NavigateToMatchesAndRivals::OnEnable() {
  if (_button) _button->onClick().AddListener(engine::MakeDelegate(this, &NavigateToMatchesAndRivals::Go));
}

void NavigateToMatchesAndRivals::OnDisable() {
  // Must name the same object and method as OnEnable, or clicks would pile up with each enabling.
  if (_button) _button->onClick().RemoveListener(engine::MakeDelegate(this, &NavigateToMatchesAndRivals::Go));
}

void NavigateToMatchesAndRivals::Go() {
  const MatchBattleStates state =
      _controller != nullptr ? _controller->CurrentMatchBattleState() : MatchBattleStates::Selection;
  if (Navigation::IPageNavigator* navigator = Navigation::PageNavigatorManager::Instance()) {
    navigator->GotoPage(Target(state));
  }
}

}  // namespace Tamvire::Game::Views::Components
