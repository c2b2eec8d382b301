/*
 * Sends the enable and disable triggers through Play without a delay, so the optional reset comes
 * before either start.
 */
#include "toolkit/widgets/BaseAnim.h"

namespace Tamvire::Game::UIAnim {

float BaseAnim::Play(float delay) {
  if (_resetBeforePlay) ResetState();
  return PlayInternal(delay);
}

void BaseAnim::OnEnable() {
  if (_playOnEnable) Play(0);
}

void BaseAnim::OnDisable() {
  if (_playOnDisable) Play(0);
}

}  // namespace Tamvire::Game::UIAnim
