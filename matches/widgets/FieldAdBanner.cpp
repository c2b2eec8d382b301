/*
 * Cycles a list of sponsor boards by fading their images and switching the boards on and off.
 * Awake collects the images of each board, and every enable resets the boards to the start state
 * and launches one Play coroutine, which then loops until stopped. RestoreStart and Fade both rely
 * on the image lists that Awake gathered.
 */
#include "matches/widgets/FieldAdBanner.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/ui/Image.h"

namespace Tamvire::Game::Views {

void FieldAdBanner::Awake() {
  for (std::size_t i = 0; i < _sponsors.size(); ++i) {
    if (!_sponsors[i]) continue;
    _graphics[static_cast<int>(i)] = _sponsors[i]->GetComponentsInChildren<engine::Image>(true);
  }
  // Until this is set OnEnable leaves the boards alone, as the image lists are still empty.
  filled_ = true;
  RestoreStart();
}

void FieldAdBanner::OnEnable() {
  StopAllCoroutines();
  if (!filled_) return;
  RestoreStart();
  if (_sponsors.size() < 2) {
    engine::Log::Warning("FieldAdBanner on {} has {} sponsor boards; two are needed to cycle", gameObject().name(),
                         _sponsors.size());
    return;
  }
  StartCoroutine(Play(1));
}

void FieldAdBanner::RestoreStart() {
  for (std::size_t i = 0; i < _sponsors.size(); ++i) {
    if (_sponsors[i]) _sponsors[i]->SetActive(i == 0);
    for (engine::Image* image : _graphics[static_cast<int>(i)]) {
      engine::Color color = image->color();
      color.a = i == 0 ? _colorOn.a : _colorOff.a;
      image->color(color);
    }
  }
}

void FieldAdBanner::Fade(int board, float alpha) {
  for (engine::Image* image : _graphics[board]) engine::TweenFade(image, alpha, kFadeSeconds);
}

engine::Coroutine FieldAdBanner::Play(int idx) {
  const int count = static_cast<int>(_sponsors.size());
  while (count >= 2) {
    co_await engine::WaitForSeconds(kShownSeconds);
    // With 3 boards, idx 0 gives prev 2 and idx 1 gives prev 0.
    const int prev = idx == 0 ? count - 1 : idx - 1;
    Fade(prev, _colorOff.a);
    co_await engine::WaitForSeconds(kFadeSeconds);
    if (_sponsors[prev]) _sponsors[prev]->SetActive(false);
    if (_sponsors[idx]) _sponsors[idx]->SetActive(true);
    Fade(idx, _colorOn.a);
    co_await engine::WaitForSeconds(kFadeSeconds);
    idx = idx + 1 < count ? idx + 1 : 0;
  }
}

}  // namespace Tamvire::Game::Views
