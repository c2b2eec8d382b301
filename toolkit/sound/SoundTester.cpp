/*
 * Adds an audio source to its object at start, then destroys that object; without a source the
 * current clip is null.
 */
#include "toolkit/sound/SoundTester.h"

#include "engine/core/GameObject.h"

namespace ZRTools::SoundManager {

std::shared_ptr<const engine::AudioClip> SoundTester::CurrentClip() const {
  const engine::AudioSource* s = source.Get();
  return s != nullptr ? s->clip() : nullptr;
}

void SoundTester::Start() {
  source = gameObject().AddComponent<engine::AudioSource>();
  engine::Destroy(&gameObject());
}

}  // namespace ZRTools::SoundManager
