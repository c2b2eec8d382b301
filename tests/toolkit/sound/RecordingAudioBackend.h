#pragma once

#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace toolkit_test {

// Plays nothing, like the null backend, and remembers what each started
// voice was asked to play.
class RecordingAudioBackend final : public engine::AudioBackend {
 public:
  struct Started {
    std::string clip;
    float volume;
    float pitch;
    bool loop;
  };

  Voice Start(const engine::AudioClip& clip, float volume, float pitch, bool loop, float) override {
    started.push_back({clip.name, volume, pitch, loop});
    return started.size();
  }
  void Stop(Voice) override {}
  void SetPaused(Voice, bool) override {}
  void SetVolume(Voice, float) override {}
  void SetPitch(Voice, float) override {}
  void SetMaster(float, bool) override {}

  std::vector<Started> started;
};

}  // namespace toolkit_test
