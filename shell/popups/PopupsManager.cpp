/*
 * Keeps the open popups in a list whose front entry is the current one. AddPopup creates a popup
 * from its template, lists it, hooks up the close handler and shows it at once if four checks
 * pass; otherwise it waits, inactive. A button press arrives at OnClosePopupHandler and a removal
 * by code at RemovePopup; both take the entry out, report it, hide the popup and bring up the next
 * front, if there is one. Entries are handles and can go null when their object is destroyed
 * elsewhere, so code that reads the list has to allow for that.
 */
#include "shell/popups/PopupsManager.h"

#include <algorithm>

#include "data/json/EnumTable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/log/Log.h"
#include "shell/analytics/AnalyticsManager.h"
#include "shell/navigation/PageNavigatorManager.h"
#include "shell/popups/AnimatedPopup.h"
#include "shell/popups/CupRoomSearch.h"
#include "shell/popups/MatchRoomSearch.h"
#include "toolkit/events/EventsManager.h"
#include "toolkit/sound/SoundManager.h"

namespace Tamvire::Game::Popups {

namespace {

using ZRTools::EventsSystem::EventsManager;

std::string Name(PopupType type) { return data::json::EnumToString(type); }

bool ShopPageSelected() {
  auto* navigator = Navigation::PageNavigatorManager::Instance();
  return navigator != nullptr && navigator->SelectedPage() == NavigationPageTypes::Shop;
}

bool RoomSearchActive() { return MatchRoomSearch::Active() || CupRoomSearch::Active(); }

// Null when the template has no AnimatedPopup; the popup is then shown and hidden without
// animation.
AnimatedPopup* AnimationOf(IPopup& popup) { return popup.PopupObject().GetComponent<AnimatedPopup>(); }

void LogOpened(PopupType type) {
  engine::Log::Info("<color=yellow>Opened popup : {0}</color>", Name(type));
}

}  // namespace

std::string_view OpeningSound(PopupType type) {
  switch (type) {
    case PopupType::NotEnoughFansCoinsPopup:
    case PopupType::NotEnoughMoneyPopup:
    case PopupType::NeedLevelPopup:
    case PopupType::LockedToChangePopup:
      return "notenoughpopup";
    case PopupType::AchievementEarnedPopup:
      return "flytofans";
    default:
      return "popup";
  }
}

void PopupsManager::Awake() {
  if (instance_ && instance_.Get() != this) {
    engine::Log::Warning("A second popup manager replaces the first as the instance");
  }
  instance_ = this;
  _originDelaySeconds = preloadDelaySeconds;
  // The popups of a previous life are not kept; the preloader stays, hidden.
  for (engine::GameObject* child : gameObject().Children()) {
    if (preloaderPopup && child == preloaderPopup.Get()) continue;
    engine::Destroy(child);
  }
  HidePreloader();
}

void PopupsManager::OnDestroy() {
  // A manager that has been replaced must not clear its successor's pointer.
  if (instance_.Get() == this) instance_ = nullptr;
  for (const auto& entry : _popupsList) {
    if (IPopup* popup = entry.Get()) engine::Destroy(&popup->PopupObject());
  }
  _popupsList.clear();
}

bool PopupsManager::HasTemplate(PopupType type) {
  // The first answer is kept for each type, a miss included, so a template has to be registered
  // before its type is first opened. It also limits the warning to once per type.
  auto it = _prefabsList.find(type);
  if (it == _prefabsList.end()) {
    const bool found = type != PopupType::None && engine::Resources::HasTemplate(PopupTemplatePath(type));
    if (!found) engine::Log::Warning("No template for popup {0}", Name(type));
    it = _prefabsList.emplace(type, found).first;
  }
  return it->second;
}

bool PopupsManager::PreloaderShowing() const {
  return preloaderPopup && preloaderPopup->activeSelf();
}

bool PopupsManager::HasCaptcha() const {
  return std::any_of(_popupsList.begin(), _popupsList.end(), [](const engine::Handle<IPopup>& entry) {
    return entry && entry->Type() == PopupType::CapchaPopup;
  });
}

IPopup* PopupsManager::AddPopup(PopupType type, bool closeOnApply, bool playSound, bool showOnTop) {
  if (!HasTemplate(type)) return nullptr;
  engine::Handle<engine::GameObject> object = engine::Resources::Instantiate(PopupTemplatePath(type), &gameObject());
  IPopup* popup = object ? object->GetComponent<IPopup>() : nullptr;
  if (popup == nullptr) {
    engine::Log::Error("The template of popup {0} holds no popup", Name(type));
    if (object) engine::Destroy(object.Get());
    return nullptr;
  }
  // Set even if the popup only waits in the list.
  _hasActivePopups = true;
  object->SetAsLastSibling();
  object->localScale({1, 1, 1});
  object->SetActive(false);
  popup->Type(type);

  // Into an empty list, both branches would put the popup in the same place. On top of others it
  // becomes the front, and the former front is not deactivated.
  const bool onTop = showOnTop && !_popupsList.empty();
  engine::Handle<IPopup> handle(popup);
  if (onTop) {
    _popupsList.insert(_popupsList.begin(), handle);
  } else {
    _popupsList.push_back(handle);
  }

  engine::Handle<PopupsManager> self(this);
  // Handles and not pointers are captured, so a press after the manager or the popup is gone has
  // no effect.
  const PopupCallback close = [self, handle] {
    if (PopupsManager* manager = self.Get()) manager->OnClosePopupHandler(handle);
  };
  // Cancel closes the popup in either case, apply only when closeOnApply is set.
  popup->SetCallbacks(closeOnApply ? close : PopupCallback{}, close);

  // The new popup is already listed, so a captcha would find itself here; its type is tested
  // first. Other types wait while a captcha is listed.
  const bool captchaRule = type == PopupType::CapchaPopup || !HasCaptcha();
  // The size counts the new popup: 1 means nothing was ahead of it. A third popup added without
  // showOnTop makes it 3 and waits.
  const bool placeRule = _popupsList.size() == 1 || showOnTop;
  const bool shopRule = !(PreloaderShowing() && ShopPageSelected());
  const bool searchRule = !RoomSearchActive();
  if (captchaRule && placeRule && shopRule && searchRule) {
    if (playSound) PlayOpeningSound(type);
    object->SetActive(true);
    EventsManager::Instance().Call(PopupAddedEvent);
    if (AnimatedPopup* animation = AnimationOf(*popup)) animation->Show();
    LogOpened(type);
    Analytics::AnalyticsManager::SetScreen(type);
  } else {
    engine::Log::Info("<color=red>popup added to stack : {0}</color> Count: {1}, onTop: {2}", Name(type),
                      _popupsList.size(), showOnTop ? "True" : "False");
  }
  // A waiting popup is returned too, so callers fill it the same way; null means the template was
  // missing or held no popup.
  return popup;
}

void PopupsManager::PlayOpeningSound(PopupType type) {
  if (auto* sound = ZRTools::SoundManager::SoundManager::Instance()) {
    sound->PlaySFXOnGameObject(OpeningSound(type), &gameObject());
  }
}

void PopupsManager::DestroyPopup(IPopup& popup) {
  popup.Dispose();
  engine::Destroy(&popup.PopupObject());
}

void PopupsManager::HidePopup(IPopup& popup, bool removedByCaller, bool instant) {
  AnimatedPopup* animation = AnimationOf(popup);
  if (animation == nullptr) {
    // With no animation to wait for, the popup is disposed and destroyed right here.
    DestroyPopup(popup);
    return;
  }
  // A removal by the caller always ends in destruction; the close handler
  // leaves that to the template's own setting.
  if (removedByCaller) animation->destroyAfterHide = true;
  animation->Hide(instant);
}

std::optional<std::size_t> PopupsManager::IndexOf(const IPopup* popup) const {
  // Dead handles also yield null, so without this test a null argument would match one of them.
  if (popup == nullptr) return std::nullopt;
  for (std::size_t i = 0; i < _popupsList.size(); ++i) {
    if (_popupsList[i].Get() == popup) return i;
  }
  return std::nullopt;
}

void PopupsManager::OnClosePopupHandler(const engine::Handle<IPopup>& pressed) {
  const auto index = IndexOf(pressed.Get());
  // A second press during the hide animation finds no entry and ends here, so the removal is
  // reported once.
  if (!index) return;
  IPopup* popup = _popupsList[*index].Get();
  // The entry goes before the event is raised, so listeners that ask for the current popup no
  // longer get this one.
  _popupsList.erase(_popupsList.begin() + static_cast<std::ptrdiff_t>(*index));
  EventsManager::Instance().Call(PopupRemovedEvent, popup->Type());
  popup->OnHidePopup();
  // Nothing may use `popup` after this call, which can destroy it.
  HidePopup(*popup, false, false);
  if (_popupsList.empty()) {
    _hasActivePopups = false;
    EventsManager::Instance().Call(LastPopupRemoved);
    return;
  }
  if (IPopup* front = _popupsList.front().Get()) PlayOpeningSound(front->Type());
  ShowFront();
}

void PopupsManager::RemovePopup(IPopup* popup, bool instant) {
  // With nothing listed, LastPopupRemoved is not raised again.
  if (_popupsList.empty()) return;
  if (const auto index = IndexOf(popup)) {
    _popupsList.erase(_popupsList.begin() + static_cast<std::ptrdiff_t>(*index));
    EventsManager::Instance().Call(PopupRemovedEvent, popup->Type());
    popup->OnHidePopup();
    HidePopup(*popup, true, instant);
  }
  // Runs even if `popup` was not listed; the room searches pass null to get just this step.
  ShowFront();
}

void PopupsManager::RemovePopup(PopupType type, bool instant) {
  for (const auto& entry : _popupsList) {
    if (entry && entry->Type() == type) {
      RemovePopup(entry.Get(), instant);
      // The removal has changed the list this loop walks, so the loop must end here. Only the
      // first popup of the type is removed.
      return;
    }
  }
}

void PopupsManager::ShowFront() {
  // Dropping dead entries first means the front read below is not null. If none is left, the
  // manager reports the last popup as removed.
  std::erase_if(_popupsList, [](const engine::Handle<IPopup>& entry) { return !entry; });
  if (_popupsList.empty()) {
    _hasActivePopups = false;
    EventsManager::Instance().Call(LastPopupRemoved);
    return;
  }
  IPopup* front = _popupsList.front().Get();
  // Shows the front without AddPopup's checks, and plays no sound; the close handler plays it
  // before calling here.
  front->PopupObject().SetActive(true);
  if (AnimatedPopup* animation = AnimationOf(*front)) animation->Show();
  EventsManager::Instance().Call(PopupAddedEvent);
  LogOpened(front->Type());
}

IPopup* PopupsManager::GetCurrentPopup() const {
  // Can be null with entries still listed, when the front's object has been destroyed but not yet
  // pruned.
  return _popupsList.empty() ? nullptr : _popupsList.front().Get();
}

std::vector<IPopup*> PopupsManager::Stack() const {
  std::vector<IPopup*> stack;
  // Dead entries come out as null, so positions match the list.
  for (const auto& entry : _popupsList) stack.push_back(entry.Get());
  return stack;
}

}  // namespace Tamvire::Game::Popups
