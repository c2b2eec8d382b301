/*
 * Keeps a row of pages lined up with the page navigator's choice. Awake collects the page
 * components, Start registers for page changes and measures the width, and each change then either
 * moves the row or hides the container.
 */
#include "shell/navigation/SwipePages.h"

#include "engine/core/GameObject.h"
#include "shell/navigation/PageNavigatorManager.h"

namespace Tamvire::Game::Navigation {

void SwipePages::Awake() {
  instance_ = this;
  _pageScripts.clear();
  for (const auto& page : _pages) {
    // A missing page still adds a null entry, so an index into _pageScripts means the same page in
    // _pages.
    _pageScripts.emplace_back(page ? page->gameObject().GetComponent<BasePage>() : nullptr);
  }
  _self = GetComponent<engine::RectTransform>();
  _canvasGroup = GetComponent<engine::CanvasGroup>();
  if (!_canvasGroup) _canvasGroup = gameObject().AddComponent<engine::CanvasGroup>();
}

void SwipePages::Start() {
  IPageNavigator* navigator = PageNavigatorManager::Instance();
  if (navigator != nullptr) navigator->AddPageChangeHandler(this);
  // The width is read once here, and Arrange needs it, as a width of 0 would stack the pages on
  // one spot.
  if (engine::RectTransform* self = _self.Get()) _width = self->rect().width;
  Arrange();
  // A navigator that started first has already shown its start page; the row
  // follows it as if it had been told.
  if (navigator != nullptr && navigator->LastVisitedPage() != NavigationPageTypes::None) {
    OnPageChanged(navigator->SelectedPage(), NavigationPageTypes::None);
  }
}

void SwipePages::OnDestroy() {
  if (instance_.Get() == this) instance_ = nullptr;
  if (IPageNavigator* navigator = PageNavigatorManager::Instance()) navigator->RemovePageChangeHandler(this);
}

void SwipePages::SetVisible(bool isVisible) {
  engine::CanvasGroup* group = _canvasGroup.Get();
  if (group == nullptr) return;
  group->alpha(isVisible ? 1.0f : 0.0f);
  group->blocksRaycasts(isVisible);
}

void SwipePages::Arrange() {
  for (std::size_t i = 0; i < _pages.size(); ++i) {
    engine::RectTransform* page = _pages[i].Get();
    if (page == nullptr) continue;
    // With a width of 1000 and page 1 selected, pages 0, 1 and 2 go to -1000, 0 and 1000. The
    // index is cast to int first because an unsigned difference would wrap for pages left of the
    // selected one.
    const float x = _width * static_cast<float>(static_cast<int>(i) - _selected);
    page->anchoredPosition({x, page->anchoredPosition().y});
  }
}

void SwipePages::OnPageChanged(NavigationPageTypes selected, NavigationPageTypes) {
  for (std::size_t i = 0; i < _pageScripts.size(); ++i) {
    const BasePage* page = _pageScripts[i].Get();
    if (page != nullptr && page->NavigationId() == selected) {
      SetVisible(true);
      _selected = static_cast<int>(i);
      Arrange();
      return;
    }
  }
  SetVisible(false);
}

}  // namespace Tamvire::Game::Navigation
