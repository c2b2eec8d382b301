#pragma once

#include "engine/core/Handle.h"
#include "engine/ui/Slider.h"
#include "shell/popups/BasePopup.h"
#include "toolkit/widgets/TextIconControl.h"

namespace Tamvire::Game::Controllers {
class TeamController;
}

namespace Tamvire::Game::Popups {

// Chooses how many fans to take for gold: a slider from 0 to the fans the
// club may still take, the count and its gold price. The opener sets the yes
// callback and reads FansCount and GoldPrice there; a count that costs
// nothing cannot be confirmed.
class TakeFansPopup final : public BasePopup {
 public:
  engine::Handle<engine::Slider> _fansSLider;
  engine::Handle<UI::Components::TextIconControl> _fansCounter;

  engine::Slider* FansSLider() const { return _fansSLider.Get(); }
  int FansCount() const { return fansCount; }
  int GoldPrice() const { return goldPrice; }

 protected:
  // Takes the first controller it is given when that is the team
  // controller; later injections change nothing.
  void SetController(Controllers::IGameController* controller) override;
  void Start() override;
  void OnDestroy() override;

 private:
  void OnSliderChanged(float value);

  engine::Handle<UI::Components::TextIconControl> goldPricePanel;
  Controllers::TeamController* _controller = nullptr;
  bool injected_ = false;
  int goldPrice = 0;
  int fansCount = 0;
};

}  // namespace Tamvire::Game::Popups
