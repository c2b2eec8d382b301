/*
 * Keeps the match history page in step with the match controller. Showing the page empties the
 * list, asks the controller for the history and the current match, and sets the navigation bar; a
 * won, lost or canceled match runs the same steps again. The controller's answers come through
 * callbacks, which hold the page by handle and do nothing once it is gone.
 */
#include "matches/pages/PVPHistoryPage.h"

#include "engine/core/GameObject.h"
#include "game/matches/MatchBattleController.h"
#include "shell/navigation/BasePage.h"
#include "shell/root/GameRoot.h"
#include "toolkit/events/EventsManager.h"

namespace Tamvire::Game::Views::Pages {

namespace {

using Controllers::MatchBattleController;
using Controllers::MatchBattleStates;
using ZRTools::EventsSystem::EventsManager;

// The matches tab is offered only while a match of the older modes runs.
bool ShowsMatchesTab(MatchBattleStates state) {
  // Any other state hides the tab when the match information arrives.
  return state == MatchBattleStates::Attacked || state == MatchBattleStates::Attack ||
         state == MatchBattleStates::Battle || state == MatchBattleStates::Bullites;
}

}  // namespace

// Null without a game root, so callers check the result before use.
MatchBattleController* PVPHistoryPage::Controller() {
  Controllers::IGameRoot* root = GameRoot::Instance();
  return root != nullptr ? root->GetController<MatchBattleController>() : nullptr;
}

// The page events are optional, but the bus subscriptions are made either way and last until
// OnDestroy, not just while the page shows. Each one added here needs its matching removal there.
void PVPHistoryPage::Awake() {
  if (auto* page = gameObject().GetComponent<Navigation::BasePage>()) {
    page->OnShow.Add(engine::MakeDelegate(this, &PVPHistoryPage::OnShow));
    page->OnHide.Add(engine::MakeDelegate(this, &PVPHistoryPage::OnHide));
  }
  auto& bus = EventsManager::Instance();
  bus.Add(MatchBattleController::MatchYouWinnerEvent, this, &PVPHistoryPage::OnMatchResult);
  bus.Add(MatchBattleController::MatchYouLooseEvent, this, &PVPHistoryPage::OnMatchResult);
  // A cancellation is bound to OnShow directly, while results go through OnMatchResult, which
  // takes the result model and ignores it.
  bus.Add(MatchBattleController::MatchCanceledEvent, this, &PVPHistoryPage::OnShow);
}

void PVPHistoryPage::OnDestroy() {
  if (auto* page = gameObject().GetComponent<Navigation::BasePage>()) {
    page->OnShow.Remove(engine::MakeDelegate(this, &PVPHistoryPage::OnShow));
    page->OnHide.Remove(engine::MakeDelegate(this, &PVPHistoryPage::OnHide));
  }
  auto& bus = EventsManager::Instance();
  bus.Remove(MatchBattleController::MatchYouWinnerEvent, this, &PVPHistoryPage::OnMatchResult);
  bus.Remove(MatchBattleController::MatchYouLooseEvent, this, &PVPHistoryPage::OnMatchResult);
  bus.Remove(MatchBattleController::MatchCanceledEvent, this, &PVPHistoryPage::OnShow);
}

void PVPHistoryPage::OnMatchResult(std::shared_ptr<CompleteMatchResultModel>) { OnShow(); }

void PVPHistoryPage::OnShow() {
  ClearList();
  if (MatchBattleController* controller = Controller()) {
    // The handle is tested when the answer arrives, since the page may have been destroyed in the
    // meantime; a captured this would then dangle.
    controller->GetMatchBattleHistory([handle = engine::Handle<PVPHistoryPage>(this)] {
      if (handle) handle->BuildMatchesHistory();
    });
    controller->GetMatchInfo([handle = engine::Handle<PVPHistoryPage>(this)] {
      // The controller is looked up again for the same reason: the one that was asked may no
      // longer be there when the answer comes.
      MatchBattleController* current = Controller();
      if (!handle || current == nullptr || !handle->_navBar) return;
      handle->_navBar->ShowButton(1, ShowsMatchesTab(current->CurrentMatchBattleState()));
    }, false, false);
  }
  // Outside the controller check, so the tab is selected and the second bar hidden even without a
  // controller.
  if (_navBar) _navBar->SelectButton(4, true);
  if (_secondNavBar) _secondNavBar->SetActive(false);
}

void PVPHistoryPage::OnHide() { ClearList(); }

// The controller keeps no history model in this client, so there is never a
// summary or a row to add.
void PVPHistoryPage::BuildMatchesHistory() {}

void PVPHistoryPage::ClearList() {
  // A page without a list has nothing to clear, so both showing and hiding it still work.
  if (!_historyList) return;
  for (engine::GameObject* child : _historyList->gameObject().Children()) engine::Destroy(child);
}

}  // namespace Tamvire::Game::Views::Pages
