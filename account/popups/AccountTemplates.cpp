#include "account/popups/AccountTemplates.h"

#include "engine/core/Template.h"
#include "shell/popups/PopupTemplates.h"

namespace Tamvire::Game::Account {

void AccountTemplates::Register() {
  Popups::RegisterPopupTemplate(PopupType::SmsPopup, BuildSmsPopup);
  Popups::RegisterPopupTemplate(PopupType::DelAccountPopup, BuildDeleteAccountPopup);
}

}  // namespace Tamvire::Game::Account
