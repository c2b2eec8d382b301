#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace ZRTools::SoundManager {

// The audio source of its object, looked up once (and added when the object
// has none) and remembered while the component lives. The manager plays
// effects on other objects through it.
class SoundSource : public engine::Component {
 public:
  engine::AudioSource* Source();

 private:
  engine::Handle<engine::AudioSource> source_;
  bool looked_ = false;
};

}  // namespace ZRTools::SoundManager
