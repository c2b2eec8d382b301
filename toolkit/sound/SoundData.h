#pragma once

#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"

namespace ZRTools::SoundManager {

// One entry of a sound library: the name callers use, its clip (may be
// missing) and the entry's own volume. Effects use the volume when it is
// above 0, music when it is 0 or more; the default, negative zero, therefore
// leaves effects at the caller's volume and counts as 0 for music.
struct SoundData {
  std::string soundName;
  std::shared_ptr<const engine::AudioClip> soundClip;
  float volume = -0.0f;
};

}  // namespace ZRTools::SoundManager
