#pragma once

#include <cstdint>
#include <string>

#include "data/records/development/ClubEventsListDto.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace Tamvire::Game::Views::Renderers {

// One effect line of a training row: the skill's icon, "Skill +5%" with the
// value tinted as a bonus or a penalty, and the effect's length. On the
// effects tab the length counts down every second to the effect's end.
class TrainingItemRendererEffect final : public engine::Component {
 public:
  using ClubEventEffectDto = BrelloqDraskel::Data::DataModels::ClubEventEffectDto;

  engine::Handle<engine::Image> _icon;
  engine::Handle<engine::GameObject> _timeIcon;
  engine::Handle<engine::Label> _name;
  engine::Handle<engine::Label> _duration;
  engine::Color BuffColor{0.67f, 1, 0.54f, 1};
  engine::Color DebuffColor{1, 0.33f, 0.33f, 1};

  void SetData(const ClubEventEffectDto& effect, bool isActiveEffect);
  const ClubEventEffectDto& Model() const { return _model; }

  // "{0} <color=#{2}>{1}</color>": the skill's name, the signed percent and
  // the colour of a bonus (values from 0) or of a penalty.
  static std::string EffectText(const ClubEventEffectDto& effect, engine::Color buff, engine::Color debuff);

 protected:
  void OnDestroy() override;

 private:
  void Tick();
  void Unsubscribe();

  bool _isActiveEffect = false;
  bool _subscribed = false;
  ClubEventEffectDto _model;
};

}  // namespace Tamvire::Game::Views::Renderers
