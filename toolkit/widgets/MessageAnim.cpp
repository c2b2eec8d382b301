/*
 * Adds a top padding tween to the scale animation it extends. Both get the same delay, and the
 * returned end time is the scale animation's own. Without a layout only the scale part runs.
 */
#include "toolkit/widgets/MessageAnim.h"

#include <functional>

#include "engine/tween/ObjectTweens.h"
#include "engine/tween/TweenManager.h"

namespace Tamvire::Game::UIAnim {
namespace {

void SetTop(engine::HorizontalLayoutGroup& layout, int top) {
  // Changes a copy and assigns it back whole, which keeps the other three sides.
  engine::RectOffset padding = layout.padding();
  padding.top = top;
  layout.padding(padding);
}

}  // namespace

void MessageAnim::ResetState() {
  ScaleAnim::ResetState();
  if (_layout) SetTop(*_layout, kResetTop);
}

float MessageAnim::PlayInternal(float delay) {
  const float end = ScaleAnim::PlayInternal(delay);
  if (engine::HorizontalLayoutGroup* layout = _layout.Get()) {
    // Ends tweens still running under the layout's id, so an earlier play doesn't compete for the
    // same padding.
    engine::TweenManager::Instance().Kill(layout->Id());
    engine::TweenProperty<int, engine::HorizontalLayoutGroup>(
        layout, [](engine::HorizontalLayoutGroup& g) { return g.padding().top; },
        [](engine::HorizontalLayoutGroup& g, const int& top) { SetTop(g, top); }, _targetTop, _duration)
        ->SetEase(_easeType)
        .SetDelay(delay);
  }
  return end;
}

}  // namespace Tamvire::Game::UIAnim
