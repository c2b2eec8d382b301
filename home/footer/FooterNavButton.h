#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Toggle.h"
#include "shell/navigation/NavigationPageTypes.h"

namespace Tamvire::Game::Views {

class FooterPanel;

// One footer toggle and the pages of its section; a tap asks the panel for
// the first of them.
class FooterNavButton : public engine::Component, public engine::IPointerClickHandler {
 public:
  engine::Handle<FooterPanel> footerPanel;
  std::vector<NavigationPageTypes> pageTypesAffect;
  engine::Handle<engine::Toggle> toggle;

  bool CheckPage(NavigationPageTypes page) const;
  void Select();
  void Deselect();
  void Lock();
  void Unlock();

  void OnPointerClick(engine::PointerEventData* eventData) override;

 protected:
  void Start() override;
};

}  // namespace Tamvire::Game::Views
