#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/events/ListenerEvent.h"
#include "engine/ui/ToggleGroup.h"
#include "home/footer/FooterNavButton.h"
#include "shell/navigation/IPageNavigator.h"

namespace Tamvire::Game::Views {

// The footer of the main scene: one toggle per main section, the one whose
// section holds the shown page switched on. A tap on a toggle goes to its
// section's first page. Main thread only.
class FooterPanel : public engine::Component, public Navigation::IPageChangeHandler {
 public:
  static constexpr std::string_view ClickSound = "click";

  std::vector<engine::Handle<FooterNavButton>> _navButtons;
  engine::Handle<engine::ToggleGroup> _navButtonsToggleGroup;
  // Raised after each tap on a footer toggle.
  engine::ListenerEvent<> OnChangeEvent;

  void OnFooterButtonClickHandler(NavigationPageTypes page);
  void OnPageChanged(NavigationPageTypes selected, NavigationPageTypes prev) override;
  bool FooterNavButtonSelected() const { return _footerNavButtonSelected; }

 protected:
  void Start() override;
  void OnDestroy() override { OnChangeEvent.RemoveAllListeners(); }

 private:
  bool _footerNavButtonSelected = false;
};

}  // namespace Tamvire::Game::Views
