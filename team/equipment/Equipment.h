#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "team/equipment/EquipmentCaptionRenderer.h"
#include "game/team/EquipmentModel.h"

namespace Tamvire::Game::Views::Equipments {

// The picture of one older team equipment item: one state picture per set
// number, its caption, and whether a tap on it counts.
class Equipment : public engine::Component {
 public:
  // By set number, the common item first.
  std::vector<engine::Handle<engine::GameObject>> _statePictures;
  engine::Handle<Renderers::EquipmentCaptionRenderer> _caption;

  // Shows the picture of the item's set and its caption.
  void SetModel(std::shared_ptr<Models::EPS::EquipmentModel> model);
  void DisableClicks() { clickable_ = false; }
  bool IsClickable() const { return clickable_; }

 private:
  bool clickable_ = true;
};

}  // namespace Tamvire::Game::Views::Equipments
