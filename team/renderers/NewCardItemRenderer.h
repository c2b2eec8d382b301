#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/team/EPSController.h"
#include "game/team/CardDataClientModel.h"

namespace Tamvire::Game::Views::Renderers {

// The information block of a card or of an equipment instruction from a
// pack, as the older card sale and card-pack popups show it: the type's
// picture, its name in the type's colour, the effect or set text and, for an
// instruction, its rank.
class NewCardItemRenderer final : public engine::Component {
 public:
  void SetModel(const Models::EPS::CardDataClientModel& card);
  void SetModel(const Controllers::EPSController::InstructionFromPack& instruction);

  engine::Handle<engine::Image> typeImage;
  engine::Handle<engine::Label> textInfo;
  engine::Handle<engine::Label> textType;
  engine::Handle<engine::Label> _rank;
  engine::Handle<engine::Image> _rankIcon;
};

}  // namespace Tamvire::Game::Views::Renderers
