/*
 * Shows or removes a badge according to what TeamController::IsMenuPassed says of its key. Refresh
 * runs at start and whenever UpdateEvent is raised, while a tap sends PassMenu and waits for the
 * answer before the object goes. The button and event subscriptions made in Awake are undone in
 * OnDestroy.
 */
#include "home/footer/NewMenuNotifier.h"

#include "engine/core/GameObject.h"
#include "shell/root/GameRoot.h"
#include "game/team/TeamController.h"
#include "toolkit/events/EventsManager.h"

namespace Tamvire::Game::Views {

namespace {

using Controllers::TeamController;
using ZRTools::EventsSystem::EventsManager;

TeamController* Team() {
  Controllers::IGameRoot* root = GameRoot::Instance();
  return root != nullptr ? root->GetController<TeamController>() : nullptr;
}

}  // namespace

void NewMenuNotifier::Awake() {
  if (engine::Button* button = _button.Get())
    button->onClick().AddListener(engine::MakeDelegate(this, &NewMenuNotifier::OnClick));
  EventsManager::Instance().Add(UpdateEvent, this, &NewMenuNotifier::Refresh);
}

void NewMenuNotifier::OnDestroy() {
  if (engine::Button* button = _button.Get())
    button->onClick().RemoveListener(engine::MakeDelegate(this, &NewMenuNotifier::OnClick));
  EventsManager::Instance().Remove(UpdateEvent, this, &NewMenuNotifier::Refresh);
}

void NewMenuNotifier::Refresh() {
  TeamController* team = Team();
  // Without a controller the key counts as not passed, so the badge is shown.
  if (team != nullptr && team->IsMenuPassed(_key)) {
    engine::Destroy(&gameObject());
    return;
  }
  if (engine::Image* badge = _notif.Get()) badge->gameObject().SetActive(true);
}

void NewMenuNotifier::OnClick() {
  TeamController* team = Team();
  if (team == nullptr) return;
  if (team->IsMenuPassed(_key)) {
    engine::Destroy(&gameObject());
    return;
  }
  // The answer can arrive after this object is destroyed, so the lambda holds a handle and tests
  // it instead of capturing this. An answer of false leaves the badge in place.
  engine::Handle<NewMenuNotifier> self(this);
  team->PassMenu(_key, [self](bool passed) {
    if (passed && self) engine::Destroy(&self->gameObject());
  });
}

}  // namespace Tamvire::Game::Views
