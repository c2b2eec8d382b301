#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/team/EquipmentModel.h"

namespace Tamvire::Game::Views::Renderers {

// The caption above an older team equipment item: title, set name, level or
// rank, a progress strip and, for a set item, a shine of particles coloured
// by set and faded by rank.
class EquipmentCaptionRenderer : public engine::Component {
 public:
  engine::Handle<engine::Label> _title;
  engine::Handle<engine::Label> _setName;
  engine::Handle<engine::GameObject> _levelGroup;
  engine::Handle<engine::Label> _levelText;
  engine::Handle<engine::GameObject> _rankGroup;
  engine::Handle<engine::Label> _rankText;
  engine::Handle<engine::Image> _rankIcon;
  engine::Handle<engine::GameObject> _progress;
  engine::Handle<engine::GameObject> _shine;

  void SetModel(std::shared_ptr<Models::EPS::EquipmentModel> model);
  // A view-only caption never shows its progress strip.
  void SetOnlyView() { viewOnly_ = true; }
  void ShowProgressIfNeed();
  void HideProgressIfNeed();

  // The shine's start colour: the set's colour (profi for an unknown set),
  // its alpha by rank (full for no rank).
  static engine::Color ShineColor(int setNum, int rank);

 private:
  void SetHeight(float height);

  std::shared_ptr<Models::EPS::EquipmentModel> model_;
  bool viewOnly_ = false;
};

}  // namespace Tamvire::Game::Views::Renderers
