/*
 * Builds the widget tree of the e-mail popup and stores its parts in the handles of the SmsPopup
 * component that drives them. The address step and the code step each get a group, so switching
 * one object shows or hides a whole step; the rules, buttons and title stay outside both. The
 * animation component is added last, once the panel it refers to is filled.
 */
#include "account/ui/AccountStyle.h"
#include "account/popups/AccountTemplates.h"
#include "account/popups/SmsPopup.h"
#include "account/ui/AccountWidgets.h"
#include "shell/popups/AnimatedPopup.h"

namespace Tamvire::Game::Account {

using S = AccountStyle;
using W = AccountWidgets;

void AccountTemplates::BuildSmsPopup(engine::GameObject& root) {
  engine::RectTransform* panel = W::Frame(root);
  engine::GameObject& body = panel->gameObject();
  auto* popup = root.AddComponent<SmsPopup>();
  popup->_title = W::Label(body, "Title", S::TitleFontSize);

  engine::GameObject& enter = W::Group(body, "EnterPhone")->gameObject();
  popup->_goEnterPhone = &enter;
  popup->_inputPhone = W::Field(enter, "Address", S::AddressLimit, engine::InputField::ContentType::Standard,
                                 "game.popups.sms.hint.address");
  engine::GameObject* plus = &engine::RectTransform::Create("Plus", &enter)->gameObject();
  popup->_goPlus = plus;

  engine::GameObject& verify = W::Group(body, "VerifyPhone")->gameObject();
  popup->_goVerifyPhone = &verify;
  popup->_phoneToVerify = W::Label(verify, "PhoneToVerify", S::TextFontSize);
  // The limit is S::CodeLength, 4, so a fifth character is not accepted.
  popup->_inputCode = W::Field(verify, "Code", S::CodeLength, engine::InputField::ContentType::IntegerNumber,
                                "game.popups.sms.hint.code");

  popup->_acceptRules = W::Toggle(body, "AcceptRules");
  popup->_rulesLink = W::Button(body, "Rules", S::PanelColor, "game.popups.sms.rules");
  // No locale key here or on the Ok button: without a localizer, the labels fetched through
  // ButtonLabel are free for text set from code.
  popup->_buttonGetCode = W::Button(body, "GetCode", S::ButtonColor);
  popup->_getCodeButtonText = W::ButtonLabel(*popup->_buttonGetCode);
  popup->_buttonOk = W::Button(body, "Ok", S::ConfirmColor);
  popup->_okButtonText = W::ButtonLabel(*popup->_buttonOk);
  popup->_buttonClose = W::Button(body, "Close", S::CloseColor, "game.common.closebutton");

  auto* animation = root.AddComponent<Popups::AnimatedPopup>();
  animation->destroyAfterHide = true;
  animation->panel = panel;
}

}  // namespace Tamvire::Game::Account
