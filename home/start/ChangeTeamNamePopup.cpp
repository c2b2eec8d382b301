/*
 * Runs the popup in which a team pays gold for a new name or a new logo. SetController fills the
 * fields, connects the handlers and opens the first menu, and wired_ records that this was done,
 * which Start, ChangeMenu and Unwire depend on. A name passes from the end of editing through an
 * availability check to the purchase, while a logo is picked on the strip and tinted by the
 * sliders. Both purchases end in OnChangeResult, which closes the popup. Timers and answers that
 * come back to the popup hold a handle and test it, since it may be gone by then.
 */
#include "home/start/ChangeTeamNamePopup.h"

#include <fmt/format.h>

#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/Timers.h"
#include "engine/events/Delegate.h"
#include "home/main/MainScreen.h"
#include "shell/navigation/PageNavigatorManager.h"
#include "shell/popups/PopupsManager.h"
#include "shell/session/GameData.h"
#include "home/start/StartWidgets.h"
#include "home/start/TeamNameRules.h"
#include "game/team/TeamController.h"
#include "toolkit/locale/LocaleManager.h"

namespace Tamvire::Game::Popups {

namespace {

using Controllers::TeamController;
using Start::TeamNameRules;
using GameActionStateEnum = TeamController::GameActionStateEnum;

std::string Localized(std::string_view key) { return ZRTools::Localization::LocaleManager::Instance().GetText(key); }

// Training still lets the club change its name and logo; any kind of play does not.
bool Playing(GameActionStateEnum state) {
  return state != GameActionStateEnum::None && state != GameActionStateEnum::Training;
}

// Counts with TeamNameRules rather than text.size(), as the rules define length; a name of exactly
// MinLength passes.
bool LongEnough(const std::string& text) { return TeamNameRules::Length(text) >= TeamNameRules::MinLength; }

}  // namespace

int ChangeTeamNamePopup::NamePrice() { return GameData::GSConstData().TeamNameChangeGoldPrice(); }

// For a playing team SetController returns before ChangeMenu, so the price it shows is the one set
// here.
void ChangeTeamNamePopup::Awake() { changePrice = NamePrice(); }

void ChangeTeamNamePopup::Start() {
  for (const auto& toggle : toggles) {
    if (toggle && toggleGroup) toggle->group(toggleGroup.Get());
  }
  const engine::Handle<ChangeTeamNamePopup> self(this);
  // Waits a frame after the toggles joined their group, so the shown toggle matches shownMenu_
  // whatever the group did to them. The logo button goes off until the player changes something.
  engine::Timers::NextFrame(
      1,
      [self] {
        if (!self) return;
        self->ShowToggle();
        if (self->changeLogoButton) self->changeLogoButton->interactable(false);
      },
      engine::FramePoint::Coroutines, Id());
  // A playing team gets no slider handlers either, so its logo button stays off.
  if (!wired_) return;
  // SetController must have run before Start, or the sliders stay unconnected. It sets their
  // stored values without notifying, so those values do not count as a change by the player.
  if (hueSlider) hueSlider->onValueChanged().AddListener(engine::MakeDelegate(this, &ChangeTeamNamePopup::OnHueChanged));
  if (saturationSlider) {
    saturationSlider->onValueChanged().AddListener(
        engine::MakeDelegate(this, &ChangeTeamNamePopup::OnSaturationChanged));
  }
}

// Without a TeamController or its data nothing is set up and a later call can still do it. Once
// wired, a further call replaces _team and leaves the fields and handlers alone, so no handler is
// added twice.
void ChangeTeamNamePopup::SetController(Controllers::IGameController* controller) {
  _team = dynamic_cast<TeamController*>(controller);
  if (_team == nullptr || _team->TeamData() == nullptr || wired_) return;
  const Models::TeamInfoModel& info = _team->TeamData()->TeamInfo();
  std::string name = info.Name();
  // The field shows the bare name: a league prefix is taken off only where
  // the stored name really begins with it.
  if (const std::optional<std::string> prefix = _team->LeaguePrefixInLeague()) {
    // With the prefix "AB" the stored "[AB] Lions" loses its first five characters and shows as
    // "Lions". The search is tied to position 0, so brackets further inside a name are kept.
    const std::string shown = "[" + *prefix + "] ";
    if (name.rfind(shown, 0) == 0) name.erase(0, shown.size());
  }
  if (inputField) inputField->SetTextWithoutNotify(name);
  ShowPrice();
  // A playing team gets the reason and disabled controls. Returning here leaves wired_ false, so
  // Start adds no slider handlers and Unwire has nothing to undo.
  if (Playing(_team->CurrentActionState())) {
    if (availableText) availableText->text(Localized(CannotChangeKey));
    if (availableImg) availableImg->SetActive(true);
    if (changeButton) changeButton->interactable(false);
    if (changeLogoButton) changeLogoButton->interactable(false);
    if (inputField) inputField->interactable(false);
    return;
  }
  if (changeButton) {
    // Stays off until OnNameChecked or OnNameEndEdit allows the name.
    changeButton->interactable(false);
    changeButton->onClick().AddListener(engine::MakeDelegate(this, &ChangeTeamNamePopup::OnChangeName));
  }
  if (changeLogoButton) {
    changeLogoButton->onClick().AddListener(engine::MakeDelegate(this, &ChangeTeamNamePopup::OnChangeLogo));
  }
  if (leftScrollButton) {
    leftScrollButton->onClick().AddListener(engine::MakeDelegate(this, &ChangeTeamNamePopup::OnLeftClicked));
  }
  if (rightScrollButton) {
    rightScrollButton->onClick().AddListener(engine::MakeDelegate(this, &ChangeTeamNamePopup::OnRightClicked));
  }
  if (_logoSnapScroller) {
    _logoSnapScroller->OnScrollSnapComplete.AddListener(engine::MakeDelegate(this, &ChangeTeamNamePopup::OnSnapped));
  }
  if (inputField) {
    inputField->onSelect().AddListener(engine::MakeDelegate(this, &ChangeTeamNamePopup::OnNameSelected));
    inputField->onEndEdit().AddListener(engine::MakeDelegate(this, &ChangeTeamNamePopup::OnNameEndEdit));
    // Characters are filtered while typing; the minimum length is judged only when editing ends.
    inputField->onValidateInput([](const std::string& text, int index, char32_t c) -> char32_t {
      return TeamNameRules::Filter(text, index, c, false);
    });
  }
  // Must be set before ChangeMenu below, which prepares the logo strip only for a wired popup.
  wired_ = true;
  if (hueSlider) hueSlider->SetValueWithoutNotify(info.LogoColor());
  if (saturationSlider) saturationSlider->SetValueWithoutNotify(info.LogoSaturation());
  // The text is set once in advance; OnNameChecked later just switches availableImg.
  if (availableText) availableText->text(Localized(NameNotAvailableKey));
  ChangeMenu(nextType == TypeChange::Logo ? 1 : 0);
}

// Any value other than 1 opens the name menu, which keeps shownMenu_ a valid index into toggles.
void ChangeTeamNamePopup::ChangeMenu(int menu) {
  shownMenu_ = menu == 1 ? 1 : 0;
  for (std::size_t i = 0; i < objectsMenu.size(); ++i) {
    const bool shown = static_cast<int>(i) == shownMenu_;
    if (objectsMenu[i]) objectsMenu[i]->SetActive(shown);
    // Shares the index of objectsMenu, so objectsBackground needs at least as many entries.
    if (objectsBackground[i]) objectsBackground[i]->SetActive(shown);
  }
  // The price shown is always the one of the menu shown, however it was
  // opened, and the renaming price is the configured one.
  changePrice = shownMenu_ == 1 ? LogoPrice : NamePrice();
  ShowPrice();
  ShowToggle();
  if (shownMenu_ == 1 && wired_) LogoSetUp();
}

// The menu's toggle is switched on without raising its change, so opening a
// menu from code never runs the toggles' handler.
void ChangeTeamNamePopup::ShowToggle() {
  // Switched on before the others go off, so there is no moment with no toggle on.
  if (auto& toggle = toggles[static_cast<std::size_t>(shownMenu_)]) toggle->SetIsOnWithoutNotify(true);
  for (std::size_t i = 0; i < toggles.size(); ++i) {
    if (toggles[i] && static_cast<int>(i) != shownMenu_) toggles[i]->SetIsOnWithoutNotify(false);
  }
}

void ChangeTeamNamePopup::ShowPrice() {
  // The sprite tag is rich text that the label draws as a gold icon; a price of 50 gives "<sprite
  // name=gold>50".
  if (priceTextfield) priceTextfield->text(fmt::format("<sprite name=gold>{}", changePrice));
}

// Over three frames, so the strip has laid out its pages before it is moved
// to the club's logo and before the sliders tint that logo.
void ChangeTeamNamePopup::LogoSetUp() {
  // Runs each time the logo menu opens: the strip returns to the team's stored logo, while the
  // sliders keep the values they have.
  const engine::Handle<ChangeTeamNamePopup> self(this);
  engine::Timers::NextFrame(
      1,
      [self] {
        // The team is tested as well as the handle, because Dispose clears _team while the popup
        // object may still exist.
        if (!self || !self->_team || !self->_team->TeamData()) return;
        self->SelectLogo(self->_team->TeamData()->TeamInfo().Logo());
        // Picks the logo to tint right away, so ApplySliders has its target even if the snap has
        // not been raised yet.
        self->FollowLogo();
        engine::Timers::NextFrame(
            2,
            [self] {
              if (!self) return;
              self->ApplySliders();
              // The snap caused by SelectLogo turns this button on through OnSnapped. It is turned
              // off again because the player has not chosen anything yet.
              if (self->changeLogoButton) self->changeLogoButton->interactable(false);
            },
            engine::FramePoint::Coroutines, self->Id());
      },
      engine::FramePoint::Coroutines, Id());
}

// Moving the strip raises its snap, which makes the page the current logo.
void ChangeTeamNamePopup::SelectLogo(int page) {
  if (_logoSnapScroller) _logoSnapScroller->SelectedPage(page);
}

// Brings currentEditableLogo and the scroll buttons in line with the strip's page; without a strip
// the page counts as 0.
void ChangeTeamNamePopup::FollowLogo() {
  const int page = _logoSnapScroller ? _logoSnapScroller->SelectedPage() : 0;
  currentEditableLogo = Start::StartWidgets::TunerOf(_logoSnapScroller.Get(), page);
  Start::StartWidgets::FollowPageButtons(_logoSnapScroller.Get(), leftScrollButton.Get(), rightScrollButton.Get(),
                                         page);
}

// While the name is being edited it cannot be bought; the end of the edit decides about the button
// again.
void ChangeTeamNamePopup::OnNameSelected(const std::string&) {
  if (changeButton) changeButton->interactable(false);
}

void ChangeTeamNamePopup::OnNameEndEdit(const std::string& text) {
  // Only a new name that is long enough is remembered and sent for a check. The button, switched
  // off on selection, waits for the answer.
  if (text != _typedName && LongEnough(text)) {
    _typedName = text;
    if (!_team) return;
    const engine::Handle<ChangeTeamNamePopup> self(this);
    _team->ChekTeamNameAvailable(_typedName, [self](bool available) {
      if (self) self->OnNameChecked(available);
    });
    return;
  }
  // Reached by a text that is too short or equals _typedName. The short one turns the button off
  // and leaves _typedName as it was.
  if (changeButton) changeButton->interactable(LongEnough(text));
}

void ChangeTeamNamePopup::OnNameChecked(bool available) {
  if (availableImg) availableImg->SetActive(!available);
  if (changeButton) changeButton->interactable(available);
}

void ChangeTeamNamePopup::OnChangeName() {
  if (!_team) return;
  // Reads the configured price again instead of using changePrice, which follows the menu shown.
  if (!_team->CanBuyForGold(NamePrice())) {
    ToShop();
    return;
  }
  // Locked while the request runs, so a second tap cannot send another one and the field cannot
  // drift from the name sent.
  if (inputField) inputField->interactable(false);
  if (changeButton) changeButton->interactable(false);
  const engine::Handle<ChangeTeamNamePopup> self(this);
  _team->ChangeName(_typedName, [self](bool changed) {
    if (self) self->OnChangeResult(changed);
  });
}

void ChangeTeamNamePopup::OnChangeLogo() {
  if (!_team) return;
  if (!_team->CanBuyForGold(LogoPrice)) {
    ToShop();
    return;
  }
  // The page number is sent as the logo id, and SelectLogo uses the stored logo as a page, so the
  // strip's pages must be in logo id order.
  const int logoId = _logoSnapScroller ? _logoSnapScroller->SelectedPage() : 0;
  const float hue = hueSlider ? hueSlider->value() : 0;
  const float saturation = saturationSlider ? saturationSlider->value() : 0;
  const engine::Handle<ChangeTeamNamePopup> self(this);
  _team->ChangeTeamLogo(logoId, hue, saturation, [self](bool changed) {
    if (self) self->OnChangeResult(changed);
  });
}

// A refused change closes the popup like an accepted one, and then tells
// the player that nothing was changed.
void ChangeTeamNamePopup::OnChangeResult(bool changed) {
  // Comes first, so the alert is opened after this popup has been told to close.
  OnApply();
  if (changed) return;
  auto* popups = PopupsManager::Instance();
  IPopup* alert = popups ? popups->AddPopup(PopupType::AlertPopup, true, true, false) : nullptr;
  if (alert) alert->HideButtons(true, false).SetTitle(NotChangedKey).SetButtonLabels({}, CloseKey);
}

void ChangeTeamNamePopup::ToShop() {
  // Captures nothing of the popup, because OnClose below closes it before the delay has passed.
  engine::Timers::After(ShopDelaySeconds, [] {
    if (auto* navigator = Navigation::PageNavigatorManager::Instance()) navigator->GotoPage(NavigationPageTypes::Shop);
  });
  OnClose();
}

void ChangeTeamNamePopup::OnApply() {
  CustomBasePopup::OnApply();
  // The main screen may be absent; if present, it redraws the logo and name after the base class
  // has handled the apply.
  if (auto* main = Views::MainScreen::Instance()) {
    main->UpdateLogo();
    main->UpdateTeamName();
  }
}

void ChangeTeamNamePopup::OnSnapped() {
  // Must precede ApplySliders, which would otherwise tint the logo of the page just left.
  FollowLogo();
  if (changeLogoButton) changeLogoButton->interactable(true);
  ApplySliders();
}

void ChangeTeamNamePopup::ApplySliders() {
  if (!currentEditableLogo) return;
  if (saturationSlider) currentEditableLogo->ChangeSaturation(saturationSlider->value());
  if (hueSlider) currentEditableLogo->ChangeHUE(hueSlider->value());
}

// Tints only the preview. The purchase reads the slider itself in OnChangeLogo, so nothing is
// stored here.
void ChangeTeamNamePopup::OnHueChanged(float value) {
  if (currentEditableLogo) currentEditableLogo->ChangeHUE(value);
  if (changeLogoButton) changeLogoButton->interactable(true);
}

void ChangeTeamNamePopup::OnSaturationChanged(float value) {
  if (currentEditableLogo) currentEditableLogo->ChangeSaturation(value);
  if (changeLogoButton) changeLogoButton->interactable(true);
}

// Only moves the strip; the new logo, its tint and the buttons follow from the snap in OnSnapped.
void ChangeTeamNamePopup::OnLeftClicked() {
  if (_logoSnapScroller) _logoSnapScroller->PrevPage();
}

void ChangeTeamNamePopup::OnRightClicked() {
  if (_logoSnapScroller) _logoSnapScroller->NextPage();
}

// Undoes what SetController and Start connected, so a handler added there needs its removal here.
// Clearing wired_ makes a second call do nothing.
void ChangeTeamNamePopup::Unwire() {
  if (!wired_) return;
  if (changeButton) changeButton->onClick().RemoveListener(engine::MakeDelegate(this, &ChangeTeamNamePopup::OnChangeName));
  if (changeLogoButton) {
    changeLogoButton->onClick().RemoveListener(engine::MakeDelegate(this, &ChangeTeamNamePopup::OnChangeLogo));
  }
  if (leftScrollButton) {
    leftScrollButton->onClick().RemoveListener(engine::MakeDelegate(this, &ChangeTeamNamePopup::OnLeftClicked));
  }
  if (rightScrollButton) {
    rightScrollButton->onClick().RemoveListener(engine::MakeDelegate(this, &ChangeTeamNamePopup::OnRightClicked));
  }
  if (_logoSnapScroller) {
    _logoSnapScroller->OnScrollSnapComplete.RemoveListener(
        engine::MakeDelegate(this, &ChangeTeamNamePopup::OnSnapped));
  }
  if (inputField) {
    inputField->onSelect().RemoveListener(engine::MakeDelegate(this, &ChangeTeamNamePopup::OnNameSelected));
    inputField->onEndEdit().RemoveListener(engine::MakeDelegate(this, &ChangeTeamNamePopup::OnNameEndEdit));
    inputField->onValidateInput(nullptr);
  }
  if (hueSlider) {
    hueSlider->onValueChanged().RemoveListener(engine::MakeDelegate(this, &ChangeTeamNamePopup::OnHueChanged));
  }
  if (saturationSlider) {
    saturationSlider->onValueChanged().RemoveListener(
        engine::MakeDelegate(this, &ChangeTeamNamePopup::OnSaturationChanged));
  }
  wired_ = false;
}

void ChangeTeamNamePopup::Dispose() {
  // Handlers go first, so no control can call into the popup while it is taken down. Clearing
  // _team then stops a pending LogoSetUp step that still needs the team.
  Unwire();
  _team = nullptr;
  CustomBasePopup::Dispose();
}

}  // namespace Tamvire::Game::Popups
