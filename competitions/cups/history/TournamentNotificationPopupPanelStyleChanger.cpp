/*
 * Copies the popup's title and the layout's colours onto the panel. Awake looks for the popup
 * among the parents unless the layout has set one, and Start, which runs after it, applies the
 * style; a title changed later needs another ChangeText call.
 */
#include "competitions/cups/history/TournamentNotificationPopupPanelStyleChanger.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "shell/popups/BasePopup.h"

namespace Tamvire::Game::Views {

void TournamentNotificationPopupPanelStyleChanger::Awake() {
  if (!_popup) _popup = GetComponentInParent<Popups::BasePopup>();
}

void TournamentNotificationPopupPanelStyleChanger::Start() { ChangeText(); }

void TournamentNotificationPopupPanelStyleChanger::ChangeText() {
  if (_popup && _panelLabel) {
    if (engine::Label* title = _popup->_basePopupControls.title.Get()) _panelLabel->text(title->text());
  }
  if (_completeButton) {
    _completeButton->gameObject().SetActive(_needCompleteButton);
    if (_needCompleteButton) _completeButton->color(_completeButtonColor);
  }
  if (_closeButton) _closeButton->color(_closeButtonColor);
  if (_closeButtonText) _closeButtonText->color(_closeButtonTextColor);
}

}  // namespace Tamvire::Game::Views
