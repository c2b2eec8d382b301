#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "shell/navigation/BasePage.h"
#include "shell/navigation/IPageNavigator.h"

namespace Tamvire::Game::Navigation {

// The page switcher of the main scene. It shows one page at a time, tells
// the change handlers of every request and can lock the main interface
// while an animation runs. There is no history: it remembers only the page
// it showed last. The back key returns to the home page.
class PageNavigatorManager : public engine::Component, public IPageNavigator {
 public:
  // The pages; when left empty they are collected at start from the direct
  // children, in child order.
  std::vector<engine::Handle<BasePage>> _pages;
  engine::Handle<engine::Canvas> _canvas;
  engine::Handle<engine::CanvasGroup> _mainUIGroup;
  // The start page unless set otherwise.
  NavigationPageTypes _selectedPage = NavigationPageTypes::Home;

  static IPageNavigator* Instance() { return instance_.Get(); }

  void AddPageChangeHandler(IPageChangeHandler* handler) override;
  void RemovePageChangeHandler(IPageChangeHandler* handler) override;
  void AddPageActivateOnStartHandler(IPageActivateOnStartHandler* handler) override;
  void RemovePageActivateOnStartHandler(IPageActivateOnStartHandler* handler) override;
  void ReloadSelectedPage() override;
  void GotoPage(NavigationPageTypes pageType) override;
  engine::Canvas* Canvas() const override { return _canvas.Get(); }
  bool CancelMovePage() const override { return _cancelMovePage; }
  void CancelMovePage(bool value) override { _cancelMovePage = value; }
  NavigationPageTypes LastVisitedPage() const override { return _lastPage; }
  NavigationPageTypes SelectedPage() const override { return _selectedPage; }
  bool IsLocked() const override { return _isLocked; }
  void LockControlls() override;
  void UnLockControlls(float delay) override;

  bool IsEPSNavigation() const;
  bool IsRewardsNavigation() const;
  // Shows the "in development" alert for controls of features not open yet.
  void OnGoToClosedLeagues();

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void OnGameUnpaused() { UnLockControlls(0); }
  void SetGroupInteractive(bool value);
  BasePage* PageFor(NavigationPageTypes type) const;

  static inline engine::Handle<PageNavigatorManager> instance_;
  NavigationPageTypes _lastPage = NavigationPageTypes::None;
  bool _cancelMovePage = false;
  bool _isLocked = false;
  std::vector<engine::Handle<IPageChangeHandler>> _pageHandlers;
  std::vector<engine::Handle<IPageActivateOnStartHandler>> _pageActivateOnStartHandlersHandlers;
};

}  // namespace Tamvire::Game::Navigation
