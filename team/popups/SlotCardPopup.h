#pragma once

#include <memory>

#include "engine/core/Handle.h"
#include "engine/ui/Label.h"
#include "shell/popups/CustomPopup.h"
#include "game/team/CardDataClientModel.h"

namespace Tamvire::Game::Popups {

// The card in an older card slot: its type in the type's colour and its
// effects on one line. Its data is the card model
// (std::shared_ptr<CardDataClientModel>); a tap outside its panel closes it.
class SlotCardPopup final : public CustomPopup {
 public:
  using Model = std::shared_ptr<Models::EPS::CardDataClientModel>;

  engine::Handle<engine::Label> textType;
  engine::Handle<engine::Label> textInfo;

 protected:
  void UpdateData() override;
};

}  // namespace Tamvire::Game::Popups
