/*
 * Turns sound names into playback on engine audio sources. Every play call looks its name up in a
 * library first; an unknown name is logged and starts nothing. Effects go out as one-shots on the
 * shared source or through another object's SoundSource, while music runs in channels that
 * remember their entry, so it can be recognised and stopped by name. Update moves the music volume
 * only while a fade set by FadeMusicVolume is pending.
 */
#include "toolkit/sound/SoundManager.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/audio/AudioListener.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "engine/tween/ObjectTweens.h"
#include "toolkit/sound/SoundSource.h"

namespace ZRTools::SoundManager {

namespace {

constexpr float kFadeOutSeconds = 0.5f;
constexpr float kFadeTolerance = 0.01f;

void WarnMissing(std::string_view what, std::string_view name) {
  engine::Log::Warning(std::string(what) + std::string(name));
}

}  // namespace

// Name and clip must both match: the name tells apart entries that share a clip, and the clip
// check notices when the source has been given another one. An entry without a clip is never held.
bool SoundManager::MusicChannel::Holds(std::string_view name) const {
  const engine::AudioSource* s = source.Get();
  return s != nullptr && clip != nullptr && s->clip() == clip && entryName == name;
}

void SoundManager::Initialized(bool value) {
  initialized_ = value;
  if (!value) instance_.Reset();
}

void SoundManager::Awake() {
  if (SoundManager* current = instance_.Get(); current == nullptr) {
    instance_ = this;
  } else if (current != this) {
    // A duplicate returns before DontDestroyOnLoad, so it neither replaces the registered manager
    // nor outlives its scene.
    engine::Destroy(&gameObject());
    return;
  }
  engine::DontDestroyOnLoad(&gameObject());
  if (!initialized_) {
    initialized_ = true;
    musicSources_.clear();
  }
}

// The match is exact and the first of several equal names wins. The result points into the
// library's vector, so it must not be kept across a change to that library.
const SoundData* SoundManager::Find(const std::vector<SoundData>& library, std::string_view name) {
  auto found = std::find_if(library.begin(), library.end(),
                            [name](const SoundData& entry) { return entry.soundName == name; });
  return found == library.end() ? nullptr : &*found;
}

void SoundManager::PlaySFX(std::string_view soundName, float pitch, float volume) {
  const SoundData* entry = Find(sfxLibrary, soundName);
  if (entry == nullptr) {
    WarnMissing("Play SFX sound name not found: ", soundName);
    return;
  }
  engine::AudioSource* source = sfxSource.Get();
  if (source == nullptr) return;
  source->loop(false);
  source->pitch(pitch);
  if (!entry->soundClip) return;
  // An entry volume of 0.4 beats a caller's 1; an entry at 0 or negative zero fails the test and
  // the caller's volume is used.
  source->PlayOneShot(entry->soundClip, entry->volume > 0 ? entry->volume : volume);
}

void SoundManager::PlaySFXOnGameObject(std::string_view soundName, engine::GameObject* go) {
  if (go == nullptr || go == &gameObject()) return;
  const SoundData* entry = Find(sfxLibrary, soundName);
  if (entry == nullptr) {
    WarnMissing("Play SFX sound name not found: ", soundName);
    return;
  }
  auto* soundSource = go->GetComponent<SoundSource>();
  if (soundSource == nullptr) soundSource = go->AddComponent<SoundSource>();
  engine::AudioSource* source = soundSource->Source();
  if (source == nullptr) return;
  source->volume(entry->volume > 0 ? entry->volume : 1.0f);
  // Copied at each play because MuteSFX writes only to sfxSource and does not reach the sources of
  // other objects.
  source->mute(muteSFX_);
  // A looping source gets the clip as its own, since a one-shot would sound once and not repeat.
  if (source->loop()) {
    source->clip(entry->soundClip);
    source->Play();
  } else if (entry->soundClip) {
    source->PlayOneShot(entry->soundClip);
  }
}

void SoundManager::StartChannel(MusicChannel& channel, const SoundData& entry, float volume) {
  engine::AudioSource* source = channel.source.Get();
  if (source == nullptr) return;
  channel.entryName = entry.soundName;
  channel.clip = entry.soundClip;
  source->clip(entry.soundClip);
  // Negative zero passes this test and gives silence; only an entry volume below 0, such as -1,
  // lets the caller's volume through.
  source->volume(entry.volume >= 0 ? entry.volume : volume);
  source->mute(muteMusic_);
  if (!source->isPlaying()) source->Play();
}

void SoundManager::PlayMusic(std::string_view soundName, float volume, bool loop, bool playOnAwake) {
  const SoundData* entry = Find(musicLibrary, soundName);
  if (entry == nullptr) {
    WarnMissing("Play Music sound name not found: ", soundName);
    return;
  }
  engine::AudioSource* source = musicSource.Get();
  if (source == nullptr) return;
  // musicSource is a public field and may have been replaced since the last call, so the channel
  // takes it over before Holds reads it.
  music_.source = source;
  // The same music goes on undisturbed; stopped, it starts again.
  if (music_.Holds(soundName) && source->isPlaying()) return;
  // Reached only when music really starts: asking again for the music already playing changes
  // neither its loop flag nor its volume.
  source->playOnAwake(playOnAwake);
  source->loop(loop);
  StartChannel(music_, *entry, volume);
}

void SoundManager::PlayMusicOnGameobject(std::string_view soundName, engine::GameObject* go, float volume) {
  if (go == nullptr || go == &gameObject()) return;
  // Channels whose source is gone must go first, because the search below dereferences every
  // remaining source.
  std::erase_if(musicSources_, [](const MusicChannel& c) { return !c.source; });
  auto channel = std::find_if(musicSources_.begin(), musicSources_.end(),
                              [go](const MusicChannel& c) { return &c.source->gameObject() == go; });
  // Looked up before a channel is created, so an unknown name adds no audio source to the object.
  const SoundData* entry = Find(musicLibrary, soundName);
  if (entry == nullptr) {
    WarnMissing("Play Music sound name not found: ", soundName);
    return;
  }
  if (channel == musicSources_.end()) {
    auto* source = go->GetComponent<engine::AudioSource>();
    if (source == nullptr) source = go->AddComponent<engine::AudioSource>();
    musicSources_.push_back(MusicChannel{source, {}, {}});
    // push_back may move the vector's storage, which makes the earlier iterator invalid; it is
    // taken anew.
    channel = std::prev(musicSources_.end());
  }
  StartChannel(*channel, *entry, volume);
}

// Stops one channel at most: the main one if it is playing this name, otherwise the first extra
// channel that holds it. The extra channel is then forgotten, but its audio source stays on the
// object and is found again by the next PlayMusicOnGameobject.
void SoundManager::StopMusic(std::string_view soundName) {
  engine::AudioSource* source = musicSource.Get();
  music_.source = source;
  if (source != nullptr && source->isPlaying() && music_.Holds(soundName)) {
    source->Stop();
    return;
  }
  auto channel = std::find_if(musicSources_.begin(), musicSources_.end(),
                              [soundName](const MusicChannel& c) { return c.Holds(soundName); });
  if (channel == musicSources_.end()) return;
  channel->source->Stop();
  musicSources_.erase(channel);
}

void SoundManager::FadeOutMusic() {
  engine::AudioSource* source = musicSource.Get();
  if (source == nullptr || !source->isPlaying() || source->mute()) return;
  engine::TweenVolume(source, 0, kFadeOutSeconds);
}

void SoundManager::FadeMusicVolume(std::string_view, float volume) {
  engine::AudioSource* source = musicSource.Get();
  if (source == nullptr) return;
  // A source holds volumes from 0 to 1 only, so a target outside could never be reached.
  const float target = std::clamp(volume, 0.0f, 1.0f);
  if (source->volume() == target) return;
  fadeVolumeToValue_ = target;
  // Going from 0.8 to 0.3 gives -1, from 0.3 to 0.8 gives 1; Update relies on this sign for the
  // step and for noticing the end.
  fadeVolumeDirection_ = source->volume() > target ? -1 : 1;
  isFadeVolumeNow_ = true;
}

void SoundManager::Update() {
  if (!isFadeVolumeNow_) return;
  engine::AudioSource* source = musicSource.Get();
  if (source == nullptr) {
    isFadeVolumeNow_ = false;
    return;
  }
  const float volume =
      source->volume() + engine::Time::deltaTime() * fadeMusicVolumeSpeed_ * static_cast<float>(fadeVolumeDirection_);
  // A long frame can step beyond the target by more than the tolerance, so passing it in the
  // fade's direction also ends the fade. At 0.05 per second, a fade from 1 to 0.5 takes nearly ten
  // seconds.
  const bool passed = fadeVolumeDirection_ > 0 ? volume >= fadeVolumeToValue_ : volume <= fadeVolumeToValue_;
  if (passed || std::fabs(volume - fadeVolumeToValue_) < kFadeTolerance) {
    source->volume(fadeVolumeToValue_);
    isFadeVolumeNow_ = false;
  } else {
    source->volume(volume);
  }
}

void SoundManager::MuteMusic(bool value) {
  // Kept as well as applied, because StartChannel reads the flag for music started later.
  muteMusic_ = value;
  if (engine::AudioSource* source = musicSource.Get()) source->mute(value);
  for (const MusicChannel& channel : musicSources_) {
    if (engine::AudioSource* source = channel.source.Get()) source->mute(value);
  }
}

void SoundManager::MuteSFX(bool value) {
  muteSFX_ = value;
  if (engine::AudioSource* source = sfxSource.Get()) source->mute(value);
}

void SoundManager::MuteSounds(bool value) {
  if (value == muteSounds_) return;
  if (value) {
    MuteAllSounds();
  } else {
    UnMuteAllSounds();
  }
}

void SoundManager::MuteAllSounds() {
  muteSounds_ = true;
  // Acts on the listener and leaves the music and effects mute flags alone, so music muted
  // separately is still muted after UnMuteAllSounds.
  engine::AudioListener::pause(true);
  engine::AudioListener::volume(0);
}

void SoundManager::UnMuteAllSounds() {
  muteSounds_ = false;
  engine::AudioListener::pause(false);
  engine::AudioListener::volume(1);
}

}  // namespace ZRTools::SoundManager
