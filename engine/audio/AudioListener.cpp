/*
 * Keeps one master volume and pause flag for the whole process and, whenever either is set, sends
 * both to the current backend, because SetMaster takes the pair in a single call.
 */
#include "engine/audio/AudioListener.h"

#include <algorithm>

#include "engine/audio/AudioBackend.h"

namespace engine {

namespace {

struct Master {
  float volume = 1;
  bool paused = false;
};

Master& M() {
  static Master master;
  return master;
}

}  // namespace

float AudioListener::volume() { return M().volume; }

void AudioListener::volume(float value) {
  M().volume = std::clamp(value, 0.0f, 1.0f);
  AudioBackend::Current().SetMaster(M().volume, M().paused);
}

bool AudioListener::pause() { return M().paused; }

void AudioListener::pause(bool value) {
  M().paused = value;
  AudioBackend::Current().SetMaster(M().volume, M().paused);
}

}  // namespace engine
