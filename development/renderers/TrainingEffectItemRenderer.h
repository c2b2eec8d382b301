#pragma once

#include "data/records/development/ClubEventsListDto.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Color.h"
#include "engine/ui/Image.h"

namespace Tamvire::Game::Controllers {
class TrainingsController;
}

namespace Tamvire::Game::Views::Renderers {

// One running effect in the page's effects panel: the skill's icon tinted
// as a bonus or a penalty. Once the effect has less than a second left the
// icon shrinks away in a second, asks for a rebuild of the panel and goes.
class TrainingEffectItemRenderer final : public engine::Component {
 public:
  using ClubEventEffectDto = BrelloqDraskel::Data::DataModels::ClubEventEffectDto;

  engine::Handle<engine::Image> _icon;
  engine::Color _colorBuff{0.67f, 1, 0.54f, 1};
  engine::Color _colorDebuff{1, 0.33f, 0.33f, 1};

  void SetData(const ClubEventEffectDto& effect, Controllers::TrainingsController* controller);
  // Shrinks the icon away, then raises the rebuild and destroys it.
  void Hide();
  bool IsHiding() const { return _isHiding; }
  const ClubEventEffectDto& Model() const { return _model; }

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void Tick();

  ClubEventEffectDto _model;
  Controllers::TrainingsController* _controller = nullptr;
  engine::TweenPtr _hideTween;
  bool _isHiding = false;
  bool _subscribed = false;
};

}  // namespace Tamvire::Game::Views::Renderers
