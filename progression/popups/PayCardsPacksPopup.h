#pragma once

#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "shell/popups/BasePopup.h"

namespace Tamvire::Game::Popups {

// The packs popup: the daily free pack, as its countdown or its open button,
// and the two player pack bundles. The free pack opens through the squad
// controller and shows the reward reveal; a bundle raises "PayPackBundleEvt"
// with its number for the team page. The popup follows the free pack's state
// every second and on "UpdatePayCardsPopup".
class PayCardsPacksPopup final : public BasePopup {
 public:
  static constexpr std::string_view PayPackBundleEvent = "PayPackBundleEvt";

  // Shows the free pack's countdown or, once it is due, its open button.
  void Refresh();

  engine::Handle<engine::Label> _freeTimerText;
  engine::Handle<engine::Button> _freeOpenButton;
  engine::Handle<engine::Button> _bundle1Button;
  engine::Handle<engine::Button> _bundle2Button;

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void OpenFreePack();
};

}  // namespace Tamvire::Game::Popups
