/*
 * Shows one effect and removes it when its time runs out. SetData stores the effect and tints the
 * icon, Start subscribes Tick to the seconds timer, and Tick calls Hide once less than a second is
 * left. Hide runs once, guarded by _isHiding, and OnDestroy undoes the subscription and the tween.
 */
#include "development/renderers/TrainingEffectItemRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/events/Delegate.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/ui/LayoutElement.h"
#include "game/development/TrainingsController.h"
#include "shell/settings/GameSettings.h"
#include "toolkit/events/EventsManager.h"
#include "toolkit/timer/GameTimer.h"

namespace Tamvire::Game::Views::Renderers {

void TrainingEffectItemRenderer::SetData(const ClubEventEffectDto& effect,
                                         Controllers::TrainingsController* controller) {
  _model = effect;
  _controller = controller;
  if (!_icon) return;
  if (auto* settings = Game::Settings::GameSettings::Instance()) _icon->sprite(settings->GetIconSkill(effect.Skill, true));
  // The value is read around 1: 0.9 gets the debuff colour, while 1 and 1.2 get the buff colour.
  _icon->color(effect.Value < 1 ? _colorDebuff : _colorBuff);
}

void TrainingEffectItemRenderer::Start() {
  GameTimer::OnSecondsChanged().Add(engine::MakeDelegate(this, &TrainingEffectItemRenderer::Tick));
  _subscribed = true;
}

void TrainingEffectItemRenderer::Tick() {
  if (_isHiding) return;
  // An effect without an end time counts as having 0 seconds left, so it hides at the first tick.
  const std::int64_t left =
      _model.EndEffectTime ? GameTimer::TimeLeftSeconds(GameTimer::ToUnixTimeStamp(*_model.EndEffectTime)) : 0;
  if (left < 1) Hide();
}

void TrainingEffectItemRenderer::Hide() {
  if (_isHiding) return;
  _isHiding = true;
  auto* element = gameObject().GetComponent<engine::LayoutElement>();
  if (element == nullptr) element = gameObject().AddComponent<engine::LayoutElement>();
  _hideTween = engine::TweenPreferredSize(element, {0, 0}, 1.0f);
  _hideTween->OnComplete([self = engine::Handle<TrainingEffectItemRenderer>(this)] {
    if (!self) return;
    ZRTools::EventsSystem::EventsManager::Instance().Call(
        Controllers::TrainingsController::OnTrainingsListRefreshComplete);
    // Tested again because a listener of the event just raised may already have destroyed this
    // object.
    if (self) engine::Destroy(&self->gameObject());
  });
}

void TrainingEffectItemRenderer::OnDestroy() {
  if (_subscribed) {
    _subscribed = false;
    GameTimer::OnSecondsChanged().Remove(engine::MakeDelegate(this, &TrainingEffectItemRenderer::Tick));
  }
  if (_hideTween) {
    _hideTween->Kill();
    _hideTween.reset();
  }
}

}  // namespace Tamvire::Game::Views::Renderers
