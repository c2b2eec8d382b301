/*
 * Builds a switch and animates it to match its toggle. Create wires the parts up while the object
 * is inactive; activating it runs Awake, which subscribes through Listen and then plays the
 * toggle's present state. Later changes take the same path through OnToggleChanged, so one method
 * decides how both states look.
 */
#include "toolkit/widgets/NewToggleAnimated.h"

#include "engine/core/GameObject.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/tween/TweenManager.h"

namespace Tamvire::Game::Views::Components {

NewToggleAnimated* NewToggleAnimated::Create(engine::GameObject* parent, std::string name, engine::Vector2 size) {
  engine::RectTransform* rect = engine::RectTransform::Create(std::move(name), parent);
  rect->sizeDelta(size);
  auto* background = rect->gameObject().AddComponent<engine::Image>();
  auto* toggle = rect->gameObject().AddComponent<engine::Toggle>();
  toggle->targetGraphic(background);
  // The switch tweens the background's colour itself; a transition of the toggle would write to
  // the same image.
  toggle->transition(engine::Selectable::Transition::None);
  engine::RectTransform* thumb = engine::RectTransform::Create("Thumb", &rect->gameObject());
  thumb->sizeDelta({size.y, size.y});
  auto* thumbImage = thumb->gameObject().AddComponent<engine::Image>();
  thumbImage->raycastTarget(false);
  // The parts must be in place when the switch wakes and shows its state.
  rect->gameObject().SetActive(false);
  auto* animated = rect->gameObject().AddComponent<NewToggleAnimated>();
  animated->_bkg = background;
  animated->_tumbImg = thumbImage;
  animated->_tumb = thumb;
  rect->gameObject().SetActive(true);
  return animated;
}

void NewToggleAnimated::Awake() {
  engine::Toggle* toggle = GetComponent<engine::Toggle>();
  if (toggle == nullptr) return;
  Listen(toggle);
  // Without this call the parts would keep the look they were built with until the toggle first
  // changes.
  OnToggleChanged(toggle->isOn());
}

void NewToggleAnimated::OnToggleChanged(bool on) {
  engine::Image* background = _bkg.Get();
  engine::Image* thumbImage = _tumbImg.Get();
  engine::RectTransform* thumb = _tumb.Get();
  // Old tweens are killed by component id before new ones start, so two quick changes don't leave
  // two tweens pulling one part towards different ends. A part that is not set is skipped here and
  // below.
  for (const engine::Component* target : {static_cast<const engine::Component*>(background),
                                          static_cast<const engine::Component*>(thumbImage),
                                          static_cast<const engine::Component*>(thumb)}) {
    if (target != nullptr) engine::TweenManager::Instance().Kill(target->Id());
  }
  if (background != nullptr)
    engine::TweenColor(background, on ? _colorOn : _colorOff, kSlideSeconds)->SetEase(engine::Ease::Linear);
  if (thumbImage != nullptr)
    engine::TweenColor(thumbImage, on ? _tumbColorOn : _tumbColorOff, kSlideSeconds)->SetEase(engine::Ease::Linear);
  // With the default offset of 20 the thumb ends at x 20 for on and at -20 for off.
  if (thumb != nullptr)
    engine::TweenAnchorPosX(thumb, on ? _tumbOffset : -_tumbOffset, kSlideSeconds)->SetEase(engine::Ease::Linear);
}

}  // namespace Tamvire::Game::Views::Components
