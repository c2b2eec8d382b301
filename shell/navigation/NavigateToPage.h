#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Toggle.h"
#include "shell/navigation/NavigationPageTypes.h"
#include "toolkit/widgets/INavigationClick.h"

namespace Tamvire::Game::Navigation {

// Turns a button, a toggle or any clickable object into a link to a fixed
// page. With a button or a toggle, only they navigate; a click on the
// object itself navigates only when it has neither.
class NavigateToPage : public engine::Component,
                       public Views::Components::INavigationClick,
                       public engine::IPointerClickHandler,
                       public engine::IPointerDownHandler,
                       public engine::IPointerUpHandler {
 public:
  NavigationPageTypes _page = NavigationPageTypes::None;
  engine::Handle<engine::Button> button;
  engine::Handle<engine::Toggle> toggle;

  void SetPage(NavigationPageTypes value) { _page = value; }
  void OnPointerClick(engine::PointerEventData* eventData) override;
  void OnPointerDown(engine::PointerEventData&) override {}
  void OnPointerUp(engine::PointerEventData&) override {}

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Navigate();
  void OnToggle(bool isOn);
};

}  // namespace Tamvire::Game::Navigation
