/*
 * Assembles the delete-account popup: a framed panel, its texts, the confirmation field and two
 * buttons. The widgets are stored in DeleteAccountPopup's handles, and that class attaches the
 * behaviour in Start. Start skips empty handles, so they must be filled before it runs.
 */
#include "account/ui/AccountStyle.h"
#include "account/popups/AccountTemplates.h"
#include "account/popups/DeleteAccountPopup.h"
#include "account/ui/AccountWidgets.h"
#include "engine/ui/LayoutElement.h"
#include "shell/popups/AnimatedPopup.h"

namespace Tamvire::Game::Account {

using S = AccountStyle;
using W = AccountWidgets;

void AccountTemplates::BuildDeleteAccountPopup(engine::GameObject& root) {
  engine::RectTransform* panel = W::Frame(root);
  engine::GameObject& body = panel->gameObject();
  auto* popup = root.AddComponent<DeleteAccountPopup>();
  popup->_basePopupControls.title = W::Label(body, "Title", S::TitleFontSize, "game.popups.deleteAccount.title");
  popup->_basePopupControls.textField = W::Label(body, "Text", S::TextFontSize, "game.popups.deleteAccount.text");
  // The instruction wraps: room for three lines, the longest language's.
  if (auto* element = popup->_basePopupControls.textField->gameObject().GetComponent<engine::LayoutElement>()) {
    // Three lines at 1.25 times the font size: a font of 20 would give 3 * 20 * 1.25 = 75.
    element->preferredHeight(3 * S::TextFontSize * 1.25f);
  }
  // The limit follows the confirmation word: "DELETE" has 6 characters, so 10 is passed, which
  // leaves room for a few stray ones.
  popup->_inputField = W::Field(body, "Confirmation", static_cast<int>(DeleteAccountPopup::kConfirmWord.size()) + 4);
  popup->_okButton = W::Button(body, "Ok", S::CloseColor, "game.popups.deleteAccount.confirm");
  popup->_basePopupControls.noButton = W::Button(body, "No", S::ButtonColor, "game.common.closebutton");
  auto* animation = root.AddComponent<Popups::AnimatedPopup>();
  animation->destroyAfterHide = true;
  animation->panel = panel;
}

}  // namespace Tamvire::Game::Account
