/*
 * Switches the main scene between pages and tells the registered handlers. A request is first
 * recorded in _selectedPage, then the pages are hidden, the matching one is shown, the handlers
 * are told, and _lastPage takes the new value at the end. Locking blocks input to the main group
 * and sets _cancelMovePage, which turns a request into a notification without a page change. The
 * instance is set in Awake, so components that look it up in their Start find it.
 */
#include "shell/navigation/PageNavigatorManager.h"

#include <algorithm>

#include "data/json/EnumTable.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Input.h"
#include "shell/navigation/SwipePages.h"
#include "shell/popups/PopupsManager.h"
#include "shell/session/GameData.h"
#include "shell/session/GlobalEventTypes.h"
#include "toolkit/events/EventsManager.h"

namespace Tamvire::Game::Navigation {

namespace {

using ZRTools::EventsSystem::EventsManager;

template <class T>
void AddOnce(std::vector<engine::Handle<T>>& list, T* item) {
  engine::Handle<T> handle(item);
  // A null item makes an empty handle, which is not stored.
  if (!handle) return;
  if (std::find(list.begin(), list.end(), handle) == list.end()) list.push_back(handle);
}

template <class T>
void RemoveFrom(std::vector<engine::Handle<T>>& list, T* item) {
  engine::Handle<T> handle(item);
  // Entries whose object is gone are dropped along with the item, so a removal also tidies the
  // list.
  std::erase_if(list, [&](const engine::Handle<T>& entry) { return entry == handle || !entry; });
}

}  // namespace

void PageNavigatorManager::Awake() {
  instance_ = this;
  EventsManager::Instance().Add(GlobalEventTypes::GameUnpaused, this, &PageNavigatorManager::OnGameUnpaused);
}

void PageNavigatorManager::OnDestroy() {
  // The instance is given up only if it is still this object; one that woke later and took its
  // place stays registered.
  if (instance_.Get() == this) instance_ = nullptr;
  _pageHandlers.clear();
  EventsManager::Instance().Remove(GlobalEventTypes::GameUnpaused, this, &PageNavigatorManager::OnGameUnpaused);
}

void PageNavigatorManager::Start() {
  if (_pages.empty()) {
    for (engine::GameObject* child : gameObject().Children()) {
      if (auto* page = child->GetComponent<BasePage>()) _pages.emplace_back(page);
    }
  }
  for (const auto& page : _pages) {
    if (page) page->Hide();
  }
  // _lastPage is still None here, so a start page other than None passes the repeat check and is
  // really shown.
  GotoPage(_selectedPage);
  // The loop runs over a copy, because a handler may add or remove handlers while it is called,
  // which would invalidate iterators into the member list.
  const auto handlers = _pageActivateOnStartHandlersHandlers;
  for (const auto& handler : handlers) {
    if (auto* live = handler.Get()) live->OnPageActivateOnStart();
  }
}

void PageNavigatorManager::Update() {
  if (engine::Input::GetKeyUp(engine::KeyCode::Escape) && GameData::IsTutorialPassed() &&
      _selectedPage != NavigationPageTypes::Home) {
    GotoPage(NavigationPageTypes::Home);
  }
}

void PageNavigatorManager::AddPageChangeHandler(IPageChangeHandler* handler) { AddOnce(_pageHandlers, handler); }

void PageNavigatorManager::RemovePageChangeHandler(IPageChangeHandler* handler) {
  RemoveFrom(_pageHandlers, handler);
}

void PageNavigatorManager::AddPageActivateOnStartHandler(IPageActivateOnStartHandler* handler) {
  AddOnce(_pageActivateOnStartHandlersHandlers, handler);
}

void PageNavigatorManager::RemovePageActivateOnStartHandler(IPageActivateOnStartHandler* handler) {
  RemoveFrom(_pageActivateOnStartHandlersHandlers, handler);
}

BasePage* PageNavigatorManager::PageFor(NavigationPageTypes type) const {
  for (const auto& page : _pages) {
    if (page && page->NavigationId() == type) return page.Get();
  }
  return nullptr;
}

void PageNavigatorManager::GotoPage(NavigationPageTypes pageType) {
  if (SwipePages* swipe = SwipePages::Instance(); swipe != nullptr && swipe->IsSwiping()) return;
  _selectedPage = pageType;
  // A handler destroyed without removing itself reads null and is skipped.
  const auto tell = [this](NavigationPageTypes selected, NavigationPageTypes prev) {
    const auto handlers = _pageHandlers;
    for (const auto& handler : handlers) {
      if (auto* live = handler.Get()) live->OnPageChanged(selected, prev);
    }
  };
  // While moves are cancelled the handlers hear of the request, but the pages and _lastPage stay
  // as they are. With Home shown and Rewards requested they get (Rewards, Home), and the same
  // request after unlocking still counts as new.
  if (_cancelMovePage) {
    tell(pageType, _lastPage);
    return;
  }
  // The comparison is with _lastPage, since _selectedPage already holds the request and would
  // always match.
  if (pageType == _lastPage) return;
  for (const auto& page : _pages) {
    if (page) page->Hide();
  }
  if (BasePage* page = PageFor(_selectedPage)) {
    page->Show();
  } else {
    engine::Log::Error("Page {0} not added to pages list!", data::json::EnumToString(_selectedPage));
  }
  // The handlers run before _lastPage is updated, so LastVisitedPage() still gives them the page
  // being left.
  tell(_selectedPage, _lastPage);
  _lastPage = pageType;
  engine::Log::Info("Goto page {0}", data::json::EnumToString(pageType));
}

void PageNavigatorManager::ReloadSelectedPage() {
  if (BasePage* page = PageFor(_selectedPage)) {
    // Hiding and showing the page again restarts it without telling the change handlers.
    page->Hide();
    page->Show();
  }
}

void PageNavigatorManager::SetGroupInteractive(bool value) {
  if (auto* group = _mainUIGroup.Get()) {
    group->blocksRaycasts(value);
    group->interactable(value);
  }
}

void PageNavigatorManager::LockControlls() {
  if (_isLocked) return;
  _cancelMovePage = true;
  _isLocked = true;
  SetGroupInteractive(false);
}

// The lock holds until the delay has passed; a call while nothing is locked schedules nothing.
void PageNavigatorManager::UnLockControlls(float delay) {
  if (!_isLocked) return;
  // The navigator can be destroyed during the delay, so the callback goes through a handle and
  // does nothing once that reads null.
  engine::Handle<PageNavigatorManager> self(this);
  engine::DelayedTween(
      delay,
      [self] {
        if (PageNavigatorManager* navigator = self.Get()) {
          navigator->_cancelMovePage = false;
          navigator->_isLocked = false;
          navigator->SetGroupInteractive(true);
        }
      },
      true);
}

bool PageNavigatorManager::IsEPSNavigation() const {
  switch (_selectedPage) {
    case NavigationPageTypes::EPS:
    case NavigationPageTypes::PersonalOBSOLETE:
    case NavigationPageTypes::Skills:
    case NavigationPageTypes::CloakRoomOBSOLETE:
      return true;
    default:
      return false;
  }
}

bool PageNavigatorManager::IsRewardsNavigation() const {
  return _selectedPage == NavigationPageTypes::Rewards || _selectedPage == NavigationPageTypes::Missions;
}

void PageNavigatorManager::OnGoToClosedLeagues() {
  auto* manager = Popups::PopupsManager::Instance();
  if (manager == nullptr) return;
  if (auto* popup = manager->AddPopup(PopupType::AlertPopup, true, true)) {
    popup->HideButtons(true, false).SetTitle("game.craft.indevelop").SetButtonLabels({}, "game.common.closebutton");
  }
}

}  // namespace Tamvire::Game::Navigation
