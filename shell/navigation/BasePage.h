#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/events/Event.h"
#include "shell/navigation/NavigationPageTypes.h"

namespace Tamvire::Game::Navigation {

// Marks a scene object as a page of the navigator.
class BasePage : public engine::Component {
 public:
  NavigationPageTypes _navigationID = NavigationPageTypes::None;
  // Raised when the page becomes visible, having been inactive.
  engine::Event<> OnShow;
  // Raised on every Show, visible before or not.
  engine::Event<> OnShowAlways;
  engine::Event<> OnHide;
  // An enclosing object that must be active for this page to be seen.
  engine::Handle<engine::GameObject> parentPage;
  bool callShowOnParent = false;
  // The page never hides: Hide shows it instead when it is inactive.
  bool alwaysActive = false;

  NavigationPageTypes NavigationId() const { return _navigationID; }
  void Show();
  void Hide();
};

}  // namespace Tamvire::Game::Navigation
