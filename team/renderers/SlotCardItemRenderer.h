#pragma once

#include <memory>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/team/SlotCardModel.h"

namespace Tamvire::Game::Controllers {
class EPSController;
}

namespace Tamvire::Game::Views::Renderers {

// One of a player's older card slots: the lock while it is closed, the
// card type's icon while it holds a card. A tap on a closed slot explains
// why it is closed; a tap on a held card shows the card beside the slot,
// whose confirmation asks the team page to take the card out.
class SlotCardItemRenderer final : public engine::Component {
 public:
  using Slot = std::shared_ptr<Models::EPS::SlotCardModel>;

  static constexpr std::string_view RemoveFromSlotEvt = "RemoveFromSlotEvt";

  void SetData(Slot slot, int line);
  const Slot& Model() const { return _model; }
  int Line() const { return line; }

  engine::Handle<engine::Button> mainButton;
  engine::Handle<engine::Image> imageType;
  engine::Handle<engine::Image> blockImage;

 protected:
  void OnDestroy() override;

 private:
  void Draw();
  void OnClick();
  void Unsubscribe();

  Slot _model;
  Controllers::EPSController* _epsController = nullptr;
  int line = 0;
  bool tapBound_ = false;
};

}  // namespace Tamvire::Game::Views::Renderers
