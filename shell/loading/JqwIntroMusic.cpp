/*
 * Plays an intro clip over a muted main player and hands over from one to the other. Awake settles
 * which copy lives, Start finds both players and begins listening for settings changes, and Update
 * follows the clip's position. Stopping the clip is enough to end the object, because the next
 * Update finds it silent and destroys it.
 */
#include "shell/loading/JqwIntroMusic.h"

#include "engine/core/GameObject.h"
#include "engine/tween/ObjectTweens.h"
#include "shell/root/GameComposition.h"
#include "shell/root/GameRoot.h"
#include "toolkit/events/EventsManager.h"
#include "toolkit/sound/SoundManager.h"

namespace Tamvire::Game::Loading {

namespace {

using ZRTools::EventsSystem::EventsManager;
using ZRTools::SoundManager::SoundManager;

const GameSettingsData* Settings() {
  Controllers::IGameRoot* root = GameRoot::Instance();
  IGameComposition* composition = GameComposition::Current();
  return root != nullptr && composition != nullptr ? composition->SettingsData(*root) : nullptr;
}

}  // namespace

// The flag keeps a second copy's later callbacks away from the main player's mute until the object
// is gone.
void JqwIntroMusic::Awake() {
  if (instance_ && instance_.Get() != this) {
    duplicate_ = true;
    engine::Destroy(&gameObject());
    return;
  }
  instance_ = engine::Handle<JqwIntroMusic>(this);
}

void JqwIntroMusic::Start() {
  if (duplicate_) return;
  engine::DontDestroyOnLoad(&gameObject());
  SoundManager* sound = SoundManager::Instance();
  if (!_musicSource && sound != nullptr) _musicSource = sound->musicSource;
  // A clip already set on the player is kept and not started here. If several library entries
  // share the name, the last one wins.
  if (_audioSource && !_audioSource->clip() && !_clipName.empty() && sound != nullptr) {
    for (const auto& entry : sound->musicLibrary) {
      if (entry.soundName == _clipName) _audioSource->clip(entry.soundClip);
    }
    if (_audioSource->clip()) _audioSource->Play();
  }
  // A muted intro still runs, so its position goes on timing the hand-over.
  if (_audioSource && MusicMuted()) _audioSource->mute(true);
  if (_musicSource) _musicSource->mute(true);
  EventsManager::Instance().Add(SoundSettingsChangedEvent, this, &JqwIntroMusic::OnSoundSettingsChanged);
  listening_ = true;
}

bool JqwIntroMusic::MusicMuted() const {
  const SoundManager* sound = SoundManager::Instance();
  return sound != nullptr && sound->MuteMusic();
}

void JqwIntroMusic::OnSoundSettingsChanged() {
  const GameSettingsData* settings = Settings();
  if (settings == nullptr || (settings->music && settings->sound)) return;
  if (_audioSource) _audioSource->Stop();
  if (_musicSource) _musicSource->mute(MusicMuted());
}

void JqwIntroMusic::Update() {
  if (duplicate_) return;
  engine::AudioSource* intro = _audioSource.Get();
  // With a 30-second clip this holds from 29.75 on. It runs every frame of that stretch, so the
  // main music is put back to 0 until the intro stops.
  if (intro != nullptr && intro->isPlaying() && intro->time() >= intro->clipLength() - kHandOverSeconds) {
    handedOver_ = true;
    if (_musicSource) {
      if (!MusicMuted()) _musicSource->mute(false);
      _musicSource->time(0);
    }
  }
  if (intro == nullptr || !intro->isPlaying()) engine::Destroy(&gameObject());
}

void JqwIntroMusic::FadeOutMusic() {
  if (_audioSource && _audioSource->isPlaying() && !_audioSource->mute()) {
    engine::TweenVolume(_audioSource.Get(), 0, kFadeSeconds);
  }
}

void JqwIntroMusic::OnDestroy() {
  if (duplicate_) return;
  if (listening_) {
    EventsManager::Instance().Remove(SoundSettingsChangedEvent, this, &JqwIntroMusic::OnSoundSettingsChanged);
  }
  // An intro that never reached its end (no clip, or stopped) must not leave
  // the main music muted.
  if (!handedOver_ && _musicSource) _musicSource->mute(MusicMuted());
}

}  // namespace Tamvire::Game::Loading
