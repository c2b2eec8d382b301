/*
 * Switches a page's object on and off and raises its events, bringing up the enclosing object
 * first when the page cannot be seen.
 */
#include "shell/navigation/BasePage.h"

#include "engine/core/GameObject.h"

namespace Tamvire::Game::Navigation {

void BasePage::Show() {
  if (!gameObject().activeInHierarchy()) {
    if (engine::GameObject* parent = parentPage.Get()) {
      parent->SetActive(true);
      if (callShowOnParent) {
        // A page on the parent object itself would otherwise call itself.
        if (auto* parentOwn = parent->GetComponent<BasePage>(); parentOwn != nullptr && parentOwn != this) {
          parentOwn->Show();
        }
      }
    }
    gameObject().SetActive(true);
    OnShow.Invoke();
  }
  OnShowAlways.Invoke();
}

void BasePage::Hide() {
  if (alwaysActive) {
    if (!gameObject().activeSelf()) Show();
    return;
  }
  if (gameObject().activeSelf()) {
    // Listeners run while the page is still active.
    OnHide.Invoke();
    gameObject().SetActive(false);
  }
}

}  // namespace Tamvire::Game::Navigation
