/*
 * Finds or adds the object's audio source on the first call; later calls only read the remembered
 * handle.
 */
#include "toolkit/sound/SoundSource.h"

#include "engine/core/GameObject.h"

namespace ZRTools::SoundManager {

engine::AudioSource* SoundSource::Source() {
  if (!looked_) {
    looked_ = true;
    auto* source = GetComponent<engine::AudioSource>();
    if (source == nullptr) source = gameObject().AddComponent<engine::AudioSource>();
    source_ = source;
  }
  return source_.Get();
}

}  // namespace ZRTools::SoundManager
