/*
 * Drives the e-mail popup through its two steps: request a code for an address, then confirm that
 * code. SetData dresses the widgets for a mode, GetCode and Confirm call the installed services,
 * and OnCodeSent and OnVerified handle the replies. A once-a-second tick runs the wait before
 * another code may be requested. The address travels through the widgets: GetCode reads the input
 * field, and OnCodeSent copies it to the label from which Confirm takes it.
 */
#include "account/popups/SmsPopup.h"

#include <cmath>
#include <utility>

#include "game/account/AccountSettings.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/events/Delegate.h"
#include "engine/log/Log.h"
#include "engine/platform/UrlOpener.h"
#include "engine/text/TextCase.h"
#include "shell/popups/PopupsManager.h"
#include "toolkit/locale/LocaleManager.h"
#include "toolkit/timer/GameTimer.h"

namespace Tamvire::Game::Account {

namespace {



constexpr std::string_view kGetCodeKey = "game.popups.sms.buttons.getCode";
constexpr std::string_view kLeftKey = "game.popups.sms.left";
constexpr std::string_view kCodeWrongKey = "game.popups.sms.codeWrong";
constexpr std::string_view kRestoreNotFoundKey = "game.popups.sms.restoreNotFound";
constexpr std::string_view kAlreadyUsedKey = "game.popups.sms.alreadyUsed";
constexpr std::string_view kNewBuildKey = "game.common.newbuild";
constexpr std::string_view kThanksKey = "game.popups.sms.thanks";
constexpr std::string_view kCloseKey = "game.common.closebutton";

// The title, the confirm label, whether the address is typed (else the
// model's address is shown in code entry) and whether the rules toggle shows.
struct ModeRow {
  SmsPopupMode mode;
  std::string_view title;
  std::string_view confirm;
  bool entersAddress;
  bool showsRules;
};
// Each mode needs a row here; without one SetData stores the mode but leaves the widgets
// untouched. VerifyAtStart differs from Verify only in its title.
constexpr ModeRow kModeRows[] = {
    {SmsPopupMode::Restore, "game.popups.sms.title.restore", "game.popups.sms.buttons.restore", true, false},
    {SmsPopupMode::Verify, "game.popups.sms.title.verify", "game.popups.sms.buttons.verify", false, false},
    {SmsPopupMode::Attach, "game.popups.sms.title.attach", "game.popups.sms.buttons.attach", true, true},
    {SmsPopupMode::AttachAtSection, "game.popups.sms.title.attachSection", "game.popups.sms.buttons.attach", true,
     true},
    {SmsPopupMode::VerifyAtStart, "game.popups.sms.title.verifyAtStart", "game.popups.sms.buttons.verify", false,
     false},
};

// One set of services shared by all popups, created on first use and empty until Install is
// called. GetCode and Confirm therefore test their function before calling it.
SmsPopup::Services& Installed() {
  static SmsPopup::Services services;
  return services;
}

// The first code of the first entry; an entry without codes counts as none.
std::string_view FirstCode(const ::Network::ErrorMessageMap& errors) {
  if (errors.empty() || errors.begin()->second.empty()) return {};
  // The view points into the map, so it may be used only while the map lives. The callers compare
  // it at once and return constant keys instead.
  return errors.begin()->second.front();
}

std::string LocalText(std::string_view key) { return ZRTools::Localization::LocaleManager::Instance().GetText(key); }

}  // namespace

void SmsPopup::Install(Services services) { Installed() = std::move(services); }

bool SmsPopup::IsAddress(std::string_view address) {
  const std::size_t at = address.find('@');
  const std::size_t dot = address.rfind('.');
  if (at == std::string_view::npos || dot == std::string_view::npos || at == 0) return false;
  return at + 1 < dot && dot + 1 < address.size();
}

// Only the first code counts. An unknown code, or a failure without any, falls back to the
// wrong-code text.
std::string_view SmsPopup::SendCodeErrorKey(const ErrorMessageMap& errors) {
  const std::string_view code = FirstCode(errors);
  if (code == "{user_not_found}" || code == "{email_not_found}") return kRestoreNotFoundKey;
  if (code == "{email_already_used}") return kAlreadyUsedKey;
  return kCodeWrongKey;
}

std::string_view SmsPopup::VerifyErrorKey(const ErrorMessageMap& errors) {
  const std::string_view code = FirstCode(errors);
  if (code == "{obsolete_version}") return kNewBuildKey;
  if (code == "{user_not_found}") return kRestoreNotFoundKey;
  return kCodeWrongKey;
}

void SmsPopup::Text(const engine::Handle<engine::Label>& label, const std::string& text) {
  if (label) label->text(text);
}

void SmsPopup::Show(const engine::Handle<engine::GameObject>& object, bool visible) {
  if (object) object->SetActive(visible);
}

void SmsPopup::Awake() {
  GameTimer::OnSecondsChanged().Add(engine::MakeDelegate(this, &SmsPopup::OnSecondTick));
  _subscribed = true;
}

void SmsPopup::Start() {
  if (_buttonGetCode) _buttonGetCode->onClick().AddListener([this] { GetCode(); });
  if (_buttonOk) _buttonOk->onClick().AddListener([this] { Confirm(); });
  if (_buttonClose) _buttonClose->onClick().AddListener([this] { Close(); });
  if (_rulesLink) _rulesLink->onClick().AddListener([this] { OperRules(); });
  if (_inputPhone) _inputPhone->onValueChanged().AddListener([this](const std::string& text) { OnAddressChanged(text); });
  if (_inputCode) _inputCode->onValueChanged().AddListener([this](const std::string&) { CheckCode(); });
  if (_acceptRules) _acceptRules->onValueChanged().AddListener([this](bool) { CheckCode(); });
  // A popup that got no data by now is set up for attaching with an empty address; one that was
  // configured earlier keeps its mode.
  if (!_configured) SetData(Mode::Attach, std::nullopt);
}

void SmsPopup::OnDestroy() {
  // The timer's event is shared and may outlive the popup, so the delegate must be taken off
  // before the object goes.
  if (_subscribed) GameTimer::OnSecondsChanged().Remove(engine::MakeDelegate(this, &SmsPopup::OnSecondTick));
  _subscribed = false;
  BasePopup::OnDestroy();
}

void SmsPopup::UpdateData() {
  // A bare e-mail model means Attach; any other mode has to come as Data. Data of another type
  // changes nothing.
  if (const auto* model = std::any_cast<Models::EmailModel>(&_data)) {
    SetData(Mode::Attach, *model);
  } else if (const auto* data = std::any_cast<Data>(&_data)) {
    SetData(data->mode, data->model);
  }
}

SmsPopup& SmsPopup::SetData(Mode mode, std::optional<Models::EmailModel> model) {
  _configured = true;
  _mode = mode;
  _model = std::move(model);
  const ModeRow* row = nullptr;
  for (const ModeRow& candidate : kModeRows) {
    if (candidate.mode == mode) row = &candidate;
  }
  if (row == nullptr) return *this;

  Text(_getCodeButtonText, LocalText(kGetCodeKey));
  // Stays disabled until CheckCode finds a full code.
  if (_buttonOk) _buttonOk->interactable(false);
  if (_inputCode) {
    // Set silently, so CheckCode does not run while the widgets are only half configured.
    _inputCode->SetTextWithoutNotify(std::string());
    _inputCode->interactable(false);
  }
  Show(_goPlus, false);
  Text(_title, LocalText(row->title));
  Text(_okButtonText, LocalText(row->confirm));
  // A known address can be sent a code at once; a typed one must first pass IsAddress in
  // OnAddressChanged.
  if (_buttonGetCode) _buttonGetCode->interactable(!row->entersAddress);
  if (row->entersAddress) {
    if (_inputPhone) _inputPhone->SetTextWithoutNotify(std::string());
  } else {
    const std::string address = _model ? _model->Email : std::string();
    // The field is filled for verification too, although the address is not typed there, because
    // GetCode reads the address from it.
    if (_inputPhone) _inputPhone->SetTextWithoutNotify(address);
    Text(_phoneToVerify, address);
  }
  Show(_goEnterPhone, row->entersAddress);
  Show(_goVerifyPhone, !row->entersAddress);
  if (_acceptRules) {
    _acceptRules->gameObject().SetActive(row->showsRules);
    // CheckCode insists on the toggle being on. Where the rules are hidden it is therefore preset
    // to on, and where they show it starts off so that the player has to accept them.
    _acceptRules->SetIsOnWithoutNotify(!row->showsRules);
  }
  if (_rulesLink) _rulesLink->gameObject().SetActive(row->showsRules);
  // Must come after the row is applied. From here on the mode tests, and the service that checks
  // the code, see plain Verify.
  if (mode == Mode::VerifyAtStart) _mode = Mode::Verify;
  return *this;
}

SmsPopup& SmsPopup::SetCallback(std::function<void()> callback) {
  _onVerified = std::move(callback);
  return *this;
}

void SmsPopup::OperRules() { engine::UrlOpener::OpenUrl(AccountSettings::Current().rulesUrl); }

void SmsPopup::OnAddressChanged(const std::string& text) {
  // When verifying, the address is fixed, so edits must not switch the code button.
  if (_mode == Mode::Verify) return;
  if (_buttonGetCode) _buttonGetCode->interactable(IsAddress(text));
}

void SmsPopup::CheckCode() {
  // Length is counted in bytes: "1234" is ready once the rules are accepted, "123" is not. Without
  // a toggle the button never becomes ready.
  const bool ready = _inputCode && _inputCode->text().size() == 4 && _acceptRules && _acceptRules->isOn();
  if (_buttonOk) _buttonOk->interactable(ready);
}

void SmsPopup::GetCode() {
  const Services& services = Installed();
  if (!services.sendCode || !AccountSettings::Current().EmailBindingAvailable()) {
    engine::Log::Warning("SmsPopup: e-mail binding is not available; no code is requested");
    return;
  }
  // One request at a time. The flag is set only after the availability check, since a refused call
  // gets no reply that would clear it.
  if (_codeRequested) return;
  _codeRequested = true;
  if (_buttonGetCode) _buttonGetCode->interactable(false);
  const std::string address = _inputPhone ? _inputPhone->text() : std::string();
  // The reply may arrive after the popup was destroyed; the handle is then empty and the reply is
  // dropped.
  const engine::Handle<SmsPopup> self(this);
  services.sendCode(address, _mode == Mode::Restore,
                    [self](bool success, const ::Network::HttpRequestResult<>* failed) {
                      if (self) self->OnCodeSent(success, failed);
                    });
}

void SmsPopup::OnCodeSent(bool success, const ::Network::HttpRequestResult<>* failed) {
  // Cleared for success and failure alike, or no further code could be requested.
  _codeRequested = false;
  if (!success) {
    // The player may ask again.
    if (_buttonGetCode) _buttonGetCode->interactable(_mode == Mode::Verify || IsAddress(_inputPhone ? _inputPhone->text() : std::string()));
    if (_inputCode) {
      _inputCode->SetTextWithoutNotify(std::string());
      _inputCode->interactable(false);
    }
    ShowAlert(SendCodeErrorKey(failed != nullptr ? failed->ErrorMessages() : ErrorMessageMap()), true);
    return;
  }
  Show(_goEnterPhone, false);
  Show(_goVerifyPhone, true);
  if (_buttonGetCode) _buttonGetCode->interactable(false);
  // Confirm sends the text of this label, so it is data and not just display.
  Text(_phoneToVerify, _inputPhone ? _inputPhone->text() : std::string());
  _endTimeRt = engine::Time::realtimeSinceStartup() + kCodeWaitSeconds;
  if (_inputCode) {
    _inputCode->SetTextWithoutNotify(std::string());
    _inputCode->interactable(true);
  }
  // The silent clearing above did not trigger this check, so the confirm button is brought up to
  // date by hand.
  CheckCode();
  // Shows the countdown right away instead of at the next tick.
  OnSecondTick();
}

void SmsPopup::OnSecondTick() {
  const float left = _endTimeRt - engine::Time::realtimeSinceStartup();
  // Less than a second left counts as over: with an end at 130 and the clock at 129.2, 0.8 remains
  // and the button opens again. The second test keeps an idle popup out of this branch, so
  // kNoCountdown has to be -10000 or lower.
  if (left < 1 && _endTimeRt > -10000) {
    if (_buttonGetCode) _buttonGetCode->interactable(true);
    Text(_getCodeButtonText, engine::TextCase::ToUpper(LocalText(kGetCodeKey)));
    _endTimeRt = kNoCountdown;
    // Modes with a typed address return to the address form so that it can be corrected; Verify
    // has nothing to correct.
    if (_mode != Mode::Verify) {
      Show(_goEnterPhone, true);
      Show(_goVerifyPhone, false);
    }
  }
  // Skipped once the countdown has ended. With at least one second left, rounding never shows less
  // than 1; 29.6 shows as 30.
  if (_endTimeRt >= 0) {
    const auto seconds = static_cast<long long>(std::lround(left));
    Text(_getCodeButtonText, ZRTools::Localization::LocaleManager::Instance().GetText(kLeftKey, {seconds}));
  }
}

void SmsPopup::Confirm() {
  const float now = engine::Time::realtimeSinceStartup();
  // Ignores repeated presses for kConfirmGuardSeconds after an accepted one. The reply does not
  // shorten the wait, so a retry after a wrong code is also held back until it has passed.
  if (now < _okPressTimer) return;
  _okPressTimer = now + kConfirmGuardSeconds;
  const Services& services = Installed();
  if (!services.verifyCode || !AccountSettings::Current().EmailBindingAvailable()) {
    engine::Log::Warning("SmsPopup: e-mail binding is not available; nothing is confirmed");
    return;
  }
  const std::string address = _phoneToVerify ? _phoneToVerify->text() : std::string();
  const std::string code = _inputCode ? _inputCode->text() : std::string();
  const engine::Handle<SmsPopup> self(this);
  services.verifyCode(address, code, _mode, [self](bool success, const ::Network::HttpRequestResult<>* failed) {
    if (self) self->OnVerified(success, failed);
  });
}

void SmsPopup::OnVerified(bool success, const ::Network::HttpRequestResult<>* failed) {
  // A failed check leaves the popup open with the code in place, so the player can correct it.
  if (!success) {
    ShowAlert(VerifyErrorKey(failed != nullptr ? failed->ErrorMessages() : ErrorMessageMap()), true);
    return;
  }
  // Mode and callback are copied to locals because the callback may reconfigure the popup, and
  // Close removes it before the mode is tested below.
  const Mode mode = _mode;
  std::function<void()> onVerified = _onVerified;
  if (onVerified) onVerified();
  Close();
  if (mode == Mode::Attach || mode == Mode::AttachAtSection) {
    ShowAlert(kThanksKey, false);
    // Only newly attached addresses are thanked for and reported to the attached service; Restore
    // and Verify end with their callback alone.
    if (Installed().attached) Installed().attached();
  }
}

void SmsPopup::ShowAlert(std::string_view titleKey, bool onTop) {
  Popups::PopupsManager* manager = Popups::PopupsManager::Instance();
  Popups::IPopup* alert = manager != nullptr ? manager->AddPopup(PopupType::AlertPopup, true, true, onTop) : nullptr;
  // Without a manager or a free alert the message only reaches the log, and the caller carries on.
  if (alert == nullptr) {
    engine::Log::Warning("SmsPopup: the alert \"{}\" could not open", titleKey);
    return;
  }
  alert->SetTitle(titleKey).SetButtonLabels({}, kCloseKey, true).HideButtons(true, false);
}

void SmsPopup::Close() {
  if (Popups::PopupsManager* manager = Popups::PopupsManager::Instance()) {
    // Removal goes through the manager by popup type, not by this instance; without a manager
    // nothing happens.
    manager->RemovePopup(PopupType::SmsPopup, false);
  }
}

}  // namespace Tamvire::Game::Account
