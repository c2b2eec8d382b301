#pragma once

#include <memory>
#include <string>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "tests/toolkit/sound/RecordingAudioBackend.h"
#include "toolkit/sound/SoundManager.h"

namespace toolkit_test {

// A sound manager built by code on a recording backend: effects "click"
// (0.3 s) and "whoosh" (0.5 s), music "theme" and "match" (2 s each), all at
// the default entry volume. Create it after the test driver; it undoes the
// registration and the master settings when it goes.
class TestSounds {
 public:
  using SoundManager = ZRTools::SoundManager::SoundManager;
  using SoundData = ZRTools::SoundManager::SoundData;

  TestSounds() : backend(std::make_shared<RecordingAudioBackend>()) {
    engine::AudioBackend::SetCurrent(backend);
    manager = Build("SoundManager");
  }
  ~TestSounds() {
    SoundManager::Initialized(false);
    engine::AudioListener::pause(false);
    engine::AudioListener::volume(1);
    engine::AudioBackend::SetCurrent(nullptr);
  }
  TestSounds(const TestSounds&) = delete;
  TestSounds& operator=(const TestSounds&) = delete;

  static std::shared_ptr<const engine::AudioClip> Clip(std::string name, float length) {
    auto clip = std::make_shared<engine::AudioClip>();
    clip->name = std::move(name);
    clip->length = length;
    return clip;
  }

  // A manager on a new root object (the first one built registers).
  static SoundManager* Build(const std::string& name) {
    engine::GameObject* root = engine::GameObject::Create(name);
    auto* manager = root->AddComponent<SoundManager>();
    auto* sfx = engine::GameObject::Create("SfxSource", root)->AddComponent<engine::AudioSource>();
    sfx->playOnAwake(false);
    auto* music = engine::GameObject::Create("MusicSource", root)->AddComponent<engine::AudioSource>();
    music->playOnAwake(false);
    music->loop(true);
    manager->sfxSource = sfx;
    manager->musicSource = music;
    manager->sfxLibrary = {SoundData{"click", Clip("click", 0.3f)}, SoundData{"whoosh", Clip("whoosh", 0.5f)}};
    manager->musicLibrary = {SoundData{"theme", Clip("theme", 2)}, SoundData{"match", Clip("match", 2)}};
    return manager;
  }

  // How many effects named `clip` were started so far.
  int Plays(const std::string& clip) const {
    int count = 0;
    for (const auto& s : backend->started) count += s.clip == clip ? 1 : 0;
    return count;
  }

  std::shared_ptr<RecordingAudioBackend> backend;
  SoundManager* manager = nullptr;
};

}  // namespace toolkit_test
