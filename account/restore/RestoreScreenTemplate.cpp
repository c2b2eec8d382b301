/*
 * Lays out the restore window and wires its widgets into the RestoreScreen component on the root.
 * The component sits on the holder and the visible part in a child, so closing the window switches
 * off the child while the component's own object stays active.
 */
#include "account/ui/AccountStyle.h"
#include "account/popups/AccountTemplates.h"
#include "account/restore/RestoreScreen.h"
#include "account/ui/AccountWidgets.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Tamvire::Game::Account {

using S = AccountStyle;
using W = AccountWidgets;

// The window covers its parent; the holder itself takes no pointer, so the
// page stays usable while the window is closed. The opener sets openButton.
void AccountTemplates::BuildRestoreScreen(engine::GameObject& root) {
  root.AddComponent<engine::RectTransform>()->Stretch();
  auto* screen = root.AddComponent<RestoreScreen>();

  engine::GameObject& window = engine::RectTransform::Create("Window", &root)->gameObject();
  screen->objectScreen = &window;
  engine::RectTransform* panel = W::Frame(window);
  engine::GameObject& body = panel->gameObject();
  W::Label(body, "Title", S::TitleFontSize, "game.settings.accounts.restore.title");
  screen->emailField = W::Field(body, "Email", S::AddressLimit);
  screen->passwordField = W::Field(body, "Password", S::AddressLimit, engine::InputField::ContentType::Password);
  // No locale key: RestoreScreen writes this text itself, already localized.
  screen->textErrorInfo = W::Label(body, "ErrorInfo", S::TextFontSize);
  screen->textErrorInfo->color(S::ErrorColor);
  screen->sendLoginButton = W::Button(body, "SendLogin", S::ConfirmColor, "game.settings.accounts.restore.login");
  screen->restoreByPhone = W::Button(body, "RestoreByCode", S::ButtonColor, "game.settings.accounts.restore.byCode");
  // Each platform button has its own group, and RestoreScreen shows or hides the group, which
  // takes the button with it.
  engine::GameObject& gpg = W::Group(body, "RestoreGpg")->gameObject();
  screen->_goRestoreGpgButton = &gpg;
  screen->restoreByGPG = W::Button(gpg, "RestoreByGpg", S::ButtonColor, "game.settings.accounts.restore.byPlatform");
  engine::GameObject& gc = W::Group(body, "RestoreGc")->gameObject();
  screen->_goRestoreGcButton = &gc;
  screen->restoreByGc = W::Button(gc, "RestoreByGc", S::ButtonColor, "game.settings.accounts.restore.byPlatform");
  screen->closeButton = W::Button(body, "Close", S::CloseColor, "game.common.closebutton");

  // The loader is a sibling of the panel, not a row in its column, so Stretch makes it cover the
  // whole window. As a child of the window it also disappears when the window closes. It starts
  // hidden, and RestoreScreen shows it once a mailed code is confirmed.
  engine::RectTransform* loader = engine::RectTransform::Create("LoaderBkg", &window);
  loader->Stretch();
  loader->gameObject().AddComponent<engine::Image>()->color(S::ShadeColor);
  loader->gameObject().SetActive(false);
  screen->_loaderBkg = &loader->gameObject();
}

}  // namespace Tamvire::Game::Account
