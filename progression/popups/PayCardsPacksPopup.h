#pragma once

#include <functional>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "shell/popups/BasePopup.h"

namespace Tamvire::Game::Popups {

class PackCardsItemRenderer;

// The packs popup: the daily free pack, as its countdown or its open button,
// and a row per paid pack kind with its bundle button. The free pack opens
// through the squad controller and shows the reward reveal; a row's pack
// button runs the opener's paid-pack flow (handed as the popup's data, a
// PackFlow taking the kind: 1 regular, 2 red). The popup follows the free
// pack's state every second and on "UpdatePayCardsPopup".
class PayCardsPacksPopup final : public BasePopup {
 public:
  using PackFlow = std::function<void(int kind)>;

  // Shows the free pack's countdown or, once it is due, its open button.
  void Refresh();

  engine::Handle<engine::Label> _freeTimerText;
  engine::Handle<engine::Button> _freeOpenButton;
  engine::Handle<engine::GameObject> _timerBlock;
  engine::Handle<engine::GameObject> _openBlock;
  // The free pack for a video; no video is ever offered, so it stays hidden.
  engine::Handle<engine::Button> _buttonOpenVideo;
  std::vector<engine::Handle<PackCardsItemRenderer>> _packCards;

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void OpenFreePack();
};

}  // namespace Tamvire::Game::Popups
