/*
 * Recolours an image when its toggle changes.
 */
#include "toolkit/widgets/ToggleColorTab.h"

#include "engine/tween/ObjectTweens.h"

void ToggleColorTab::OnToggleChanged(bool on) {
  engine::Image* image = _image.Get();
  if (image == nullptr) return;
  const engine::Color target = on ? _colorOn : _colorOff;
  if (!_tweenColor) {
    image->color(target);
    return;
  }
  // Otherwise a quick second change would leave two tweens writing the same colour.
  if (tween_) tween_->Kill();
  tween_ = engine::TweenColor(image, target, _tweenDuration);
}
