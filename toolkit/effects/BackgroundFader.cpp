/*
 * Each enabling kills the previous fade, makes the target transparent and starts a new one; an
 * image wins over a canvas group.
 */
#include "toolkit/effects/BackgroundFader.h"

#include "engine/tween/ObjectTweens.h"

void BackgroundFader::OnEnable() {
  if (fade_) fade_->Kill();
  fade_.reset();
  if (engine::Image* image = _bkg.Get()) {
    image->color(engine::Color{0, 0, 0, 0});
    fade_ = engine::TweenFade(image, kImageAlpha, kSeconds);
  } else if (engine::CanvasGroup* group = _cg.Get()) {
    group->alpha(0);
    fade_ = engine::TweenFade(group, 1, kSeconds);
  }
}
