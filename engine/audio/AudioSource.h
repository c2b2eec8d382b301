#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace engine {

// Plays a clip on an object: play, stop, pause, loop, pitch, volume, mute,
// play-on-wake, the position in the clip, and overlapping one-shots. It keeps
// its own clock (unscaled, stopped while AudioListener is paused), so its
// state reads the same on every backend. A source without a clip plays nothing.
class AudioSource : public Component {
 public:
  const std::shared_ptr<const AudioClip>& clip() const { return clip_; }
  void clip(std::shared_ptr<const AudioClip> value);
  // The clip's name, or empty.
  std::string clipName() const { return clip_ ? clip_->name : std::string(); }
  float clipLength() const { return clip_ ? clip_->length : 0.0f; }

  void Play();
  void Stop();
  void Pause();
  void UnPause();
  // Plays the clip over whatever plays, at volume * volumeScale.
  void PlayOneShot(const std::shared_ptr<const AudioClip>& clip, float volumeScale = 1.0f);
  bool isPlaying() const { return playing_ && !paused_; }
  int activeOneShots() const { return static_cast<int>(oneShots_.size()); }

  bool loop() const { return loop_; }
  void loop(bool value) { loop_ = value; }
  float pitch() const { return pitch_; }
  void pitch(float value);
  float volume() const { return volume_; }
  void volume(float value);
  bool mute() const { return mute_; }
  void mute(bool value);
  bool playOnAwake() const { return playOnAwake_; }
  void playOnAwake(bool value) { playOnAwake_ = value; }
  // Seconds into the clip.
  float time() const { return time_; }
  void time(float value);

  // Moves the clock; Update calls this with the unscaled frame time.
  void Advance(float seconds);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void OnDestroy() override;

 private:
  struct OneShot {
    AudioBackend::Voice voice;
    float remaining;
  };
  float EffectiveVolume() const { return mute_ ? 0.0f : volume_; }

  std::shared_ptr<const AudioClip> clip_;
  bool playing_ = false;
  bool paused_ = false;
  bool loop_ = false;
  float pitch_ = 1;
  float volume_ = 1;
  bool mute_ = false;
  bool playOnAwake_ = true;
  bool awoken_ = false;
  bool pausedByDisable_ = false;
  float time_ = 0;
  AudioBackend::Voice voice_ = 0;
  std::vector<OneShot> oneShots_;
};

}  // namespace engine
