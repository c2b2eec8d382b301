/*
 * Runs the glow as independent endless tweens: a spin and a grow on each wave's object, a fade on
 * its image, and a spin on the dots. No tween is stored; StopAll reaches them through the ids of
 * their targets, and StartGlow calls it first so that repeated starts do not pile up. Parts that
 * are not set are skipped.
 */
#include "toolkit/effects/MvpGlowEffectTween.h"

#include "engine/core/GameObject.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "engine/util/Random.h"

namespace {

constexpr engine::Vector3 kFullTurn{0, 0, 360};

// An endless turn about z, each loop adding a full turn to where the last ended.
void Spin(engine::GameObject& object, float loopSeconds) {
  engine::TweenRotate(&object, kFullTurn, loopSeconds)
      ->SetRelative()
      .SetLoops(engine::Tween::kEndless, engine::LoopType::Incremental);
}

}  // namespace

void MvpGlowEffectTween::OnEnable() { StartGlow(); }

void MvpGlowEffectTween::OnDisable() { StopAll(); }

void MvpGlowEffectTween::Test() { StartGlow(); }

std::array<engine::RectTransform*, 3> MvpGlowEffectTween::Waves() const {
  return {_wave1.Get(), _wave2.Get(), _wave3.Get()};
}

void MvpGlowEffectTween::StopAll() {
  engine::TweenManager& tweens = engine::TweenManager::Instance();
  for (engine::RectTransform* wave : Waves()) {
    if (wave == nullptr) continue;
    tweens.Kill(wave->gameObject().Id());
    // The fade's target is the image rather than the object, so it has to be killed under the
    // image's own id.
    if (auto* image = wave->gameObject().GetComponent<engine::Image>()) tweens.Kill(image->Id());
  }
  if (engine::RectTransform* dots = _dots.Get()) tweens.Kill(dots->gameObject().Id());
}

void MvpGlowEffectTween::StartGlow() {
  StopAll();
  const auto waves = Waves();
  for (std::size_t i = 0; i < waves.size(); ++i) {
    if (waves[i] == nullptr) continue;
    engine::GameObject& wave = waves[i]->gameObject();
    // An authored time of 10 gives a turn of 9 to 10 s.
    Spin(wave, engine::Random::Range(kRandomShare * _speeds[i], _speeds[i]));
    // Grow and fade share this time and the same delay, so a wave reaches full size just as it
    // becomes transparent.
    const float grow = engine::Random::Range(kRandomShare * _scales[i], _scales[i]);
    // An earlier start may have been stopped midway, so scale and, below, alpha are put back
    // first.
    wave.localScale({kStartScale, kStartScale, kStartScale});
    engine::TweenScale(&wave, {1, 1, 1}, grow)
        ->SetLoops(engine::Tween::kEndless, engine::LoopType::Restart)
        .SetDelay(_delays[i]);
    if (auto* image = wave.GetComponent<engine::Image>()) {
      image->color(image->color().WithAlpha(1));
      engine::TweenFade(image, 0, grow)
          ->SetEase(engine::Ease::InCubic)
          .SetLoops(engine::Tween::kEndless, engine::LoopType::Restart)
          .SetDelay(_delays[i]);
    }
  }
  if (engine::RectTransform* dots = _dots.Get()) Spin(dots->gameObject(), _speeds[3]);
}
