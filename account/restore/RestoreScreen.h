#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "shell/signin/IGSAuthentication.h"

namespace Tamvire::Game::Account {

// The restore window of the settings page: takes over an existing account on
// this device by its address and password, by a code mailed to its address
// (the e-mail popup in restore mode), or by the platform's game-services
// account. The typed or confirmed credentials are tried in one sign-in and
// stored only when the server accepts it; then the client starts over and
// signs in with them. A refusal shows why and leaves the stored login as it
// was.
class RestoreScreen : public engine::Component {
 public:
  static constexpr std::string_view EMAIL_PASS_NOT_FOUND_KEY = "game.settings.accounts.errors.emailpassnotfound";
  static constexpr std::string_view TOO_MANY_EFFORTS_KEY = "game.settings.accounts.errors.toomanyefforts";
  static constexpr std::string_view PASSWORD_MUST_CONTAIN_4_CHARACTERS =
      "game.settings.accounts.errors.passmustcontains";
  static constexpr std::size_t kMinPasswordLength = 4;
  static constexpr float kRestoreSignInDelaySeconds = 0.7f;

  engine::Handle<engine::GameObject> objectScreen;
  engine::Handle<engine::Button> openButton, closeButton;
  engine::Handle<engine::InputField> emailField, passwordField;
  engine::Handle<engine::Button> sendLoginButton;
  engine::Handle<engine::Label> textErrorInfo;
  engine::Handle<engine::Button> restoreByPhone, restoreByGPG, restoreByGc;
  engine::Handle<engine::GameObject> _goRestoreGpgButton, _goRestoreGcButton;
  engine::Handle<engine::GameObject> _loaderBkg;

  // The message key of a refused sign-in's general error codes; empty for a
  // code without a message.
  static std::string_view ErrorKey(const std::vector<std::string>& general);

  void Open();
  void Close();
  void StartLogin();
  void ShowRestoreByPhone();
  void RestoreBySocial();
  const std::string& Login() const { return login; }
  const std::string& Password() const { return password; }

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;

 private:
  void OnEmailChanged(const std::string& text);
  void OnPasswordChanged(const std::string& text);
  void SetControlsEnabled(bool enabled);
  void SignIn(std::string candidateLogin, std::string candidatePassword);
  void OnSignInResult(const SignInResult& result);
  void SignInWithRestoredLogin();
  void Error(const std::string& text);

  std::string login;
  std::string password;
  bool isInit = false;
};

}  // namespace Tamvire::Game::Account
