/*
 * Implements the chainable setters of a dialog over a set of optional template controls. Each
 * setter looks up its control, does nothing when it is absent, and returns the popup so that calls
 * can be strung together. Clicks and ticks are the parts that outlive a call: SetCallbacks and the
 * tick setters register them, and Dispose takes them off again. The order of calls matters for
 * buttons, since only active ones receive a click callback.
 */
#include "shell/popups/BasePopup.h"

#include <algorithm>

#include "engine/text/TextCase.h"
#include "shell/popups/PopupsManager.h"
#include "toolkit/events/EventsManager.h"
#include "toolkit/locale/LocaleManager.h"
#include "toolkit/locale/UITextLocalizator.h"

namespace Tamvire::Game::Popups {

namespace {

using ZRTools::EventsSystem::EventsManager;
using ZRTools::Localization::LocaleManager;

// The same names serve to subscribe and to unsubscribe, so both sides must keep using these
// constants.
constexpr std::string_view kMinuteTick = "tikTakEventMinute";
constexpr std::string_view kSecondTick = "tikTakEventSecond";

bool ObjectActive(const engine::Handle<engine::Button>& button) {
  // Tests the button's own active flag, not whether its parents are active.
  return button && button->gameObject().activeSelf();
}

void AddClick(const engine::Handle<engine::Button>& button, const PopupCallback& callback) {
  // A button hidden beforehand gets no listener, and showing it later does not add one. Call
  // HideButtons before SetCallbacks to leave a button unwired.
  if (!callback || !ObjectActive(button)) return;
  // The listener holds its own copy of the callback, as the reference ends with this call.
  button->onClick().AddListener([callback] { callback(); });
}

void ClearClicks(const engine::Handle<engine::Button>& button) {
  if (button) button->onClick().RemoveAllListeners();
}

void SetButtonLabel(const engine::Handle<engine::Button>& button, std::string_view key, bool upperCase) {
  // An empty key means "leave this label as it is", which is what the default arguments of
  // SetButtonLabels rely on.
  if (!button || key.empty()) return;
  // A localizer is preferred and receives the key itself; only without one is the text looked up
  // here and written once. The search includes inactive children.
  if (auto* localizer = button->GetComponentInChildren<ZRTools::Helpers::UITextLocalizator>(true)) {
    localizer->SetLocaleKeys(upperCase, std::string(key));
    return;
  }
  if (auto* label = button->GetComponentInChildren<engine::Label>(true)) {
    const std::string text = LocaleManager::Instance().GetText(key);
    label->text(upperCase ? engine::TextCase::ToUpper(text) : text);
  }
}

// A three-character text (a score such as "3:1") gets a blank after its
// first and after its second character.
std::string SpreadScore(std::string text) {
  // "2:0" becomes "2 : 0", while "10:2" has four characters and stays unchanged.
  if (text.size() == 3) text = std::string{text[0], ' ', text[1], ' ', text[2]};
  return text;
}

}  // namespace

std::string BasePopup::Localized(std::string_view text, bool localized) {
  // With `localized` the text is a locale key; otherwise it is shown as given.
  return localized ? LocaleManager::Instance().GetText(text) : std::string(text);
}

IPopup& BasePopup::InjectController(Controllers::IGameController* controller) {
  // The call is virtual, so a subclass that overrides SetController receives the controller here.
  // Otherwise the exception leaves the chain and later setters do not run.
  SetController(controller);
  return *this;
}

void BasePopup::SetController(Controllers::IGameController*) { throw PopupNotImplemented("SetController"); }

IPopup& BasePopup::SetMinutesTickUpdate(PopupTickCallback callback) {
  // One callback at a time: a second is refused until Dispose has emptied the field.
  if (_tickCallback) throw std::logic_error("Tickcallback already setted!");
  _tickCallback = std::move(callback);
  EventsManager::Instance().Add(kMinuteTick, this, &BasePopup::OnMinuteTick);
  return *this;
}

IPopup& BasePopup::SetSecondsTickUpdate(PopupTickCallback callback) {
  if (_tickSecondsCallback) throw std::logic_error("Tickcallback seconds already setted!");
  _tickSecondsCallback = std::move(callback);
  EventsManager::Instance().Add(kSecondTick, this, &BasePopup::OnSecondTick);
  return *this;
}

void BasePopup::OnMinuteTick() {
  if (_tickCallback) _tickCallback(*this);
}

void BasePopup::OnSecondTick() {
  // A tick that arrives once the popup or its object is destroyed is dropped, so the callback does
  // not touch a dead popup.
  if (_tickSecondsCallback && !IsDestroyed() && !gameObject().IsDestroyed()) _tickSecondsCallback(*this);
}

IPopup& BasePopup::HideButtons(bool yesButton, bool noButton) {
  const auto& c = _basePopupControls;
  // The flags only hide: passing false leaves a button as it is and does not show it again.
  if (yesButton && c.yesButton) c.yesButton->gameObject().SetActive(false);
  if (noButton && c.noButton) c.noButton->gameObject().SetActive(false);
  return *this;
}

IPopup& BasePopup::SetCallbacks(PopupCallback applyCallback, PopupCallback cancelCallback) {
  const auto& c = _basePopupControls;
  // Both yes buttons run the same callback. Nothing is cleared first, so a second call adds its
  // listeners to the earlier ones.
  AddClick(c.yesButton, applyCallback);
  AddClick(c.yesButtonAlt, applyCallback);
  AddClick(c.noButton, cancelCallback);
  return *this;
}

IPopup& BasePopup::SetTitle(std::string_view title, bool localizable) {
  const auto& c = _basePopupControls;
  // The plain title wins when both kinds are present, and the rich-text one is then left
  // untouched.
  if (auto* label = c.title ? c.title.Get() : c.tmpTitle.Get()) label->text(Localized(title, localizable));
  return *this;
}

IPopup& BasePopup::SetTitleAlign(engine::TextAnchor align) {
  const auto& c = _basePopupControls;
  const int value = static_cast<int>(align);
  // The nine anchors are numbered 0 to 8; a value outside that range falls back to the centre.
  const bool inRange = value >= 0 && value <= 8;
  if (c.title) {
    c.title->alignment(inRange ? align : engine::TextAnchor::MiddleCenter);
  } else if (c.tmpTitle) {
    // A rich-text title keeps only the horizontal part, on the middle line.
    static constexpr engine::TextAnchor kByColumn[] = {engine::TextAnchor::MiddleLeft,
                                                       engine::TextAnchor::MiddleCenter,
                                                       engine::TextAnchor::MiddleRight};
    // The anchors run in rows of three, so the remainder is the column: 5 % 3 is 2, which gives
    // MiddleRight.
    c.tmpTitle->alignment(inRange ? kByColumn[value % 3] : engine::TextAnchor::MiddleCenter);
  }
  return *this;
}

IPopup& BasePopup::SetTextIconControls(std::span<const std::string> values) {
  const auto& controls = _basePopupControls.controls;
  // Values pair with controls by position and the shorter list ends the loop. Three values for two
  // controls drop the third; two values for three controls leave the last control alone. An empty
  // control still uses up its value.
  for (std::size_t i = 0; i < std::min(values.size(), controls.size()); ++i) {
    if (controls[i]) controls[i]->SetText(std::string_view(values[i]));
  }
  return *this;
}

IPopup& BasePopup::SetTextIconControls(std::span<const int> values) {
  const auto& controls = _basePopupControls.controls;
  for (std::size_t i = 0; i < std::min(values.size(), controls.size()); ++i) {
    // The temporary string lives until SetText returns, so the view stays valid during the call.
    if (controls[i]) controls[i]->SetText(std::string_view(std::to_string(values[i])));
  }
  return *this;
}

IPopup& BasePopup::SetTextIconControls(std::span<const Sprite> icons) {
  const auto& controls = _basePopupControls.controls;
  for (std::size_t i = 0; i < std::min(icons.size(), controls.size()); ++i) {
    if (controls[i]) controls[i]->SetIcon(icons[i]);
  }
  return *this;
}

IPopup& BasePopup::SetTextIconControls(int idx, Sprite icon) {
  const auto& controls = _basePopupControls.controls;
  // A negative index, one past the end or an empty entry changes nothing.
  if (idx >= 0 && static_cast<std::size_t>(idx) < controls.size() && controls[idx]) {
    controls[idx]->SetIcon(std::move(icon));
  }
  return *this;
}

IPopup& BasePopup::SetData(std::any data) {
  // The data is stored before the hook runs, so an override of UpdateData already reads the new
  // value from _data.
  _data = std::move(data);
  UpdateData();
  return *this;
}

IPopup& BasePopup::SetText(std::string_view text, bool localized) {
  const auto& c = _basePopupControls;
  auto* label = c.textField ? c.textField.Get() : c.tmpTextfield.Get();
  if (label == nullptr) return *this;
  // A text field that the template keeps switched off appears with its first text.
  if (!label->gameObject().activeSelf()) label->gameObject().SetActive(true);
  label->text(Localized(text, localized));
  // Only the plain label raises the event; a text written to the rich-text field goes unannounced.
  // Listeners get the text after localization.
  if (label == c.textField.Get()) OnTextChanged.Invoke(label->text());
  return *this;
}

IPopup& BasePopup::SetLoseText(std::string_view text, bool localized) {
  // The spacing is applied after localization, so it depends on the length of the displayed text
  // and not of the key.
  if (auto* label = _basePopupControls.loseTextField.Get()) label->text(SpreadScore(Localized(text, localized)));
  return *this;
}

IPopup& BasePopup::SetWinText(std::string_view text, bool localized) {
  if (auto* label = _basePopupControls.winTextField.Get()) label->text(SpreadScore(Localized(text, localized)));
  return *this;
}

IPopup& BasePopup::SetCashPriceText(std::string_view text) {
  if (auto* label = _basePopupControls.cashTextField.Get()) label->text(std::string(text));
  return *this;
}

IPopup& BasePopup::SetButtonLabels(std::string_view yesLocaleKey, std::string_view noButtonLocaleKey,
                                   bool upperCase) {
  SetButtonLabel(_basePopupControls.yesButton, yesLocaleKey, upperCase);
  SetButtonLabel(_basePopupControls.noButton, noButtonLocaleKey, upperCase);
  return *this;
}

IPopup& BasePopup::LockButtons(bool lockYesButton, bool lockNoButton) {
  const auto& c = _basePopupControls;
  // The flags are inverted into `interactable`, so a call with the default arguments unlocks both
  // buttons.
  if (c.yesButton) c.yesButton->interactable(!lockYesButton);
  if (c.noButton) c.noButton->interactable(!lockNoButton);
  return *this;
}

IPopup& BasePopup::SwapButtons() {
  const auto& c = _basePopupControls;
  // Moves the yes button to the no button's place among its siblings; with either one missing the
  // order stays.
  if (c.yesButton && c.noButton) c.yesButton->gameObject().SetSiblingIndex(c.noButton->gameObject().GetSiblingIndex());
  return *this;
}

IPopup& BasePopup::SetHolderVisibility(std::string_view holderName, bool value) {
  for (const auto& holder : _basePopupControls.holders) {
    // The loop goes on after a match, so holders that share a name are switched together.
    if (holder && holder->name() == holderName) holder->gameObject().SetActive(value);
  }
  return *this;
}

IPopup& BasePopup::SetVisibilityTextIconControl(std::string_view controlName, bool visible) {
  for (const auto& control : _basePopupControls.controls) {
    if (control && control->name() == controlName) control->gameObject().SetActive(visible);
  }
  return *this;
}

engine::RectTransform* BasePopup::GetHolder(std::string_view holderName) const {
  for (const auto& holder : _basePopupControls.holders) {
    // Returns the first match only, and null when no holder has the name.
    if (holder && holder->name() == holderName) return holder.Get();
  }
  return nullptr;
}

// The base ignores the position; a subclass that can be moved overrides this.
IPopup& BasePopup::SetPositionPopup(engine::Vector3) { return *this; }

void BasePopup::HidePopup() {
  // Without a manager nothing happens and the popup stays.
  if (auto* manager = PopupsManager::Instance()) manager->RemovePopup(this, false);
}

void BasePopup::Dispose() {
  const auto& c = _basePopupControls;
  // Removes every listener of these buttons, including ones added outside SetCallbacks.
  ClearClicks(c.noButton);
  ClearClicks(c.yesButton);
  ClearClicks(c.yesButtonAlt);
  // The callback doubles as the mark that a subscription exists. Emptying it makes a repeated
  // Dispose skip the removal, which matters because OnDestroy calls Dispose again after an
  // explicit one, and it lets a new callback be set.
  if (_tickCallback) {
    EventsManager::Instance().Remove(kMinuteTick, this, &BasePopup::OnMinuteTick);
    _tickCallback = nullptr;
  }
  if (_tickSecondsCallback) {
    EventsManager::Instance().Remove(kSecondTick, this, &BasePopup::OnSecondTick);
    _tickSecondsCallback = nullptr;
  }
  // Releases the popup's hold on the data; UpdateData is not called for this.
  _data.reset();
}

}  // namespace Tamvire::Game::Popups
