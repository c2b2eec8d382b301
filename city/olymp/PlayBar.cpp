/*
 * Swaps a play button for a shrinking bar and back, on whichever parts of the AnimButton exist.
 * The bar's width is driven by a linear tween registered under the mask's id, and both functions
 * stop it by that id.
 */
#include "city/olymp/PlayBar.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/RectTransform.h"
#include "shell/navigation/PageNavigatorManager.h"

namespace Tamvire::Game::Views::Pages::PlayBar {

void Start(const Renderers::AnimButton& button, float width, float dur, bool fromFull, std::function<void()> onEnd) {
  if (button._playButtonGo) button._playButtonGo->SetActive(false);
  if (button._animGo) button._animGo->SetActive(true);
  engine::RectTransform* mask = button._animMask.Get();
  if (mask && fromFull) mask->sizeDelta({width, mask->sizeDelta().y});
  if (auto* navigator = Navigation::PageNavigatorManager::Instance()) navigator->LockControlls();
  if (!mask) return;
  // Two tweens on one width would fight, so the running one ends first. Without `fromFull` the new
  // one goes on from the current width: a bar of 224 started for 6 seconds is at 112 after 3, and
  // shrinks from there over the new `dur`.
  engine::TweenManager::Instance().Kill(mask->Id());
  engine::TweenProperty<float, engine::RectTransform>(
      mask, [](engine::RectTransform& r) { return r.sizeDelta().x; },
      [](engine::RectTransform& r, const float& w) { r.sizeDelta({w, r.sizeDelta().y}); }, 0.0F, dur)
      ->SetEase(engine::Ease::Linear)
      .OnComplete([onEnd = std::move(onEnd)] {
        if (onEnd) onEnd();
      });
}

void Stop(const Renderers::AnimButton& button, float width, bool enablePlay) {
  if (enablePlay && button._playButtonGo) button._playButtonGo->SetActive(true);
  if (button._animGo) button._animGo->SetActive(false);
  if (engine::RectTransform* mask = button._animMask.Get()) {
    mask->sizeDelta({width, mask->sizeDelta().y});
    engine::TweenManager::Instance().Kill(mask->Id());
  }
}

}  // namespace Tamvire::Game::Views::Pages::PlayBar
