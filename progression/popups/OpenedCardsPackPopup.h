#pragma once

#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "shell/popups/BasePopup.h"

namespace Tamvire::Game::Controllers {
class EPSController;
}

namespace Tamvire::Game::Popups {

// The older reveal of newly gained cards (popup type OpenedCardsPackPopup):
// its data is the squad controller. It lists the controller's new cards, then
// the pack's instruction and player when there are any, and empties the new
// cards once shown.
class OpenedCardsPackPopup final : public BasePopup {
 public:
  engine::Handle<engine::RectTransform> scrollCards;
  engine::Handle<engine::GameObject> _cardsIcon;
  engine::Handle<engine::GameObject> _playerIcon;
  engine::Handle<engine::Label> _player;
  engine::Handle<engine::Image> _effect;

  std::vector<std::string> RowTexts() const;
  static void Build(engine::GameObject& root);

 protected:
  void UpdateData() override;
  void SetController(Controllers::IGameController* controller) override;

 private:
  void Fill(Controllers::EPSController& squad);
};

}  // namespace Tamvire::Game::Popups
