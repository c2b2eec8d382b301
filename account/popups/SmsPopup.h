#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "game/account/SmsPopupMode.h"
#include "data/models/EmailModel.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/Toggle.h"
#include "net/rest/HttpRequestResult.h"
#include "shell/popups/BasePopup.h"

namespace Tamvire::Game::Account {

// The e-mail popup: binds an address to the account, confirms an address
// the server knows, or restores an account by a code mailed to its address.
// The player enters the address, asks for a code (a new one after 60 s of
// real time), types the 4-character code and confirms; the team controller
// makes the requests and stores the new login. Its data is an EmailModel
// (attach mode) or an SmsPopup::Data.
class SmsPopup : public Popups::BasePopup {
 public:
  using Mode = SmsPopupMode;
  using ErrorMessageMap = ::Network::ErrorMessageMap;

  struct Data {
    Mode mode = Mode::Attach;
    std::optional<Models::EmailModel> model;
  };

  // What the popup needs of the features above it: the team controller's
  // code request and confirmation, and the reports of a bound address (the
  // analytics hook and the beginner task). The application installs them.
  struct Services {
    std::function<void(const std::string& address, bool isRestore, SmsCallback)> sendCode;
    std::function<void(const std::string& address, const std::string& code, Mode, SmsCallback)> verifyCode;
    std::function<void()> attached;
  };
  static void Install(Services services);

  static constexpr float kCodeWaitSeconds = 60;
  static constexpr float kConfirmGuardSeconds = 2;
  static constexpr float kNoCountdown = -20000;

  engine::Handle<engine::InputField> _inputPhone, _inputCode;
  engine::Handle<engine::Label> _phoneToVerify, _title, _okButtonText, _getCodeButtonText;
  engine::Handle<engine::Button> _buttonOk, _buttonClose, _buttonGetCode, _rulesLink;
  engine::Handle<engine::GameObject> _goEnterPhone, _goVerifyPhone, _goPlus;
  engine::Handle<engine::Toggle> _acceptRules;

  SmsPopup& SetData(Mode mode, std::optional<Models::EmailModel> model);
  SmsPopup& SetCallback(std::function<void()> callback);
  Mode CurrentMode() const { return _mode; }

  // The address check of the address field.
  static bool IsAddress(std::string_view address);
  // The message keys of a failed code request and of a failed confirmation.
  static std::string_view SendCodeErrorKey(const ErrorMessageMap& errors);
  static std::string_view VerifyErrorKey(const ErrorMessageMap& errors);

  void OperRules();

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void UpdateData() override;

 private:
  void OnAddressChanged(const std::string& text);
  void CheckCode();
  void GetCode();
  void OnCodeSent(bool success, const ::Network::HttpRequestResult<>* failed);
  void OnSecondTick();
  void Confirm();
  void OnVerified(bool success, const ::Network::HttpRequestResult<>* failed);
  void ShowAlert(std::string_view titleKey, bool onTop);
  void Close();
  static void Text(const engine::Handle<engine::Label>& label, const std::string& text);
  static void Show(const engine::Handle<engine::GameObject>& object, bool visible);

  std::optional<Models::EmailModel> _model;
  Mode _mode = Mode::Attach;
  bool _configured = false;
  std::function<void()> _onVerified;
  float _endTimeRt = kNoCountdown;
  float _okPressTimer = 0;
  bool _subscribed = false;
  // A code request is out: another tap sends nothing (each request mails a
  // new code and makes the earlier one invalid).
  bool _codeRequested = false;
};

}  // namespace Tamvire::Game::Account
