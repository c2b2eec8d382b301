#pragma once

#include "shell/navigation/NavigationPageTypes.h"

namespace engine {
class Canvas;
}

namespace Tamvire::Game::Navigation {

// Told of every page request: which page was asked for and which was shown
// before. Implemented by components; a registration ends with its object.
class IPageChangeHandler {
 public:
  virtual ~IPageChangeHandler() = default;
  virtual void OnPageChanged(NavigationPageTypes selected, NavigationPageTypes prev) = 0;
};

// Called once when the navigator starts, after the start page is shown.
class IPageActivateOnStartHandler {
 public:
  virtual ~IPageActivateOnStartHandler() = default;
  virtual void OnPageActivateOnStart() = 0;
};

// The page switcher of the main scene, as features see it.
class IPageNavigator {
 public:
  virtual ~IPageNavigator() = default;
  virtual void AddPageChangeHandler(IPageChangeHandler* handler) = 0;
  virtual void RemovePageChangeHandler(IPageChangeHandler* handler) = 0;
  virtual void AddPageActivateOnStartHandler(IPageActivateOnStartHandler* handler) = 0;
  virtual void RemovePageActivateOnStartHandler(IPageActivateOnStartHandler* handler) = 0;
  virtual void ReloadSelectedPage() = 0;
  virtual void GotoPage(NavigationPageTypes pageType) = 0;
  virtual engine::Canvas* Canvas() const = 0;
  virtual bool CancelMovePage() const = 0;
  virtual void CancelMovePage(bool value) = 0;
  virtual NavigationPageTypes LastVisitedPage() const = 0;
  virtual NavigationPageTypes SelectedPage() const = 0;
  virtual bool IsLocked() const = 0;
  virtual void LockControlls() = 0;
  // Unlocks after `delay` seconds of real time.
  virtual void UnLockControlls(float delay) = 0;
};

}  // namespace Tamvire::Game::Navigation
