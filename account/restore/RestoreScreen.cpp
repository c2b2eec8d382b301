/*
 * Drives the restore window: collects an address and password, or takes the login confirmed in the
 * e-mail popup, and passes either pair to SignIn as a candidate. The answer comes back in
 * OnSignInResult, which restarts the client on acceptance and otherwise reopens the window for
 * another try. The platform route skips the candidate step: it records the login type and restarts
 * at once. Callbacks that may arrive late hold a Handle to the screen and do nothing once it is
 * gone.
 */
#include "account/restore/RestoreScreen.h"

#include <algorithm>
#include <utility>

#include "game/account/AccountCredentials.h"
#include "account/popups/SmsPopup.h"
#include "game/account/AccountSettings.h"
#include "account/ui/AccountButton.h"
#include "engine/core/GameObject.h"
#include "engine/core/Timers.h"
#include "engine/log/Log.h"
#include "shell/popups/PopupsManager.h"
#include "shell/root/GameRoot.h"
#include "shell/signin/GSAuthorizationBehavior.h"
#include "toolkit/locale/LocaleManager.h"

namespace Tamvire::Game::Account {

namespace {

// Matches whole codes, braces included; a code inside a longer string is not found.
bool Holds(const std::vector<std::string>& list, std::string_view code) {
  return std::find(list.begin(), list.end(), code) != list.end();
}

// Characters, not bytes: a UTF-8 continuation byte does not start one.
std::size_t CharacterCount(std::string_view text) {
  // For example "é" is the bytes C3 A9: C3 masks to C0 and counts, A9 masks to 80 and does not, so
  // the result is 1.
  return static_cast<std::size_t>(
      std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// An unset handle is skipped, so a layout may leave out any of the optional objects.
void Show(const engine::Handle<engine::GameObject>& object, bool visible) {
  if (object) object->SetActive(visible);
}

}  // namespace

// The order decides when both codes are present: the not-found message wins. The empty result
// tells OnSignInResult to leave the message label alone.
std::string_view RestoreScreen::ErrorKey(const std::vector<std::string>& general) {
  if (Holds(general, "{account_not_found}")) return EMAIL_PASS_NOT_FOUND_KEY;
  if (Holds(general, "{account_locked}")) return TOO_MANY_EFFORTS_KEY;
  return {};
}

void RestoreScreen::Awake() {
  // The platform buttons need a game-services account, restore by code a
  // deployment that offers e-mail logins.
  const bool platform = AccountButton::GameServicesAvailable();
  Show(_goRestoreGpgButton, platform);
  // This group is hidden whatever the platform offers; its button still gets a listener below, the
  // same one as the other platform button.
  Show(_goRestoreGcButton, false);
  if (restoreByPhone) restoreByPhone->gameObject().SetActive(AccountSettings::Current().EmailBindingAvailable());
  Show(objectScreen, false);
  if (closeButton) closeButton->onClick().AddListener([this] { Close(); });
  if (openButton) openButton->onClick().AddListener([this] { Open(); });
  if (sendLoginButton) sendLoginButton->onClick().AddListener([this] { StartLogin(); });
  if (restoreByPhone) restoreByPhone->onClick().AddListener([this] { ShowRestoreByPhone(); });
  if (restoreByGc) restoreByGc->onClick().AddListener([this] { RestoreBySocial(); });
  if (restoreByGPG) restoreByGPG->onClick().AddListener([this] { RestoreBySocial(); });
  // The fields report when editing ends, so login and password hold the last finished entry, not
  // each keystroke.
  if (emailField) emailField->onEndEdit().AddListener([this](const std::string& text) { OnEmailChanged(text); });
  if (passwordField) {
    passwordField->onEndEdit().AddListener([this](const std::string& text) { OnPasswordChanged(text); });
  }
}

void RestoreScreen::Start() {
  Error({});
  // Until this is set, OnEnable leaves the label alone; from then on every enabling clears the
  // message of an earlier try.
  isInit = true;
}

void RestoreScreen::OnEnable() {
  if (isInit) Error({});
}

void RestoreScreen::Open() { Show(objectScreen, true); }

void RestoreScreen::Close() { Show(objectScreen, false); }

void RestoreScreen::Error(const std::string& text) {
  if (textErrorInfo) textErrorInfo->text(text);
}

void RestoreScreen::OnEmailChanged(const std::string& text) {
  // Stored as typed, with no format check; an empty entry makes StartLogin return without a
  // request.
  login = text;
  Error({});
}

void RestoreScreen::OnPasswordChanged(const std::string& text) {
  if (CharacterCount(text) >= kMinPasswordLength) {
    password = text;
    Error({});
    return;
  }
  // The stored password goes together with the visible one. After "abcd" is accepted and "abc" is
  // entered, password is empty and StartLogin does nothing, instead of sending an entry the field
  // no longer shows.
  password.clear();
  if (passwordField) passwordField->SetTextWithoutNotify(std::string());
  Error(ZRTools::Localization::LocaleManager::Instance().GetText(PASSWORD_MUST_CONTAIN_4_CHARACTERS));
}

// SignIn turns these off before the request and OnSignInResult turns them on after a refusal, so
// meanwhile the login cannot be edited or sent again from here, nor the window closed by its
// button.
void RestoreScreen::SetControlsEnabled(bool enabled) {
  if (sendLoginButton) sendLoginButton->interactable(enabled);
  if (closeButton) closeButton->interactable(enabled);
  if (emailField) emailField->interactable(enabled);
  if (passwordField) passwordField->interactable(enabled);
}

void RestoreScreen::StartLogin() {
  if (login.empty() || password.empty()) return;
  SignIn(login, password);
}

void RestoreScreen::SignIn(std::string candidateLogin, std::string candidatePassword) {
  if (GSAuthorizationBehavior::Instance() == nullptr) {
    engine::Log::Error("RestoreScreen: no sign-in component to restore the account with");
    // The code route has already shown the loader, so it must be hidden here; the controls have
    // not been disabled yet and need nothing.
    Show(_loaderBkg, false);
    return;
  }
  SetControlsEnabled(false);
  const engine::Handle<RestoreScreen> self(this);
  AccountCredentials::SignInWithCandidate({std::move(candidateLogin), std::move(candidatePassword)},
                                          [self](const SignInResult& result) {
                                            if (self) self->OnSignInResult(result);
                                          });
}

// The sign-in also raises "ObsoleteVersion" (and the maintenance and blocked
// events) for their alerts; the window gets its controls back all the same.
void RestoreScreen::OnSignInResult(const SignInResult& result) {
  // The controls stay disabled on this path, as the restart replaces the scene.
  if (GSAuthorizationBehavior::IsAccepted(result)) {
    Error({});
    GameRoot::RestartFromPreloadScene();
    return;
  }
  // Only an accepted sign-in starts the client over; any refusal or failure
  // gives the controls back, with the message of a known code.
  const std::string_view key = ErrorKey(result.GetErrorMessages(""));
  if (!key.empty()) Error(ZRTools::Localization::LocaleManager::Instance().GetText(key));
  // The typed route never shows the loader, and hiding it again changes nothing, so both routes
  // can share this ending.
  Show(_loaderBkg, false);
  SetControlsEnabled(true);
}

void RestoreScreen::ShowRestoreByPhone() {
  Popups::PopupsManager* manager = Popups::PopupsManager::Instance();
  Popups::IPopup* popup = manager != nullptr ? manager->AddPopup(PopupType::SmsPopup, true, true, false) : nullptr;
  // A dynamic_cast of null gives null, so the single check below covers a missing manager, a popup
  // that did not open and one of another type.
  auto* sms = dynamic_cast<SmsPopup*>(popup);
  if (sms == nullptr) {
    engine::Log::Warning("RestoreScreen: the e-mail popup could not open");
    return;
  }
  sms->SetData(SmsPopup::Mode::Restore, std::nullopt);
  const engine::Handle<RestoreScreen> self(this);
  sms->SetCallback([self] {
    if (!self) return;
    // The loader covers the 0.7 s wait before the sign-in. From here each way out must hide it or
    // restart the client.
    Show(self->_loaderBkg, true);
    engine::Timers::After(
        kRestoreSignInDelaySeconds,
        [self] {
          // Checked a second time because the screen may be destroyed during the delay.
          if (self) self->SignInWithRestoredLogin();
        },
        engine::TimeKind::Scaled, self->Id());
  });
}

void RestoreScreen::SignInWithRestoredLogin() {
  std::optional<AccountCredentials::Candidate> candidate = AccountCredentials::TakeRestoreCandidate();
  if (!candidate) {
    engine::Log::Warning("RestoreScreen: no confirmed login to restore");
    Show(_loaderBkg, false);
    return;
  }
  SignIn(std::move(candidate->login), std::move(candidate->password));
}

void RestoreScreen::RestoreBySocial() {
  engine::Log::Warning("RestoreBySocial");
  if (GSAuthorizationBehavior* auth = GSAuthorizationBehavior::Instance()) {
    // The type is set on the live component, if there is one, and through the static call as well,
    // so a missing component does not stop the restart.
    auth->LoginType(SocialAccountTypeEnum::GooglePlayGames);
  }
  GSAuthorizationBehavior::RestoreLoginType(SocialAccountTypeEnum::GooglePlayGames);
  GameRoot::RestartFromPreloadScene();
}

}  // namespace Tamvire::Game::Account
