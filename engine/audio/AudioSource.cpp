/*
 * Plays the source's clip on a backend voice while keeping its own position in seconds. The pitch,
 * volume and mute setters store their value first and pass it on only while voice_ is non-zero.
 * Update feeds Advance, which decides from the clip's length when playback ends or wraps.
 * One-shots have voices and countdowns of their own, apart from voice_.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioListener.h"
#include "engine/core/Time.h"

namespace engine {

void AudioSource::clip(std::shared_ptr<const AudioClip> value) {
  if (value == clip_) return;
  Stop();
  clip_ = std::move(value);
  time_ = 0;
}

void AudioSource::Play() {
  if (!clip_) return;
  if (voice_ != 0) AudioBackend::Current().Stop(voice_);
  playing_ = true;
  paused_ = false;
  // With a 2 s clip, a position of 2 starts again from 0, while 1.5 is kept.
  if (clipLength() > 0 && time_ >= clipLength()) time_ = 0;
  voice_ = AudioBackend::Current().Start(*clip_, EffectiveVolume(), pitch_, loop_, time_);
}

void AudioSource::Stop() {
  if (voice_ != 0) AudioBackend::Current().Stop(voice_);
  voice_ = 0;
  playing_ = false;
  paused_ = false;
  time_ = 0;
}

void AudioSource::Pause() {
  if (!playing_ || paused_) return;
  paused_ = true;
  if (voice_ != 0) AudioBackend::Current().SetPaused(voice_, true);
}

void AudioSource::UnPause() {
  if (!paused_) return;
  paused_ = false;
  if (voice_ != 0) AudioBackend::Current().SetPaused(voice_, false);
}

void AudioSource::PlayOneShot(const std::shared_ptr<const AudioClip>& clip, float volumeScale) {
  if (!clip) return;
  // Worked out once: later volume or mute changes reach voice_ only, not one-shots already
  // started.
  const float volume = EffectiveVolume() * std::max(0.0f, volumeScale);
  const auto voice = AudioBackend::Current().Start(*clip, volume, pitch_, false, 0);
  oneShots_.push_back({voice, clip->length});
}

void AudioSource::pitch(float value) {
  pitch_ = value;
  if (voice_ != 0) AudioBackend::Current().SetPitch(voice_, pitch_);
}

void AudioSource::volume(float value) {
  volume_ = std::clamp(value, 0.0f, 1.0f);
  if (voice_ != 0) AudioBackend::Current().SetVolume(voice_, EffectiveVolume());
}

void AudioSource::mute(bool value) {
  mute_ = value;
  if (voice_ != 0) AudioBackend::Current().SetVolume(voice_, EffectiveVolume());
}

void AudioSource::time(float value) {
  time_ = std::clamp(value, 0.0f, std::max(0.0f, clipLength()));
  if (playing_ && clip_) {
    // Seeking restarts the clip at the new position, so a pause has to be applied again to the new
    // voice.
    AudioBackend::Current().Stop(voice_);
    voice_ = AudioBackend::Current().Start(*clip_, EffectiveVolume(), pitch_, loop_, time_);
    if (paused_) AudioBackend::Current().SetPaused(voice_, true);
  }
}

void AudioSource::OnEnable() {
  if (!awoken_) {
    awoken_ = true;
    if (playOnAwake_ && clip_) Play();
    return;
  }
  if (pausedByDisable_) {
    pausedByDisable_ = false;
    UnPause();
  }
}

void AudioSource::OnDisable() {
  // A source on a deactivated object holds its place and goes on when it comes back.
  if (isPlaying()) {
    // Set only if the source was audible, so one paused by hand stays paused when enabled again.
    pausedByDisable_ = true;
    Pause();
  }
}

void AudioSource::OnDestroy() {
  Stop();
  for (const auto& shot : oneShots_) AudioBackend::Current().Stop(shot.voice);
  oneShots_.clear();
}

void AudioSource::Update() { Advance(Time::unscaledDeltaTime()); }

void AudioSource::Advance(float seconds) {
  if (AudioListener::pause() || seconds <= 0) return;
  // Clip time, not frame time: 0.5 s at pitch 2 moves 1 s, and a negative pitch still counts
  // forward.
  const float step = seconds * std::fabs(pitch_);
  for (auto& shot : oneShots_) shot.remaining -= step;
  std::erase_if(oneShots_, [](const OneShot& s) { return s.remaining <= 0; });
  if (!playing_ || paused_) return;
  time_ += step;
  const float length = clipLength();
  // A clip of length 0 has no known end, so the clock alone never finishes it.
  if (length <= 0 || time_ < length) return;
  if (loop_) {
    // Keeps the overshoot: 2.3 s in a 2 s loop becomes 0.3 s.
    time_ = std::fmod(time_, length);
  } else {
    // The device stops a finished clip by itself; the source only notes it.
    playing_ = false;
    voice_ = 0;
    time_ = 0;
  }
}

}  // namespace engine
