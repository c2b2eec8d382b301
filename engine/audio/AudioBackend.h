#pragma once

#include <cstdint>
#include <memory>

#include "engine/audio/AudioClip.h"

namespace engine {

// What a sound device is told. Sources keep their own state (playing, time,
// volume), so the null backend gives the same answers as a real device.
class AudioBackend {
 public:
  using Voice = std::uint64_t;

  virtual ~AudioBackend() = default;
  // Starts a clip at `time` seconds in; returns its voice.
  virtual Voice Start(const AudioClip& clip, float volume, float pitch, bool loop, float time) = 0;
  virtual void Stop(Voice voice) = 0;
  virtual void SetPaused(Voice voice, bool paused) = 0;
  virtual void SetVolume(Voice voice, float volume) = 0;
  virtual void SetPitch(Voice voice, float pitch) = 0;
  // Master volume (0..1) and the pause of everything.
  virtual void SetMaster(float volume, bool paused) = 0;

  static AudioBackend& Current();
  // Replaces the backend (the renderer's device at start-up; null: the null backend).
  static void SetCurrent(std::shared_ptr<AudioBackend> backend);
};

// Plays nothing; counts voices so that tests can see what was started.
class NullAudioBackend final : public AudioBackend {
 public:
  Voice Start(const AudioClip&, float, float, bool, float) override {
    ++started_;
    return ++next_;
  }
  void Stop(Voice) override { ++stopped_; }
  void SetPaused(Voice, bool) override {}
  void SetVolume(Voice, float) override {}
  void SetPitch(Voice, float) override {}
  void SetMaster(float, bool) override {}
  int started() const { return started_; }
  int stopped() const { return stopped_; }

 private:
  Voice next_ = 0;
  int started_ = 0;
  int stopped_ = 0;
};

}  // namespace engine
