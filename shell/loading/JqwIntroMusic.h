#pragma once

#include <string>
#include <string_view>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace Tamvire::Game::Loading {

// The intro music: it plays once over the start with the main music muted,
// and in its last quarter second holds the main music at its start,
// unmuted unless music is off, so the main music begins as the intro ends;
// then the intro's object goes. Switching music or sound off stops it.
// Kept across scene changes; one at a time.
class JqwIntroMusic : public engine::Component {
 public:
  static constexpr std::string_view Template = "Managers/IntroMusic";
  static constexpr std::string_view SoundSettingsChangedEvent = "OnSoundSettingsChanged";
  static constexpr float kHandOverSeconds = 0.25F;
  static constexpr float kFadeSeconds = 0.5F;

  static JqwIntroMusic* Instance() { return instance_.Get(); }

  engine::Handle<engine::AudioSource> _audioSource;
  // The main music's player; the sound manager's music source when unset.
  engine::Handle<engine::AudioSource> _musicSource;
  // When the intro's player has no clip: the sound manager's music of this
  // name, played at start.
  std::string _clipName;

  // Fades a playing, unmuted intro to silence (the game reload).
  void FadeOutMusic();

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void OnSoundSettingsChanged();
  bool MusicMuted() const;

  static inline engine::Handle<JqwIntroMusic> instance_;

  bool duplicate_ = false;
  bool listening_ = false;
  bool handedOver_ = false;
};

}  // namespace Tamvire::Game::Loading
