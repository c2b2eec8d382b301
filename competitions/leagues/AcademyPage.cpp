/*
 * Subscribes the page to page changes and two bus events in Awake and takes the same subscriptions
 * back in OnDestroy. The three handlers are empty, so the pairing of Add and Remove is the rule to
 * keep here.
 */
#include "competitions/leagues/AcademyPage.h"

#include "game/competitions/LeagueController.h"
#include "shell/navigation/PageNavigatorManager.h"
#include "shell/root/GameRoot.h"
#include "toolkit/events/EventsManager.h"

namespace Tamvire::Game::Views::Pages {

using ZRTools::EventsSystem::EventsManager;

void AcademyPage::Awake() {
  if (Controllers::IGameRoot* root = GameRoot::Instance()) {
    _controller = root->GetController<Controllers::LeagueController>();
  }
  _navigator = Navigation::PageNavigatorManager::Instance();
  if (_navigator != nullptr) _navigator->AddPageChangeHandler(this);
  EventsManager& events = EventsManager::Instance();
  events.Add(UpdateTeamsEvt, this, &AcademyPage::OnUpdateTeams);
  events.Add(UpdateCardsEvt, this, &AcademyPage::OnUpdateCards);
}

void AcademyPage::OnDestroy() {
  EventsManager& events = EventsManager::Instance();
  events.Remove(UpdateTeamsEvt, this, &AcademyPage::OnUpdateTeams);
  events.Remove(UpdateCardsEvt, this, &AcademyPage::OnUpdateCards);
  // The navigator is fetched again and compared with the stored pointer, which is not
  // dereferenced: if the singleton is gone or was replaced, there is nothing to remove this page
  // from.
  if (auto* navigator = Navigation::PageNavigatorManager::Instance(); navigator != nullptr && navigator == _navigator) {
    navigator->RemovePageChangeHandler(this);
  }
  _navigator = nullptr;
}

void AcademyPage::OnPageChanged(NavigationPageTypes /*selected*/, NavigationPageTypes /*prev*/) {}

void AcademyPage::OnUpdateTeams() {}

void AcademyPage::OnUpdateCards() {}

}  // namespace Tamvire::Game::Views::Pages
