/*
 * Drives one popup with two forms. SetDataRole with one role shows the role chooser, with two
 * roles a pair of toggles, and each call hides the other form. Awake must run before the two-role
 * call: its listeners turn the toggles' changes into the state of the yes button, and it hides the
 * swap form itself.
 */
#include "team/captain/CaptainCreateSecondRolePopup.h"

#include "data/json/EnumTable.h"
#include "engine/text/TextFormat.h"
#include "team/captain/CaptainStyle.h"
#include "toolkit/locale/LocaleManager.h"

namespace Tamvire::Game::Captain {

namespace {

using S = CaptainStyle;

// The role's name replaces the {0} in RoleStateKey, and the finished key is then looked up.
std::string RoleText(JQW::Domain::Models::Enums::Role role) {
  const std::string key = engine::TextFormat::Format(S::RoleStateKey, data::json::EnumToString(role)).text;
  return ZRTools::Localization::LocaleManager::Instance().GetText(key);
}

}  // namespace

void CaptainCreateSecondRolePopup::Awake() {
  if (_toggleFirst) {
    // Going off is ignored: the toggle that comes on decides alone, whatever order the two changes
    // arrive in.
    _toggleFirst->onValueChanged().AddListener([this](bool on) {
      if (on) SetYesInteractable(false);
    });
  }
  if (_toggleSecond) {
    _toggleSecond->onValueChanged().AddListener([this](bool on) {
      if (on) SetYesInteractable(true);
    });
  }
  if (_swapForm) _swapForm->SetActive(false);
}

void CaptainCreateSecondRolePopup::SetYesInteractable(bool value) {
  if (_basePopupControls.yesButton) _basePopupControls.yesButton->interactable(value);
}

CaptainCreateSecondRolePopup& CaptainCreateSecondRolePopup::SetDataRole(Role captainRole) {
  _isSwap = false;
  _initRole = captainRole;
  if (_createForm) _createForm->SetActive(true);
  if (_swapForm) _swapForm->SetActive(false);
  if (_roleSelector) _roleSelector->Set(captainRole);
  return *this;
}

// Both toggles are switched on, the second first: the group leaves the
// first (the present role) on, so yes starts not usable.
CaptainCreateSecondRolePopup& CaptainCreateSecondRolePopup::SetDataRole(Role role1, Role role2) {
  _isSwap = true;
  _initRole = role1;
  if (_createForm) _createForm->SetActive(false);
  if (_swapForm) _swapForm->SetActive(true);
  if (_toggleFirstLabel) _toggleFirstLabel->text(RoleText(role1));
  if (_toggleSecondLabel) _toggleSecondLabel->text(RoleText(role2));
  if (_toggleSecond) _toggleSecond->isOn(true);
  if (_toggleFirst) _toggleFirst->isOn(true);
  return *this;
}

// The swap form never sets the chooser, so this does not tell which toggle is on.
CaptainCreateSecondRolePopup::Role CaptainCreateSecondRolePopup::SelectedRole() const {
  return _roleSelector ? _roleSelector->ValueRole() : _initRole;
}

}  // namespace Tamvire::Game::Captain
