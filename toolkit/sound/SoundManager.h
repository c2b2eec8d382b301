#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "toolkit/sound/SoundData.h"

namespace ZRTools::SoundManager {

// Plays the client's effects and music by name. One manager is registered at
// a time: it survives scene changes, and a later duplicate destroys its own
// object. The scene (or the template of SoundManagerTemplate.h) gives it the
// two libraries and the two sources. The mute flags live here only; the
// application root and the settings page store them. Main thread only.
class SoundManager : public engine::Component {
 public:
  // Fields as the template sets them.
  std::vector<SoundData> sfxLibrary;
  std::vector<SoundData> musicLibrary;
  engine::Handle<engine::AudioSource> sfxSource;
  engine::Handle<engine::AudioSource> musicSource;

  static SoundManager* Instance() { return instance_.Get(); }
  static bool Initialized() { return initialized_; }
  // False also drops the registered manager, so that the next scene's one registers.
  static void Initialized(bool value);

  void PlaySFX(std::string_view soundName, float pitch, float volume);
  void OnPlaySFX(std::string_view soundName) { PlaySFX(soundName, 1, 1); }
  void PlaySFXOnGameObject(std::string_view soundName, engine::GameObject* go);
  void PlayMusic(std::string_view soundName, float volume, bool loop, bool playOnAwake);
  void PlayMusicOnGameobject(std::string_view soundName, engine::GameObject* go, float volume);
  void StopMusic(std::string_view soundName);
  // Takes the music down to silence in 0.5 s when it plays and is not muted.
  void FadeOutMusic();
  // Moves the music volume towards `volume` at a fixed speed per second of
  // frame time; `soundName` is not used.
  void FadeMusicVolume(std::string_view soundName, float volume);

  bool MuteMusic() const { return muteMusic_; }
  void MuteMusic(bool value);
  bool MuteSFX() const { return muteSFX_; }
  void MuteSFX(bool value);
  // True pauses all audio of the application and sets the master volume to
  // 0; false resumes at 1. Writing the current value does nothing.
  bool MuteSounds() const { return muteSounds_; }
  void MuteSounds(bool value);
  void MuteAllSounds();
  void UnMuteAllSounds();

  // Forgets the extra music sources; they keep playing.
  void ClearMusicSources() { musicSources_.clear(); }
  engine::AudioSource* MusicSource() const { return musicSource.Get(); }

 protected:
  void Awake() override;
  void Update() override;

 private:
  // A music channel and the library entry it was last given. Clips are
  // shared between libraries and sources, so the entry name is kept here
  // rather than written into the clip.
  struct MusicChannel {
    engine::Handle<engine::AudioSource> source;
    std::string entryName;
    std::shared_ptr<const engine::AudioClip> clip;
    bool Holds(std::string_view name) const;
  };

  static const SoundData* Find(const std::vector<SoundData>& library, std::string_view name);
  // Gives the channel the entry's clip, volume and the music mute, and
  // starts it unless it plays.
  void StartChannel(MusicChannel& channel, const SoundData& entry, float volume);

  static inline engine::Handle<SoundManager> instance_;
  static inline bool initialized_ = false;

  MusicChannel music_;
  std::vector<MusicChannel> musicSources_;
  float fadeMusicVolumeSpeed_ = 0.05f;
  bool muteSounds_ = false;
  bool muteSFX_ = false;
  bool muteMusic_ = false;
  bool isFadeVolumeNow_ = false;
  float fadeVolumeToValue_ = 0;
  int fadeVolumeDirection_ = 1;
};

}  // namespace ZRTools::SoundManager
