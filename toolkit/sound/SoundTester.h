#pragma once

#include <memory>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace ZRTools::SoundManager {

// An aid for trying clips while a scene is authored. The client has no
// authoring mode, so at start it adds its audio source and removes its
// object straight away.
class SoundTester : public engine::Component {
 public:
  bool playSound = false;
  engine::Handle<engine::AudioSource> source;

  std::shared_ptr<const engine::AudioClip> CurrentClip() const;

 protected:
  void Start() override;
};

}  // namespace ZRTools::SoundManager
